# The colour model: the monochrome description with the colour items changed.
xqf_variant(ZEPLOR_D ZEPLOR_D_COLOR)
