# The settings text, its codecs and the settings export and import: the
# codec from ZEPLOR_U's core library, the exports through ZEPLOR_U.DLL as the
# rendering plug-in loads it, on printers the tests make in Wine's spooler.
file(GLOB exchange_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_exchange
  SOURCES ${exchange_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  LIBS zeplor_u_core
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_exchange PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# Two printers of the model installed by the host stand-in, the settings
# carried from one to the other through ZEPLOR_G's escapes, the file read by
# iconv and configparser, and a job printed with each printer's settings.
add_test(NAME test_exchange_round_trip
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/round_trip.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_exchange_round_trip PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-exchange")

# A printer's own settings file imported back: the export, the stored record
# and the next job as before; an export after an import in one process.
add_test(NAME test_exchange_unchanged
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/unchanged_import.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_exchange_unchanged PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-unchanged")

# Personal-information files through the settings escape: files that are no
# text, hold nothing of the kind or are missing are refused with the reason.
add_test(NAME test_exchange_personal
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/personal_refusals.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost>)
set_tests_properties(test_exchange_personal PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-personal")
