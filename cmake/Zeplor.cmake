# zeplor_dll(NAME DEF_FILE SOURCES...): a deliverable DLL named NAME.DLL with
# the undecorated exports of DEF_FILE, linked with the common code.
function(zeplor_dll name def)
  add_library(${name} SHARED ${ARGN} ${def})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name} SUFFIX ".DLL")
  target_link_libraries(${name} PRIVATE zeplor_common)
endfunction()

# zeplor_test(NAME SOURCES... [LIBS libs...] [DEPENDS targets...]): one test
# program with all its cases, run once by CTest through Wine from the output
# folder, where the DLLs and data files lie.
function(zeplor_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zeplor_u_core zeplor_common GTest::gmock_main ${T_LIBS})
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ZEPLOR_OUT})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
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
endfunction()

# zeplor_xqf_fixture(NAME FOLDER...): a test data file NAME.XQF in the output
# folder, compiled by xqfc from the *.xqs sources of the folders (later folders
# overlay earlier ones); the target NAME_xqf builds it.
function(zeplor_xqf_fixture name)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.xqs)
    list(APPEND sources ${folder_sources})
  endforeach()
  set(out ${ZEPLOR_OUT}/${name}.XQF)
  add_custom_command(
    OUTPUT ${out}
    COMMAND xqfc --form xqf --out ${out} --listing ${CMAKE_BINARY_DIR}/listings/${name}.XQF.lst ${ARGN}
    DEPENDS xqfc ${sources}
    COMMENT "Compiling ${name}.XQF"
    VERBATIM)
  add_custom_target(${name}_xqf DEPENDS ${out})
endfunction()
