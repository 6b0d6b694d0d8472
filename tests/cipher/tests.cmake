# The cipher module's tests: one GoogleTest program, plus a cross-check of
# our ciphers against OpenSSL on the build machine (a Windows command of
# ours prints cases, a script recomputes them with the openssl tool).
file(GLOB cipher_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_cipher SOURCES ${cipher_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
            DEPENDS zeplor_data)
target_include_directories(test_cipher PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests)

add_executable(cipher_cases ${CMAKE_CURRENT_LIST_DIR}/crosscheck/cipher_cases.cpp)
target_link_libraries(cipher_cases PRIVATE zeplor_common)
add_test(NAME test_cipher_openssl
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/crosscheck/openssl_crosscheck.sh
                 ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh $<TARGET_FILE:cipher_cases>)
set_tests_properties(test_cipher_openssl PROPERTIES TIMEOUT 600)
