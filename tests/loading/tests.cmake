zeplor_test(test_loading SOURCES ${CMAKE_CURRENT_LIST_DIR}/dll_loading_test.cpp DEPENDS ZEPLOR_U)
