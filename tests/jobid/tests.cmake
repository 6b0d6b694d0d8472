# The job identity, PJL password and job query code of the rendering plug-in,
# linked from its core with a stand-in for the plug-in's data accessors (the
# device description and the macro file's key choice), plus printers of
# Wine's spooler and the job notification stand-in.
file(GLOB jobid_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_jobid SOURCES ${jobid_tests} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
            LIBS zeplor_g_core zeplor_host DEPENDS ZEPLOR_N ZEPLOR_G zeplor_data)
target_include_directories(test_jobid PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Jobs print into spooler jobs whose output Wine's local port monitor writes
# to a file: a Wine prefix of its own, as the renderer's tests have.
set_tests_properties(test_jobid PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-jobid")

# PJL secrets of every machine of the model deciphered by OpenSSL back to the
# passwords that were entered.
add_executable(pjl_secret_cases ${CMAKE_CURRENT_LIST_DIR}/crosscheck/pjl_secret_cases.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/model_data.cpp ${CMAKE_CURRENT_LIST_DIR}/render_data_double.cpp)
target_link_libraries(pjl_secret_cases PRIVATE zeplor_g_core)
target_include_directories(pjl_secret_cases PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(pjl_secret_cases zeplor_data)
add_test(NAME test_jobid_openssl
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/crosscheck/openssl_decipher.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:pjl_secret_cases>
         WORKING_DIRECTORY ${ZEPLOR_OUT})
set_tests_properties(test_jobid_openssl PROPERTIES TIMEOUT 300)
