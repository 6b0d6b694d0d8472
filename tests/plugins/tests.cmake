file(GLOB plugin_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_plugins SOURCES ${plugin_tests} LIBS zeplor_host DEPENDS ZEPLOR_C ZEPLOR_G ZEPLOR_U)
