# The model's data made whole: every option of every feature the model's
# description switches on reaches the device in a printed job (jobs printed
# through the host stand-in's rendering path with the model's data files),
# and the data holds every section, key and message row the code asks for.
zeplor_test(test_datacheck SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_output_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/renderer/spool_file.cpp ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
            LIBS zeplor_host DEPENDS ZEPLOR_G ZEPLOR_U)
target_include_directories(test_datacheck PRIVATE ${CMAKE_SOURCE_DIR}/tests/renderer)
# Jobs are spooled on the stand-in's printer, whose output a port monitor
# writes to a file: a Wine prefix of its own keeps other tests' monitors away.
set_tests_properties(test_datacheck PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-datacheck"
                     FIXTURES_SETUP datacheck_rows)

# The table of features, options and how each reaches the device, made from
# the rows test_datacheck writes and the description's switches with their
# reasons (ctest -R datacheck_table -V prints it).
add_test(NAME datacheck_table
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/feature_table.py ${CMAKE_SOURCE_DIR}/data ${ZEPLOR_OUT})
set_tests_properties(datacheck_table PROPERTIES FIXTURES_REQUIRED datacheck_rows)

add_test(NAME datacheck_keys
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/data_keys.py ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/listings/ZEPLOR_D.XQF.lst ${CMAKE_BINARY_DIR}/listings/ZEPLOR_D_COLOR.XQF.lst)
