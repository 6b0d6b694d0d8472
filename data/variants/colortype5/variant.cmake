# The colour model with the Color Setting dialog of type 5 (tests only).
xqf_data_file(ZEPLOR_D_COLOR5 xqf ZEPLOR_D ${CMAKE_CURRENT_SOURCE_DIR}/variants/color ${variant_dir})
