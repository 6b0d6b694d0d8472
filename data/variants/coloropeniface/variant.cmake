# The colour model whose profiles come through the open interface (tests only).
xqf_data_file(ZEPLOR_D_COLOROI xqf ZEPLOR_D ${CMAKE_CURRENT_SOURCE_DIR}/variants/color ${variant_dir})
