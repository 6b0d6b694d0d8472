# The document pages' handlers on a recording view, over the model's own
# data files, with the sheet's services scripted.
file(GLOB pages_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_pages
  SOURCES ${pages_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/model_fixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_pages PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
# The pages driven as a user would under Wine, then the job they print.
add_test(NAME test_pages_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_pages.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_pages_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pages")
# A page read right after the user answered the rules' question: it shows
# the kept or the changed state at once.
add_test(NAME test_answered_questions_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_answered_questions.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_answered_questions_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-answers")
# A kept tray the printer later reports absent: the job and the page agree.
add_test(NAME test_kept_tray_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/kept_tray_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_kept_tray_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-kepttray")
# The clip test of the pages and their dialogs at 96 and 120 dpi.
add_test(NAME test_pages_clip
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/clip_pages.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_pages_clip PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pagesclip")
# Every stop and information icon in sight says its own reason when the
# pointer rests on it, and a dialog that is all grey says why.
add_test(NAME test_stop_icon_tips_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_stop_icon_tips.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_stop_icon_tips_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-icontips")
# The Cover Page and the Other page driven as a user would, and the job they print.
add_test(NAME test_cover_other_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_cover_other.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_cover_other_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-covers")
# The printer's own pages driven as an administrator would under Wine, against
# the SNMP test agents: the options the device reports are stored and the
# document pages follow them; a device that does not answer is told in time.
add_test(NAME test_printer_pages_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/drive_printer_pages.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_printer_pages_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-printerpages;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
# What the printer's sheets say, as they open with automatic acquisition,
# about a device that does not answer (asked once in an opening) and about a
# device of another model, driven under Wine against the SNMP test agents.
add_test(NAME test_device_at_opening_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/drive_device_at_opening.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_device_at_opening_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-deviceopening;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
# The clip test of the printer's own pages and their dialogs at 96 and 120 dpi.
add_test(NAME test_printer_pages_clip
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/clip_printer_pages.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_printer_pages_clip PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-printerclip")
# Help pressed on each page and in each dialog, as the help viewer sees it.
add_test(NAME test_pages_help
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/help_pages.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT}
                 ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_pages_help PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pageshelp")
# What the device data says in the dialogs: the common buttons' texts in
# every dialog the pages open, and a combo item's reason while its list is
# dropped, on the model's test variants.
add_test(NAME test_dialog_data_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/dialog_data_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_dialog_data_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-dialogdata")
# What a person is told when a field takes less than is typed or pasted.
add_test(NAME test_field_limits_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/field_limits_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_field_limits_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-fieldlimits")
# Pages only an application outside the driver shows, through the host
# stand-in's outside caller: the records its sessions keep after OK.
add_test(NAME test_outside_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/drive_outside.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_outside_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-outside")
# The Finish page's Perfect Binding and TAB image shift dialogs, on the
# model's test-only variant that has both, driven as a user would.
add_test(NAME test_finishing_dialogs_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/finishing_dialogs_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_finishing_dialogs_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-bindery")
# The Media Type Setting dialogs of the three kinds (the model's, and two
# test-only variants of it), opened by the device library's hook from the
# larger Configure template as an outside caller shows it.
add_test(NAME test_media_type_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/media_type_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_media_type_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-mediatype")
# The Quality page driven as a user would under Wine, and the job it prints.
add_test(NAME test_quality_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/quality_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_quality_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-quality")
# The colour model's Quality pages driven as users would under Wine: the
# preferences' page and its Color Adjustment dialog with the job they print,
# and the colour page through the outside caller.
add_test(NAME test_quality_colour_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/quality_colour_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_quality_colour_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-qualitycolour")
# The colour-adjust view hosted as an application does, driven as a user
# would under Wine on the colour model.
add_test(NAME test_coladjust_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/coladjust_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_coladjust_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-coladjust")
# One record of the printer for a whole job: the preferences' read of the
# device and the stored options, against the SNMP test agents.
add_test(NAME test_one_record_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/one_record_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_one_record_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-onerecord;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
# What the printer sheet's device reads store and what the Configure page
# shows of it, against the SNMP test agents: a bare device read when the
# properties open and cancelled, the Finish page and a staple job after it,
# the page's list beside the stored options after each read, and when the
# sheet offers Apply around the question before a read.
add_test(NAME test_device_read_drive
         COMMAND ${CMAKE_SOURCE_DIR}/tests/device/agent/run_with_agents.sh python3
                 ${CMAKE_CURRENT_LIST_DIR}/device_read_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT} ${CMAKE_SOURCE_DIR}/examples/sample.ps)
set_tests_properties(test_device_read_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-deviceread;WINEDLLOVERRIDES=mscoree,mshtml,mgmtapi=\\;winedbg.exe=d")
# Lists end on a whole row, the Consumables dialog under its last supply, and
# the box that names a web address keeps it on one line, under Wine at 96 and
# 120 dpi.
add_test(NAME test_whole_rows_drive
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/whole_rows_drive.py ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT})
set_tests_properties(test_whole_rows_drive PROPERTIES TIMEOUT 900 ENVIRONMENT
                     "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-wholerows")
