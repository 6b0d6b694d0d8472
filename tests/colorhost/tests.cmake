# The Color Setting dialog's host side in the user-interface library: its
# procedure, the template choice and the profile download tool, under Wine.
file(GLOB colorhost_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_colorhost SOURCES ${colorhost_test_sources} LIBS zeplor_u_core)
# As a user of the colour model meets it under Wine, from the Quality page:
# the choices stored and printed, and every template's texts at 96 and 120 dpi.
add_test(NAME test_colour_setting_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/colour_setting_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_colour_setting_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-colour-setting")
