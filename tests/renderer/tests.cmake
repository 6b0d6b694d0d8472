# The rendering plug-in through the host stand-in: one GoogleTest program,
# plus a print of a PostScript file checked page by page with Ghostscript.
file(GLOB renderer_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_renderer SOURCES ${renderer_tests} LIBS zeplor_host DEPENDS ZEPLOR_G ZEPLOR_U)

add_test(NAME test_renderer_print
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/print_pages.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_CURRENT_LIST_DIR}/data/three_pages.ps)
set_tests_properties(test_renderer_print PROPERTIES TIMEOUT 300)

# Both print into spooler jobs of the stand-in printer, whose output Wine's
# local port monitor writes to a file: each gets a Wine prefix of its own
# (test_renderer_print the default one of its name), so port monitors and
# printers that other tests add at the same time cannot change that path.
set_tests_properties(test_renderer PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-renderer")

# Spool files that cannot be written (missing folder, a folder, read-only,
# full disk) and jobs of parallel processes on one prefix.
add_test(NAME test_renderer_spool_paths
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/spool_paths.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_renderer_spool_paths PROPERTIES TIMEOUT 600)

# Command-line settings through the model's rules, as the sheet applies them.
add_test(NAME test_renderer_settings_rules
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/settings_rules.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_renderer_settings_rules PROPERTIES TIMEOUT 600)
# A secure-print job without a password is refused at document start, in a
# prefix where no password was ever stored.
add_test(NAME test_renderer_secure_print
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/secure_print.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_CURRENT_LIST_DIR}/data/three_pages.ps)
set_tests_properties(test_renderer_secure_print PROPERTIES TIMEOUT 300)
