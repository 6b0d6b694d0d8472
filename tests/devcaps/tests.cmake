# Device capabilities and the combined paper list on the model's data, with
# custom papers and forms of a printer that the test makes in Wine's spooler.
file(GLOB devcaps_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_devcaps
  SOURCES ${devcaps_test_sources}
          ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  DEPENDS zeplor_data)
target_include_directories(test_devcaps PRIVATE ${CMAKE_SOURCE_DIR}/tests)
