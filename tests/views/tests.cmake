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
