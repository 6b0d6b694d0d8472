# The facts tests read printers that the shared test support makes.
file(GLOB facts_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_facts SOURCES ${facts_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  LIBS zeplor_u_core)
target_include_directories(test_facts PRIVATE ${CMAKE_SOURCE_DIR}/tests)
