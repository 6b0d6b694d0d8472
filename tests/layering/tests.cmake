# The folders keep their layering: driver/common includes no library's
# folder, no library's folder includes another's, the areas of ZEPLOR_U,
# ZEPLOR_G and ZEPLOR_D include only downward in the order of their layer
# files, and no function is declared below and defined above; the known
# breaks of allowed.txt are reported with their count.
add_test(NAME test_layering COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_layering.py
                                    ${CMAKE_SOURCE_DIR}/driver)
