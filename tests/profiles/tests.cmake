# The user's colour profile lists: the stored lists read back from damaged
# values and written so that a failed write keeps the old list, the device's
# answers taken apart, the display names, how a choice is kept in the
# settings record, and the management dialogs driven headless. The profiles
# of a model that reports them through its open interface are asked of the
# open-interface device process (tests/signin/device/run_with_device.sh,
# its state in profiles_out/) through the stand-in ZEPLOR_O.
file(GLOB profiles_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(test_profiles ${profiles_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp)
target_link_libraries(test_profiles PRIVATE zeplor_u_core zeplor_common GTest::gmock_main zeplor_test_output)
add_dependencies(test_profiles zeplor_data zeplor_o_device ZEPLOR_R ZEPLOR_S)
target_include_directories(test_profiles PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
add_test(NAME test_profiles
         COMMAND ${CMAKE_COMMAND} -E env ZEPLOR_DEVICE_DIR=profiles_out bash
                 ${CMAKE_SOURCE_DIR}/tests/signin/device/run_with_device.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:test_profiles>
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_profiles PROPERTIES TIMEOUT 600)
# As a user of the colour model under Wine, against the SNMP agent of a
# fully equipped device: Manage Profiles... from the Color Setting dialog,
# a profile of the device kept, chosen and printed.
# Last, a model that reports its profiles through its open interface, against
# the open-interface device (its state in profiles_drive_out/).
add_test(NAME test_manage_profiles_drive
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/signin/device/run_with_device.sh
                 ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/manage_profiles_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_manage_profiles_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-profiles-drive;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d;ZEPLOR_DEVICE_DIR=profiles_drive_out;ZEPLOR_TEST_DXLK_TIMEOUT_MS=5000")
