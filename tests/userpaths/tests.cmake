# Settings chosen as a person does (the sheet driven under Wine, OK), then the
# document printed with what the sheet kept and the spool file's PJL and
# PostScript checked. One test per script: each path a person uses to set a
# value has its own printer and Wine prefix, so the paths run side by side.
file(GLOB user_path_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_path.py)
foreach(script ${user_path_scripts})
  get_filename_component(path_name ${script} NAME_WE)
  string(REGEX REPLACE "_path$" "" path_name ${path_name})
  add_test(NAME test_userpath_${path_name}
           COMMAND python3 ${script} ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZEPLOR_OUT} ${ZEPLOR_DRIVER_OUT}
                   ${CMAKE_SOURCE_DIR}/examples/sample.ps)
  set_tests_properties(test_userpath_${path_name} PROPERTIES TIMEOUT 900 ENVIRONMENT
                       "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-userpath-${path_name}")
endforeach()
