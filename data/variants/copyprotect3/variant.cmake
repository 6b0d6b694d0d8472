# The model with the small copy-protect string dialog (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_COPYPROTECT3)
