# The device stamps of the Watermarks/Forms page: the device's answers about
# its own stamps and header and footer presets, the date and time texts, the
# page's stamp switches and the stamp dialogs on a recording view.
file(GLOB stamps_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_stamps
  SOURCES ${stamps_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_stamps PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
# The device stamps set as a user sets them under Wine through the outside
# caller on template 104, against the open-interface device (its own state
# in stamps_out/), the job they print read back, and the device silent.
add_test(NAME test_stamps_drive
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/signin/device/run_with_device.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/stamps_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_stamps_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-stamps;ZEPLOR_DEVICE_DIR=stamps_out;ZEPLOR_TEST_DXLK_TIMEOUT_MS=5000")
