# The overlay-form lists of ZEPLOR_U's core library: the form-file head and
# its checks, the path list of recorded form files and the list of forms held
# in the device, over values in memory and real form files.
file(GLOB forms_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_forms SOURCES ${forms_test_sources} LIBS zeplor_u_core)
target_include_directories(test_forms PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# An overlay form recorded as a user records one under Wine, through the form
# file dialog; its file read back and drawn by Ghostscript.
add_test(NAME test_forms_record
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/record_form.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_forms_record PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-forms-record")
# An overlay form made and printed as a user does it under Wine: recorded
# through Create New Overlay, chosen on the Watermarks/Forms page and drawn by
# Ghostscript behind the pages the settings name.
add_test(NAME test_forms_overlay_print
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/overlay_print.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_forms_overlay_print PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-overlay-print")
# Overlay forms held in the device, named from the SNMP test agent's answer
# in the form management dialog under Wine and printed by the device's call.
add_test(NAME test_forms_device_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/device_forms.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_forms_device_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-device-forms;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
