# Signing in to the device: the middle-server cache against Wine's registry.
# The program leaves a packed "ControlInfo" and the plain values it came from
# in signin_out/, which an independent Python struct reader checks.
file(GLOB signin_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_signin SOURCES ${signin_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
            DEPENDS zeplor_data)
target_include_directories(test_signin PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_tests_properties(test_signin PROPERTIES FIXTURES_SETUP signin_cache ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-signin")

add_test(NAME test_signin_layout COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/read_control_info.py
                                         ${ZEPLOR_OUT}/signin_out)
set_tests_properties(test_signin_layout PROPERTIES FIXTURES_REQUIRED signin_cache TIMEOUT 60)
