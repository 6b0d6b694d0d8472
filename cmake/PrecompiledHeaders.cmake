# A precompiled header for the test programs. A test source spends most of
# its compile reading the test framework's headers (about half of it); a
# driver source, which reads only the system headers, compiles as fast
# without one, so the driver libraries build without it.
#
# The standard library silences three warnings about its own inlined string
# copies with diagnostic pragmas, and a precompiled header does not keep
# pragmas: the sources that use it turn those three off themselves, as the
# library would have.
#
# ccache caches the compiles that use it when told to accept its defines and
# time macros (scripts/build.sh).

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

# zeplor_precompile_test_headers(): every target of ours that compiles C++
# against the test framework reuses one precompiled header, compiled once.
function(zeplor_precompile_test_headers)
  set(stub ${CMAKE_BINARY_DIR}/precompiled/pch_stub.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// The precompiled header's own target compiles nothing else.\n")
  add_library(zeplor_test_pch STATIC ${stub})
  target_link_libraries(zeplor_test_pch PRIVATE GTest::gmock)
  target_compile_options(zeplor_test_pch PRIVATE ${ZEPLOR_PCH_QUIET})
  target_precompile_headers(zeplor_test_pch PRIVATE ${ZEPLOR_PCH_DIR}/test_headers.h)

  zeplor_pch_targets(targets ${CMAKE_SOURCE_DIR})
  list(REMOVE_ITEM targets zeplor_test_pch)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources AND libraries MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM zeplor_test_pch)
      target_compile_options(${target} PRIVATE ${ZEPLOR_PCH_QUIET})
    endif()
  endforeach()
endfunction()
