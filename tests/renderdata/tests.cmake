# The rendering plug-in's data side (loader, macro tables, device data it
# keeps, per-user job values, its DevMode answers), linked from the plug-in's
# core so their globals can be read directly; the data compiler makes device
# data fixtures from source text.
file(GLOB renderdata_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_renderdata SOURCES ${renderdata_tests}
            ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp LIBS zeplor_g_core xqfc_lib zeplor_host winspool
            DEPENDS zeplor_data ZEPLOR_C ZEPLOR_G)
target_include_directories(test_renderdata PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                   ${CMAKE_SOURCE_DIR}/tests/support)

# It writes into the printer-driver directory and installs a printer in its
# Wine prefix: a prefix of its own keeps that away from other programs.
set_tests_properties(test_renderdata PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-renderdata")
