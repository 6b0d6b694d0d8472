# The folders keep their layering: driver/common includes no library's
# folder, no library's folder includes another's, and ZEPLOR_U's areas
# include only downward in the order of zeplor_u_layers.txt.
add_test(NAME test_layering COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_layering.py
                                    ${CMAKE_SOURCE_DIR}/driver)
