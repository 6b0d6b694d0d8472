# The model with a perfect binder and tab paper (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_BINDERY)
