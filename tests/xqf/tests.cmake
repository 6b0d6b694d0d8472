# The reader, the data compiler (linked in, to build fixtures from sources and
# to check its messages) and the round trip of the built data files.
file(GLOB xqf_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_xqf SOURCES ${xqf_test_sources} LIBS xqfc_lib DEPENDS zeplor_data)
