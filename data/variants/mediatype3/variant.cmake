# The model with the smallest media dialog (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_MEDIATYPE3)
