# Precompiled headers. A source of ours spends much of its compile reading
# headers it shares with nearly every other source: the test framework's (about
# half of a test source's compile) and the Windows headers (about half of a
# driver source's). Each set is compiled once per build:
#   - test programs and everything else that compiles against the test
#     framework use precompiled/test_headers.h;
#   - every other C++ target of ours (the driver libraries, the stand-ins, the
#     tools, the benchmarks) uses precompiled/system_headers.h.
#
# The standard library silences three warnings about its own inlined string
# copies with diagnostic pragmas, and a precompiled header does not keep
# pragmas: the sources that use the test header (which holds standard library
# headers) turn those three off themselves, as the library would have. The
# system header holds no standard library header, so those sources keep them.
#
# ccache caches the compiles that use them when told to accept their defines
# and time macros (scripts/build.sh). A precompiled header is not the same
# file twice when compiled twice, but its own compile is cached too: a new
# checkout gets the cached one back, and with it the cached objects of the
# sources that use it.

set(ZEPLOR_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/precompiled)
set(ZEPLOR_PCH_QUIET -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)

function(zeplor_pch_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    # Only our own folders: the test framework keeps its own build.
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${subdir} NORMALIZE ours)
    if(ours)
      zeplor_pch_targets(sub ${subdir})
      list(APPEND targets ${sub})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# zeplor_cpp_targets(TESTS OTHERS): our targets that compile C++ sources, in
# two lists: those that compile against the test framework, and the rest.
# The precompiled headers' own targets are in neither.
function(zeplor_cpp_targets tests_out others_out)
  zeplor_pch_targets(targets ${CMAKE_SOURCE_DIR})
  list(REMOVE_ITEM targets zeplor_test_pch zeplor_system_pch)
  set(tests)
  set(others)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
      continue()
    endif()
    if(libraries MATCHES "GTest::")
      list(APPEND tests ${target})
    else()
      list(APPEND others ${target})
    endif()
  endforeach()
  set(${tests_out} ${tests} PARENT_SCOPE)
  set(${others_out} ${others} PARENT_SCOPE)
endfunction()

# zeplor_pch_owner(NAME HEADER [OPTIONS...]): the target NAME that compiles
# HEADER once, for other targets to reuse, with the compile OPTIONS that they
# then compile with too.
function(zeplor_pch_owner name header)
  set(stub ${CMAKE_BINARY_DIR}/precompiled/${name}_stub.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// The precompiled header's own target compiles nothing else.\n")
  add_library(${name} STATIC ${stub})
  target_compile_options(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# zeplor_precompile_headers(): every C++ target of ours reuses one of the two
# precompiled headers, each compiled once.
function(zeplor_precompile_headers)
  zeplor_pch_owner(zeplor_test_pch ${ZEPLOR_PCH_DIR}/test_headers.h ${ZEPLOR_PCH_QUIET})
  target_link_libraries(zeplor_test_pch PRIVATE GTest::gmock)
  zeplor_pch_owner(zeplor_system_pch ${ZEPLOR_PCH_DIR}/system_headers.h)

  zeplor_cpp_targets(tests others)
  foreach(target ${tests})
    target_precompile_headers(${target} REUSE_FROM zeplor_test_pch)
    target_compile_options(${target} PRIVATE ${ZEPLOR_PCH_QUIET})
  endforeach()
  foreach(target ${others})
    target_precompile_headers(${target} REUSE_FROM zeplor_system_pch)
  endforeach()
endfunction()
