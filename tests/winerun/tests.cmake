# The Wine runner every test starts its programs with: each program runs with
# the heap where it cannot cover the page Wine maps at a fixed address as it
# starts (scripts/wine-loader.sh).
add_test(NAME test_wine_layout
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fixed_layout.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
set_tests_properties(test_wine_layout PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
