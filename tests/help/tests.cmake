# The help file holds a topic for every help context id of the pages and
# dialogs, read back with libchm's extract_chmLib, and its contents tree
# orders the pages as the sheets do and names no topic twice.
add_test(NAME test_help_file
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_help_file.py --chm ${ZEPLOR_DRIVER_OUT}/ZEPLOR__.CHM
                 --sources ${PROJECT_SOURCE_DIR}/driver/dproc/uni
                 ${PROJECT_SOURCE_DIR}/driver/ddproc/uni
                 --sheets ${PROJECT_SOURCE_DIR}/driver/cpsui/normal/sheets/property_sheets.cpp
                 --outline ${PROJECT_SOURCE_DIR}/data/help/ZEPLOR__.toc)
set_tests_properties(test_help_file PROPERTIES TIMEOUT 120)
