# The model whose overlay forms are held in the device (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_PRINTEROVERLAY)
