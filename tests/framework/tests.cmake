# The property-sheet framework: its logic on recording views and data built
# in the tests, linked from the user-interface library's core; the real
# windows and the library's exports under Wine.
zeplor_xqf_fixture(FRAMEWORK_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(GLOB framework_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_framework SOURCES ${framework_test_sources} LIBS zeplor_u_core
            DEPENDS ZEPLOR_U ZEPLOR_R ZEPLOR_S zeplor_data FRAMEWORK_FIXTURE_xqf)
target_include_directories(test_framework PRIVATE ${CMAKE_CURRENT_LIST_DIR})
