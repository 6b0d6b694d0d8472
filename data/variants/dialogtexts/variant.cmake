# The model with its common buttons reworded (tests only): every page and
# dialog takes the texts of OK, Cancel, Help and Restore Defaults from the
# device data.
xqf_variant(ZEPLOR_D ZEPLOR_D_DIALOGTEXTS)
