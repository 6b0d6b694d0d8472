file(GLOB uiplugin_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_uiplugin SOURCES ${uiplugin_tests} LIBS zeplor_host DEPENDS ZEPLOR_C ZEPLOR_U ZEPLOR_S ZEPLOR_R ZEPLOR_P zeplor_data stores_child)
target_include_directories(test_uiplugin PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The printer-event tests install and remove the print processor of the
# prefix and list its printers: a Wine prefix of their own, so that other
# test programs adding printers at the same time cannot change what they see.
set_tests_properties(test_uiplugin PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-uiplugin")
