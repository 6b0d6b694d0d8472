# The document events of a job, played from the application's side by the
# host stand-in with both plug-ins: the user-interface plug-in runs from a
# folder of its own beside a stand-in ZEPLOR_U with the prompts and the form
# dialog (or without them), the rendering plug-in from the output folder.
file(GLOB docevents_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_docevents SOURCES ${docevents_tests} LIBS zeplor_host
            DEPENDS ZEPLOR_C ZEPLOR_G ZEPLOR_U zeplor_u_prompts_with zeplor_u_prompts_bare zeplor_data)
target_include_directories(test_docevents PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Spooler jobs written to files: a Wine prefix of its own, as the renderer's tests.
set_tests_properties(test_docevents PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-docevents")
