zeplor_test(test_loading SOURCES ${CMAKE_CURRENT_LIST_DIR}/dll_loading_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/sibling_exports_test.cpp DEPENDS ZEPLOR_U ZEPLOR_D)
