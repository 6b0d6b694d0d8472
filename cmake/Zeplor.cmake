# zeplor_dll(NAME DEF_FILE SOURCES...): a deliverable DLL named NAME.DLL with
# the undecorated exports of DEF_FILE, linked with the common code.
function(zeplor_dll name def)
  add_library(${name} SHARED ${ARGN} ${def})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name} SUFFIX ".DLL")
  target_link_libraries(${name} PRIVATE zeplor_common)
  zeplor_driver_dll(${name})
endfunction()

# zeplor_test(NAME SOURCES... [LIBS libs...] [DEPENDS targets...]): one test
# program with all its cases, run once by CTest through Wine from the test
# folder, where the test files and a copy of the driver set lie.
function(zeplor_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zeplor_u_core zeplor_common GTest::gmock_main zeplor_test_output ${T_LIBS})
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ZEPLOR_OUT})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# zeplor_own_wine_prefixes(): every test of the current folder that names no
# Wine prefix of its own gets one, build/wineprefix-<test>. A prefix is one
# wineserver with one registry, one spooler and one temporary folder: test
# programs that CTest runs side by side must not see each other's printers,
# ports, registry keys or files there. A new prefix is a copy of hard links
# into the template prefix (scripts/wine-prefix.sh), so it costs little.
function(zeplor_own_wine_prefixes)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT environment MATCHES "WINEPREFIX=")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-${test}")
    endif()
  endforeach()
endfunction()

# zeplor_resource_dll(NAME DEF_FILE SOURCES...): a deliverable library that
# holds resources only. The loader calls its one export, DllInitialize,
# directly as the entry point: no C runtime and no import, so loading it
# runs no other code.
function(zeplor_resource_dll name def)
  add_library(${name} SHARED ${ARGN} ${def})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name} SUFFIX ".DLL")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/driver)
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry=DllInitialize)
  zeplor_driver_dll(${name})
endfunction()

# zeplor_xqf_fixture(NAME [FORM xqf|macro|constraint] [LAYOUTS DIR] FOLDER...):
# a test data file NAME.XQF in the test folder, compiled by xqfc from the
# *.xqs sources of the folders (later folders overlay earlier ones) with the
# record layouts of DIR; the target NAME_xqf builds it. Every fixture data
# file of the tests is made by this function.
function(zeplor_xqf_fixture name)
  cmake_parse_arguments(F "" "FORM;LAYOUTS" "" ${ARGN})
  if(NOT F_FORM)
    set(F_FORM xqf)
  endif()
  set(folders ${F_UNPARSED_ARGUMENTS})
  set(sources)
  set(layout_args)
  if(F_LAYOUTS)
    file(GLOB sources CONFIGURE_DEPENDS ${F_LAYOUTS}/*.xqs)
    set(layout_args --layouts ${F_LAYOUTS})
  endif()
  foreach(folder ${folders})
    file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.xqs)
    list(APPEND sources ${folder_sources})
  endforeach()
  # Device data fixtures leave a listing, which the reader's round trip reads back.
  set(listing_args)
  if(F_FORM STREQUAL "xqf")
    set(listing_args --listing ${CMAKE_BINARY_DIR}/listings/${name}.XQF.lst)
  endif()
  set(out ${ZEPLOR_OUT}/${name}.XQF)
  add_custom_command(
    OUTPUT ${out}
    COMMAND xqfc --form ${F_FORM} --out ${out} ${listing_args} ${layout_args} ${folders}
    DEPENDS xqfc ${sources}
    COMMENT "Compiling ${name}.XQF"
    VERBATIM)
  add_custom_target(${name}_xqf DEPENDS ${out})
endfunction()

# The rows X(...) of the X-macro list LIST in the text of HEADER, into OUT.
function(zeplor_contract_rows out text header list)
  string(REGEX MATCH "#define ${list}\\(X\\)[^\n]*\n([^\n]*\\\\\n)*[^\n]*" block "${text}")
  if(NOT block)
    message(FATAL_ERROR "${header} has no list ${list}")
  endif()
  # The entries follow the #define line.
  string(FIND "${block}" "\n" first_line_end)
  string(SUBSTRING "${block}" ${first_line_end} -1 block)
  string(REGEX MATCHALL "X\\([^)]*\\)" rows "${block}")
  set(${out} ${rows} PARENT_SCOPE)
endfunction()

# zeplor_contract_def(OUT LIBRARY HEADER LIST... [SHARED LIST]): writes the
# .def file OUT of LIBRARY with one export per row of the X-macro lists LIST
# in the contract HEADER, so the lists are the one place an export is named.
# A row X(name) exports the name; X(name, ordinal) exports it at that
# ordinal. The rows X(name, entry) of the SHARED list export a listed name
# at the entry point of another. With ENTRY_PREFIX p every other name is
# exported at the library's own entry stub p<name>, which runs before the
# function. The build configures again when the header changes.
function(zeplor_contract_def out library header)
  cmake_parse_arguments(D "" "SHARED;ENTRY_PREFIX" "" ${ARGN})
  file(READ ${header} text)
  set(shared_names)
  if(D_SHARED)
    zeplor_contract_rows(rows "${text}" ${header} ${D_SHARED})
    foreach(row ${rows})
      if(NOT row MATCHES "^X\\(([A-Za-z_0-9]+), *([A-Za-z_0-9]+)\\)$")
        message(FATAL_ERROR "${header}: ${D_SHARED} has a row that is not X(name, entry): ${row}")
      endif()
      set(entry_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
      list(APPEND shared_names ${CMAKE_MATCH_1})
    endforeach()
  endif()
  set(def "LIBRARY ${library}\nEXPORTS\n")
  set(names)
  set(ordinals)
  foreach(list ${D_UNPARSED_ARGUMENTS})
    zeplor_contract_rows(rows "${text}" ${header} ${list})
    foreach(row ${rows})
      if(NOT row MATCHES "^X\\(([A-Za-z_0-9]+)(, *([0-9]+))?\\)$")
        message(FATAL_ERROR "${header}: ${list} has a row that is not X(name) or X(name, ordinal): ${row}")
      endif()
      set(name ${CMAKE_MATCH_1})
      set(ordinal "${CMAKE_MATCH_3}")
      if(name IN_LIST names)
        message(FATAL_ERROR "${header}: ${name} is listed twice")
      endif()
      list(APPEND names ${name})
      set(line "    ${name}")
      if(DEFINED entry_of_${name})
        string(APPEND line " = ${entry_of_${name}}")
      elseif(D_ENTRY_PREFIX)
        string(APPEND line " = ${D_ENTRY_PREFIX}${name}")
      endif()
      if(NOT ordinal STREQUAL "")
        if(ordinal IN_LIST ordinals)
          message(FATAL_ERROR "${header}: ordinal ${ordinal} is given twice")
        endif()
        list(APPEND ordinals ${ordinal})
        string(APPEND line " @${ordinal}")
      endif()
      string(APPEND def "${line}\n")
    endforeach()
  endforeach()
  foreach(name ${shared_names})
    if(NOT name IN_LIST names OR NOT entry_of_${name} IN_LIST names)
      message(FATAL_ERROR "${header}: ${D_SHARED} names ${name} or its entry, which no list exports")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT "${def}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()
