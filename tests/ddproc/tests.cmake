# Binding of ZEPLOR_D's entry points, against the stand-in library's two builds.
file(GLOB ddproc_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_ddproc SOURCES ${ddproc_test_sources} DEPENDS ZEPLOR_D zeplor_d_stub_partial)
