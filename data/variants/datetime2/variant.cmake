# The model with the short date/time/page dialog (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_DATETIME2)
