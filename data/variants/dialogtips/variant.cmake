# The model's rules with one on the watermark's frame (tests only): the Edit
# Watermark dialog's frame list tells why an item is unavailable.
xqf_variant(ZEPLOR_C ZEPLOR_C_DIALOGTIPS)
