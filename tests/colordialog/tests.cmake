# The Colour Setting dialog family of the device library: its member table
# driving a recording view of the controls, the profile combos' rules and
# the hook's dispatch, linked from ZEPLOR_D's core.
file(GLOB colordialog_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(test_colordialog ${colordialog_test_sources})
target_link_libraries(test_colordialog PRIVATE zeplor_d_core zeplor_common GTest::gmock_main zeplor_test_output)
add_dependencies(test_colordialog ZEPLOR_S)
target_include_directories(test_colordialog PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME test_colordialog COMMAND test_colordialog WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_colordialog PROPERTIES TIMEOUT 600)
