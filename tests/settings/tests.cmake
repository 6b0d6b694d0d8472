# The settings rules and life cycle on the model's data and on real DEVMODEs
# of printers that the test makes in Wine's spooler. The value and message
# helpers of the user-interface library are compiled in from its sources.
file(GLOB settings_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set(settings_uni_dir ${CMAKE_SOURCE_DIR}/driver/dproc/uni)
zeplor_test(test_settings
  SOURCES ${settings_test_sources}
          ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
          ${settings_uni_dir}/framework/value_text.cpp
          ${settings_uni_dir}/framework/message_text.cpp
          ${settings_uni_dir}/framework/control_helpers.cpp
          ${settings_uni_dir}/framework/name_checks.cpp
          ${settings_uni_dir}/framework/check_images.cpp
          ${settings_uni_dir}/framework/list_selections.cpp
          ${settings_uni_dir}/framework/nup_table.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R)
target_include_directories(test_settings PRIVATE ${CMAKE_SOURCE_DIR}/tests ${settings_uni_dir})
