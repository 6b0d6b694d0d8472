# ZEPLOR_U loaded as a host loads it, from folders the tests lay out: the
# library, its resource libraries, a stand-in ZEPLOR_D and data files compiled
# from the model's sources plus the fixtures here.
set(attach_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
zeplor_xqf_fixture(ATTACH_D LAYOUTS ${CMAKE_SOURCE_DIR}/data/layouts ${CMAKE_SOURCE_DIR}/data/ZEPLOR_D
                   ${attach_fixtures}/device)
zeplor_xqf_fixture(ATTACH__ ${attach_fixtures}/driver)
zeplor_xqf_fixture(ATTACH_M FORM macro ${attach_fixtures}/macro)
file(GLOB attach_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_attach SOURCES ${attach_test_sources}
            DEPENDS ZEPLOR_U ZEPLOR_R ZEPLOR_S zeplor_data ZEPLOR_D zeplor_d_stub_partial zeplor_o_stub_full
            zeplor_o_stub_partial ATTACH_D_xqf ATTACH___xqf ATTACH_M_xqf)
