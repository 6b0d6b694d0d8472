# ZEPLOR_D: its core library tested directly, and the DLL loaded as its
# siblings load it. The device is net-snmp's snmpd on loopback, started for
# the run by agent/run_with_agents.sh in each device state of agent/states.
file(GLOB device_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_device SOURCES ${device_test_sources} LIBS zeplor_d_core DEPENDS ZEPLOR_D zeplor_data)
set_tests_properties(test_device PROPERTIES ENVIRONMENT "WINEDLLOVERRIDES=mscoree,mshtml=;winedbg.exe=d;mgmtapi=")
