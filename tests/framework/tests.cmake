# The property-sheet framework: its logic on recording views and data built
# in the tests, linked from the user-interface library's core; the real
# windows and the library's exports under Wine.
zeplor_xqf_fixture(FRAMEWORK_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(GLOB framework_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_framework SOURCES ${framework_test_sources} ${CMAKE_CURRENT_LIST_DIR}/help_button_templates.rc
            LIBS zeplor_u_core
            DEPENDS ZEPLOR_U ZEPLOR_R ZEPLOR_S zeplor_data FRAMEWORK_FIXTURE_xqf)
target_include_directories(test_framework PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The host stand-in's sheet harness, run as a user would run it.
add_test(NAME test_framework_drive
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/drive_sheet.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_framework_drive PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-framework")
