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

# The Edit Watermark preview of a kept settings record as a picture, and the
# printed pages of the same settings in every orientation and layout
# compared with it.
add_executable(watermark_preview_picture ${CMAKE_CURRENT_LIST_DIR}/preview/watermark_preview_picture.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp)
target_link_libraries(watermark_preview_picture PRIVATE zeplor_u_core zeplor_common)
target_link_options(watermark_preview_picture PRIVATE -municode)
target_include_directories(watermark_preview_picture PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(watermark_preview_picture zeplor_data)
add_test(NAME test_watermark_layouts
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/watermark_layouts.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_watermark_layouts PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermark-layouts")
