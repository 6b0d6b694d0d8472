# The rendering plug-in's data side (loader, macro tables, device data it
# keeps, per-user job values, its DevMode answers), compiled in with the plug-in's own sources of
# those areas so their globals can be read directly; the data compiler makes
# device data fixtures from source text.
set(renderdata_plugin_dir ${PROJECT_SOURCE_DIR}/driver/cps/umode)
file(GLOB renderdata_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
file(GLOB renderdata_plugin_sources CONFIGURE_DEPENDS ${renderdata_plugin_dir}/data/*.cpp
     ${renderdata_plugin_dir}/devmode/*.cpp)
zeplor_test(test_renderdata SOURCES ${renderdata_tests} ${renderdata_plugin_sources}
            ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp LIBS xqfc_lib zeplor_host winspool
            DEPENDS zeplor_data ZEPLOR_C ZEPLOR_G)
target_include_directories(test_renderdata PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                                   ${CMAKE_SOURCE_DIR}/tests/support)

# It writes into the printer-driver directory and installs a printer in its
# Wine prefix: a prefix of its own keeps that away from other programs.
set_tests_properties(test_renderdata PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-renderdata")
