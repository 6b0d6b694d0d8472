# The injection dispatcher, N-up and page placement through the host
# stand-in: one GoogleTest program over the text each point receives, and
# Ghostscript renders of printed jobs checked cell by cell.
# The model's device data with the papers of fixtures/device in place of its
# own, for a plug-in copy that the tests load from a folder of its own.
zeplor_xqf_fixture(INJECT_D LAYOUTS ${CMAKE_SOURCE_DIR}/data/layouts ${CMAKE_SOURCE_DIR}/data/ZEPLOR_D
                   ${CMAKE_CURRENT_LIST_DIR}/fixtures/device)
file(GLOB inject_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_inject SOURCES ${inject_tests} LIBS zeplor_host DEPENDS ZEPLOR_G ZEPLOR_U zeplor_data INJECT_D_xqf)
# The golden texts are read from the source tree.
target_compile_definitions(test_inject PRIVATE INJECT_GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/golden")

add_test(NAME test_inject_render
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_cells.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_CURRENT_LIST_DIR}/render_cells.py)
set_tests_properties(test_inject_render PROPERTIES TIMEOUT 600)

# Printing goes through spooler jobs whose output Wine's local port monitor
# writes to a file: a Wine prefix of its own for each (test_inject_render the
# default one of its name) keeps other tests' port monitors and printers out.
set_tests_properties(test_inject PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-inject")
