# The stored watermark lists of ZEPLOR_U's core library: their format, the
# display order, writes that fail part-way, and the shared list a new printer
# of the model gets, on printers the tests make in Wine's spooler.
file(GLOB wmstore_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_wmstore
  SOURCES ${wmstore_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  LIBS zeplor_u_core
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_wmstore PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_tests_properties(test_wmstore PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-wmstore")
# Watermarks used as a user would under Wine: a new printer's shared list,
# DRAFT chosen and printed, MEMO made in the Edit Watermark dialog and
# printed; the sheets rendered with Ghostscript.
add_test(NAME test_watermarks_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_watermarks.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_watermarks_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermarks-drive")
# Watermarks made by several processes at once: none is lost.
add_test(NAME test_watermarks_concurrent
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/concurrent_edits.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost>)
set_tests_properties(test_watermarks_concurrent PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermarks-concurrent")
# The Edit Watermark dialog typed into as a person types: its stop icons and
# slider icons, the sliders and preview following the fields, OK keeping it.
add_test(NAME test_watermark_dialog_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_watermark_dialog.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_watermark_dialog_drive PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-watermark-dialog-drive")
