# The Configure page's device acquisition in ZEPLOR_U against the device
# library ZEPLOR_D as ZEPLOR_U binds it, which speaks SNMP to net-snmp's
# snmpd agents on loopback (tests/device/agent/run_with_agents.sh starts one
# per device state, each on the SNMP port of an address of its own); a test
# names the address of a state's agent as the device's host. The device's
# authentication and key come through the stand-in ZEPLOR_O from the
# open-interface device process (tests/signin/device/run_with_device.sh, its
# state in acquisition_out/).
file(GLOB acquisition_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(test_acquisition ${acquisition_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
               ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp)
target_link_libraries(test_acquisition PRIVATE zeplor_u_core zeplor_c_core zeplor_common GTest::gmock_main zeplor_test_output ws2_32)
target_include_directories(test_acquisition PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_acquisition ZEPLOR_D zeplor_data zeplor_o_device)
add_test(NAME test_acquisition
         COMMAND ${CMAKE_COMMAND} -E env ZEPLOR_DEVICE_DIR=acquisition_out bash
                 ${CMAKE_SOURCE_DIR}/tests/signin/device/run_with_device.sh
                 ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:test_acquisition>
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_acquisition PROPERTIES TIMEOUT 600
                     ENVIRONMENT "WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
