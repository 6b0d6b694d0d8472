# The device-forms model with the smaller form management dialog (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_PRINTEROVERLAY2)
