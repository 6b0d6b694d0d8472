# The section readers run against a small data file of their own; the
# exported display functions against the model's data beside ZEPLOR_U.
zeplor_xqf_fixture(FEATURES_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(GLOB features_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_features SOURCES ${features_test_sources} DEPENDS FEATURES_FIXTURE_xqf zeplor_data ZEPLOR_U)
