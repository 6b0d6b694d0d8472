# The copy-protect, distribution number and numbering dialogs: the device's
# registered strings read and merged, and each dialog's handlers on a
# recording view over the model's data and its numbering variant.
file(GLOB stamp_dialog_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_stampdialogs
  SOURCES ${stamp_dialog_tests} ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
  DEPENDS zeplor_data)
target_include_directories(test_stampdialogs PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
# The numbering and copy-protect dialogs driven as a user would under Wine,
# on the numbering variant, with the test device answering, and a job they
# set printed; the small copy-protect dialog on its own variant.
add_test(NAME test_stampdialogs_drive
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/signin/device/run_with_device.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/stamp_dialogs_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_stampdialogs_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-stampdialogs;ZEPLOR_DEVICE_DIR=stampdialogs_out")
