# Real documents made at test time by real generators, printed through the
# host stand-in and both plug-ins in every layout and checked with
# Ghostscript; the secure-print and user-box jobs' PJL. Jobs spool into
# files of the stand-in printer: a Wine prefix of its own.
add_test(NAME test_corpus
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/print_corpus.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_SOURCE_DIR}/tests/support ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_corpus PROPERTIES TIMEOUT 600 ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-corpus")
