# The watermark writers compiled in with the writers they call replaced by
# markers, writing into a recording host helper; glyph outlines from Wine's
# GDI and a free TrueType font. A render of printed jobs through the host
# stand-in checks where Ghostscript draws the watermark.
file(GLOB watermark_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set(watermark_umode ${CMAKE_SOURCE_DIR}/driver/cps/umode)
file(GLOB watermark_sources CONFIGURE_DEPENDS ${watermark_umode}/watermark/*.cpp)
zeplor_test(test_watermark SOURCES ${watermark_tests} ${watermark_sources} ${watermark_umode}/inject/spool_text.cpp
            ${watermark_umode}/placement/paper_geometry.cpp ${watermark_umode}/queries/paper_row.cpp
            DEPENDS zeplor_data)

add_test(NAME test_watermark_render
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_watermark.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost> ${CMAKE_CURRENT_LIST_DIR}/render_watermark.py)
set_tests_properties(test_watermark_render PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermark")
