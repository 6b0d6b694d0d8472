# The Wine runner every test starts its programs with: each program runs with
# the heap where it cannot cover the page Wine maps at a fixed address as it
# starts (scripts/wine-loader.sh).
add_test(NAME test_wine_layout
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fixed_layout.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
set_tests_properties(test_wine_layout PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)

# A program a test waits for too long is reported (where each thread of the
# prefix waits) before it is ended (tests/support/wine_program.py).
add_test(NAME test_wine_hang_report
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/hang_report.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
set_tests_properties(test_wine_hang_report PROPERTIES TIMEOUT 300
                     ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-hang-report")
