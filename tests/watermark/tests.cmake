# The watermark writers linked from the plug-in's core, with the writers they
# call replaced by markers, writing into a recording host helper; glyph outlines from Wine's
# GDI and a free TrueType font. A render of printed jobs through the host
# stand-in checks where Ghostscript draws the watermark.
file(GLOB watermark_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_watermark SOURCES ${watermark_tests} LIBS zeplor_g_core DEPENDS zeplor_data)

add_test(NAME test_watermark_render
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_watermark.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_CURRENT_LIST_DIR}/render_watermark.py)
set_tests_properties(test_watermark_render PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermark")
