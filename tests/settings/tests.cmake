# The settings rules and life cycle on the model's data and on real DEVMODEs
# of printers that the test makes in Wine's spooler; the user-interface
# library's helpers come from its core library.
file(GLOB settings_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_settings
  SOURCES ${settings_test_sources}
          ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R web_launcher)
target_include_directories(test_settings PRIVATE ${CMAKE_SOURCE_DIR}/tests)
