# The model sold for sites whose device signs its users in through an
# intervening authentication server.
xqf_variant(ZEPLOR_D ZEPLOR_D_INTERIM)
