# Signing in to the device: the middle-server cache against Wine's registry,
# and device sessions through the stand-in ZEPLOR_O against the
# open-interface device process, which device/run_with_device.sh starts on a
# free loopback port and stops afterwards. The program leaves a packed
# "ControlInfo" and the plain values it came from in signin_out/, which an
# independent Python struct reader checks.
file(GLOB signin_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(test_signin ${signin_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
                           ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
                           ${CMAKE_SOURCE_DIR}/tests/pages/page_fixture.cpp)
target_link_libraries(test_signin PRIVATE zeplor_u_core zeplor_g_core zeplor_common zeplor_host GTest::gmock_main
                      zeplor_test_output)
target_include_directories(test_signin PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/pages)
add_dependencies(test_signin zeplor_data zeplor_o_device ZEPLOR_C ZEPLOR_G ZEPLOR_U ZEPLOR_S ZEPLOR_R ZEPLOR_D)
add_test(NAME test_signin
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/device/run_with_device.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:test_signin>
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_signin PROPERTIES TIMEOUT 600 FIXTURES_SETUP signin_cache ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-signin")

add_test(NAME test_signin_layout COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/read_control_info.py
                                         ${ZEPLOR_OUT}/signin_out)
set_tests_properties(test_signin_layout PROPERTIES FIXTURES_REQUIRED signin_cache TIMEOUT 60)

# A job on a printer that asks for the user's entries, as a user prints it
# under Wine: the host stand-in installs the printer, switches on its
# authentication, prints the sample and answers the dialog; the spool's PJL
# is parsed and its passwords deciphered by OpenSSL.
add_test(NAME test_signin_print
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/device/run_with_device.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/print_signed_in.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps $<TARGET_FILE:pjl_secret_cases>
         WORKING_DIRECTORY ${ZEPLOR_OUT}/signin_print)
file(MAKE_DIRECTORY ${ZEPLOR_OUT}/signin_print)
set_tests_properties(test_signin_print PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-signin-print")

# The sign-in dialogs of the Basic page under Wine: the clip test of the User
# Setting, user authentication and authentication server dialogs at 96 and
# 120 dpi, and Help reaching Wine's help viewer with each dialog's topic.
add_test(NAME test_signin_dialogs
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/signin_dialogs.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} $<TARGET_FILE:test_signin>
                 ${CMAKE_CURRENT_LIST_DIR}/device/run_with_device.sh)
# Both programs give the device its state in the test folder's signin_out/.
set_tests_properties(test_signin_dialogs PROPERTIES TIMEOUT 900 RESOURCE_LOCK signin_device ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-signindlg")
set_tests_properties(test_signin PROPERTIES RESOURCE_LOCK signin_device)
