file(GLOB resources_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_resources SOURCES ${resources_test_sources} LIBS version DEPENDS ZEPLOR_S ZEPLOR_R)
