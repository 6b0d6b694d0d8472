# The model with the media dialog without weight and texts of its own (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_MEDIATEXTS)
