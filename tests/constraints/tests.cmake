# The constraint engine on the model's own data files and on rule images the
# tests write, with a recording stand-in for the page and the spooler.
file(GLOB constraints_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_constraints
  SOURCES ${constraints_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S ZEPLOR_D)
target_include_directories(test_constraints PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
