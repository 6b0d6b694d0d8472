# The description is tested on the model's data, its colour variant and a
# small data file with the readers' edge cases.
zeplor_xqf_fixture(DEVDESC_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(GLOB devdesc_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_devdesc SOURCES ${devdesc_test_sources} DEPENDS DEVDESC_FIXTURE_xqf zeplor_data)
