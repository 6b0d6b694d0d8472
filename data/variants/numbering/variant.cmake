# The model with numbering in place of header and footer and the full
# copy-protect dialog (tests only).
xqf_variant(ZEPLOR_D ZEPLOR_D_NUMBERING)
