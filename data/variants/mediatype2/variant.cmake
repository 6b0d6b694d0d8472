# The model with the media dialog without weight (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_MEDIATYPE2)
