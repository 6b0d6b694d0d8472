# ZEPLOR_D: its core library tested directly, and the DLL loaded as its
# siblings load it. The device is net-snmp's snmpd on loopback: the test runs
# inside agent/run_with_agents.sh, which starts one agent per device state on
# port 161 of a loopback address and on a free port of its own each, and stops
# them afterwards. The system's SNMP manager libraries are turned off, as on a
# system without them.
file(GLOB device_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(test_device ${device_test_sources})
target_link_libraries(test_device PRIVATE zeplor_d_core zeplor_common zeplor_host GTest::gmock_main zeplor_test_output ws2_32 gdiplus)
add_dependencies(test_device ZEPLOR_D ZEPLOR_C ZEPLOR_U ZEPLOR_S ZEPLOR_R zeplor_data)
target_compile_definitions(test_device PRIVATE ZEPLOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_include_directories(test_device PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_test(NAME test_device
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/agent/run_with_agents.sh ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:test_device>
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_device PROPERTIES TIMEOUT 600
                     ENVIRONMENT "WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
