# One spelling and one name for each setting in the texts a user reads.
add_test(NAME test_one_voice COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_one_voice.py --root ${PROJECT_SOURCE_DIR})
set_tests_properties(test_one_voice PROPERTIES TIMEOUT 60)
