# The model's rules with one on the watermark's frame and one on the font
# download format (tests only): the Edit Watermark and Font Setting dialogs'
# lists tell why an item is unavailable.
xqf_data_file(ZEPLOR_C_DIALOGTIPS constraint ZEPLOR_C ${variant_dir})
