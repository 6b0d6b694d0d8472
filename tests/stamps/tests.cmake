# The device stamps of the Watermarks/Forms page: the device's answers about
# its own stamps and header and footer presets, the date and time texts, the
# page's stamp switches and the stamp dialogs on a recording view.
file(GLOB stamps_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_stamps
  SOURCES ${stamps_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_stamps PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
