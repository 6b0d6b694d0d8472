# The set-up check: it passes with the set-up's package list and fails when a
# package that owns a program the scripts call is taken out of the list.
add_test(NAME test_setup_check
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_setup_list.sh ${CMAKE_SOURCE_DIR}/scripts)
set_tests_properties(test_setup_check PROPERTIES TIMEOUT 300)
