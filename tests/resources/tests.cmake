file(GLOB resources_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_resources SOURCES ${resources_test_sources} LIBS version DEPENDS ZEPLOR_S ZEPLOR_R)
# The picture generator on its own: what it writes and what it refuses.
add_test(NAME resgen_python COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/resgen_test.py)
