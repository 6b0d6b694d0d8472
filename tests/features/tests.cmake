# The section readers run against a small data file of their own; the
# exported display functions against the model's data beside ZEPLOR_U.
zeplor_xqf_fixture(FEATURES_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(GLOB features_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)

# The rendering plug-in's page-feature writers are called in this program, as
# the injection dispatcher calls them: it links the plug-in's core (not its
# entry points) and runs the plug-in's attach on the model's data files.
zeplor_test(test_features SOURCES ${features_test_sources} LIBS zeplor_g_core zeplor_host
            DEPENDS FEATURES_FIXTURE_xqf zeplor_data ZEPLOR_U ZEPLOR_G)
file(GLOB features_golden CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/golden/*)
foreach(golden ${features_golden})
  get_filename_component(golden_name ${golden} NAME)
  configure_file(${golden} ${ZEPLOR_OUT}/features_golden/${golden_name} COPYONLY)
endforeach()

# The overlay tests keep a form list for the stand-in printer in Wine's
# spooler: a prefix of their own, as the renderer's tests have.
set_tests_properties(test_features PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-features")

# The jobs the writer tests keep, rendered with Ghostscript.
add_test(NAME test_features_render COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_jobs.sh ${ZEPLOR_OUT})
set_tests_properties(test_features PROPERTIES FIXTURES_SETUP features_jobs)
set_tests_properties(test_features_render PROPERTIES FIXTURES_REQUIRED features_jobs TIMEOUT 300)

# Real jobs with separator pages and covers printed through the host
# stand-in and both plug-ins, rendered with Ghostscript.
add_test(NAME test_features_print
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/render_print_jobs.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost>)
set_tests_properties(test_features_print PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-features-print")
