# The model's rules with one on the watermark's frame (tests only): the Edit
# Watermark dialog's frame list tells why an item is unavailable.
xqf_data_file(ZEPLOR_C_DIALOGTIPS constraint ZEPLOR_C ${variant_dir})
