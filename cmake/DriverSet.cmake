# The driver set: every file a printer of the model installs, and nothing
# else. They are built into ${ZEPLOR_DRIVER_OUT} (build/bin), installed by
# the install() rule, copied by the main job's and the host stand-in's
# install, and a test finds exactly these in that folder. A library, data
# file or help file of the set is added here.
set(ZEPLOR_DRIVER_SET
    ZEPLOR_C.DLL
    ZEPLOR_G.DLL
    ZEPLOR_U.DLL
    ZEPLOR_D.DLL
    ZEPLOR_S.DLL
    ZEPLOR_R.DLL
    ZEPLOR_D.XQF
    ZEPLOR_C.XQF
    ZEPLOR_M.XQF
    ZEPLOR__.XQF
    ZEPLOR__.CHM
    ZEPLOR_STANDARD.VSF
    ZEPLOR_BOOKLET.VSF
    ZEPLOR_2UP2SIDED.VSF
    ZEPLOR_DRAFT.VSF
    ZEPLOR_STAPLED.VSF)

# The set's folder holds nothing else: what an older build tree left there
# (test programs, fixtures, stand-ins) is removed when the build configures.
file(GLOB zeplor_driver_out_entries LIST_DIRECTORIES true ${ZEPLOR_DRIVER_OUT}/*)
foreach(entry ${zeplor_driver_out_entries})
  get_filename_component(entry_name ${entry} NAME)
  if(NOT entry_name IN_LIST ZEPLOR_DRIVER_SET)
    file(REMOVE_RECURSE ${entry})
  endif()
endforeach()

# The same list for the programs that copy the set (the host stand-in).
set(zeplor_driver_set_rows "")
foreach(file ${ZEPLOR_DRIVER_SET})
  string(APPEND zeplor_driver_set_rows "    L\"${file}\",\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/driver_set_files.h CONTENT
"// The files of the driver set, as cmake/DriverSet.cmake names them.
#pragma once

inline constexpr const wchar_t* kDriverSetFiles[] = {
${zeplor_driver_set_rows}};
" @ONLY)

# zeplor_driver_file(FILE): FILE must be a member of the driver set.
function(zeplor_driver_file file)
  if(NOT file IN_LIST ZEPLOR_DRIVER_SET)
    message(FATAL_ERROR "${file} is built into the driver set's folder but is not in ZEPLOR_DRIVER_SET "
                        "(cmake/DriverSet.cmake): add it there, or build it as a test file")
  endif()
endfunction()

# zeplor_driver_dll(TARGET): TARGET's DLL goes into the driver set's folder,
# with a copy beside the test programs, which load it as a host does. The
# main job's target (main_job) builds every such TARGET.
function(zeplor_driver_dll target)
  get_target_property(output ${target} OUTPUT_NAME)
  zeplor_driver_file(${output}.DLL)
  set_property(GLOBAL APPEND PROPERTY ZEPLOR_DRIVER_TARGETS ${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZEPLOR_DRIVER_OUT})
  # Sections aligned to whole pages in the file as in memory: a loader can
  # map the library's pages from the file instead of copying every section.
  target_link_options(${target} PRIVATE -Wl,--file-alignment,4096 -Wl,--section-alignment,4096)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${ZEPLOR_OUT}/
                     VERBATIM)
endfunction()
