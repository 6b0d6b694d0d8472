# The user's colour profile lists: the stored lists read back from damaged
# values and written so that a failed write keeps the old list, the device's
# answers taken apart, the display names, how a choice is kept in the
# settings record, and the management dialogs driven headless.
file(GLOB profiles_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_profiles
  SOURCES ${profiles_test_sources}
  LIBS zeplor_u_core
  DEPENDS zeplor_data ZEPLOR_R ZEPLOR_S)
target_include_directories(test_profiles PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# As a user of the colour model under Wine, against the SNMP agent of a
# fully equipped device: Manage Profiles... from the Color Setting dialog,
# a profile of the device kept, chosen and printed.
add_test(NAME test_manage_profiles_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/manage_profiles_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_manage_profiles_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-profiles-drive;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
