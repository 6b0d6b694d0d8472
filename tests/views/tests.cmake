# The previews: their geometry recorded step by step, the records they hand
# on, and their pictures drawn under Wine.
file(GLOB views_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_views
  SOURCES ${views_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
  DEPENDS zeplor_data ZEPLOR_R)
target_include_directories(test_views PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# ZEPLOR_R's pictures read back with wrestool against the size table.
add_test(NAME views_pictures COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/picture_sizes_check.py
         WORKING_DIRECTORY ${ZEPLOR_OUT})
# The previews drawn for a table of settings into BMP files: compared with the
# pictures kept in golden/ by the golden test, and written as PNGs into
# docs/views by scripts/views-docs.sh.
add_executable(views_render ${CMAKE_CURRENT_LIST_DIR}/render/views_render.cpp
               ${CMAKE_CURRENT_LIST_DIR}/render/view_settings.cpp ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp)
target_link_libraries(views_render PRIVATE zeplor_u_core zeplor_common)
target_include_directories(views_render PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_options(views_render PRIVATE -municode)
add_dependencies(views_render ZEPLOR_R zeplor_data)
add_test(NAME views_golden COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/golden_check.py
         ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_CURRENT_LIST_DIR}/golden
         WORKING_DIRECTORY ${ZEPLOR_OUT})
# The colour-adjust previews drawn under Wine against a reference computed
# from the image library's pictures outside the driver.
add_test(NAME views_coladjust_preview COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/colour_adjust_preview_check.py
         ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh WORKING_DIRECTORY ${ZEPLOR_OUT})
