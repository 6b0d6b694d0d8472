file(GLOB uiplugin_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_uiplugin SOURCES ${uiplugin_tests} LIBS zeplor_host DEPENDS ZEPLOR_C ZEPLOR_U ZEPLOR_S ZEPLOR_R ZEPLOR_P zeplor_data)
