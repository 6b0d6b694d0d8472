# The copy-protect, distribution number and numbering dialogs: the device's
# registered strings read and merged, and each dialog's handlers on a
# recording view over the model's data and its numbering variant.
file(GLOB stamp_dialog_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_stampdialogs
  SOURCES ${stamp_dialog_tests} ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
  DEPENDS zeplor_data)
target_include_directories(test_stampdialogs PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
