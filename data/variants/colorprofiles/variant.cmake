# The colour model whose colour-adjust view offers the colour profiles (tests only).
xqf_data_file(ZEPLOR_D_COLORPROF xqf ZEPLOR_D ${CMAKE_CURRENT_SOURCE_DIR}/variants/color ${variant_dir})
