# The preset store, seeding, bar and dialogs of ZEPLOR_U's core library, on
# printers of the model the tests make in Wine's spooler.
file(GLOB presets_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_presets
  SOURCES ${presets_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  LIBS zeplor_u_core
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_presets PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Printers of the model in a prefix of its own: while they exist, tests that
# watch the model's print processor being removed with its last printer
# would see it stay.
set_tests_properties(test_presets PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-presets")
# Presets used as a user would under Wine: saved through Save Easy Set,
# chosen from the bar of another page, the job they print, and a preset the
# model's rules refuse on the printer.
add_test(NAME test_presets_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_presets.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_presets_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-presets-drive")
# Preset files exchanged as a user would under Wine: Export... through the
# system's save dialog, the file read back by an independent reader of the
# format, Import... on another printer, and files the import keeps back.
add_test(NAME test_preset_files_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_preset_files.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_preset_files_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-preset-files")
# The model's own presets on a newly installed printer, each picked from the
# bar and printed: the job shows what the preset's name says.
add_test(NAME test_presets_shipped_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/print_shipped_presets.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_presets_shipped_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-presets-shipped")
