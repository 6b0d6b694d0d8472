# Unity builds of the test programs. The sources of one test program read
# much the same headers (the driver's, the fixtures'), which the precompiled
# header does not hold: compiled a batch at a time, as one source that
# includes them, the program's compile takes a quarter to a half of the
# processor time (the 39 sources of four programs: 381 processor seconds
# alone, 110 in their 6 batches).
#
# The sources of a batch are included files of one source there, and GCC
# warns of a class whose base or member is declared in an unnamed namespace of
# an included file (-Wsubobject-linkage), as every test of a fixture in an
# unnamed namespace is: meant for headers that several sources include, the
# warning is turned off for the test programs alone. The driver libraries,
# the stand-ins and the tools compile source by source with every warning.
#
# Names a source of a test program declares for itself (in an unnamed
# namespace, or static) must differ from those of the program's other
# sources, as they share a batch.

# -DZEPLOR_UNITY_TESTS=OFF compiles every test source on its own again: to
# measure what the batches save, or to compare a test that fails in its
# batch. Such a test may read memory it does not own: a batch inlines and
# lays out the stack differently, so what lies beside a buffer changes (as
# beside a text handed to the registry without its terminator, whose next
# character the registry reads).
option(ZEPLOR_UNITY_TESTS "Compile the test programs in unity batches" ON)

# Sources a batch holds at most: a change to one source compiles its batch
# again, so a batch stays small enough for a quick rebuild.
set(ZEPLOR_UNITY_BATCH 8)

# zeplor_unity_test_programs(): every target that compiles against the test
# framework builds in batches.
function(zeplor_unity_test_programs)
  if(NOT ZEPLOR_UNITY_TESTS)
    return()
  endif()
  zeplor_cpp_targets(tests others)
  foreach(target ${tests})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZEPLOR_UNITY_BATCH})
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endforeach()
endfunction()

# The driver libraries compile in unity batches too: their sources read the
# Windows headers and the driver's own, and a batch reads them once for all
# its sources. The DLLs' own glue (DllMain, the COM objects) stays source by
# source, as do the stand-ins' programs and the tools.
#
# As for the test programs, names a source of one of these libraries declares
# for itself (in an unnamed namespace, or static) must differ from those of
# the library's other sources; what two sources truly share lives in a header
# of their area. A source that cannot share a batch (one that defines macros
# the others must not see) is marked SKIP_UNITY_BUILD_INCLUSION beside its
# library.
#
# -DZEPLOR_UNITY_DRIVER=OFF compiles every source of these libraries on its
# own again.
option(ZEPLOR_UNITY_DRIVER "Compile the driver libraries in unity batches" ON)

# Sources a driver library's batch holds at most (a cache entry, to measure
# another size without an edit).
set(ZEPLOR_UNITY_DRIVER_BATCH 16 CACHE STRING "Sources in one unity batch of a driver library")

# The user-interface and rendering cores and the host stand-in's library
# compile source by source still: test programs and stand-ins define some of
# their functions for themselves (page procedures, data accessors, tables)
# and take the rest from the archive, which links a batch whole.
set(ZEPLOR_UNITY_DRIVER_LIBRARIES zeplor_common zeplor_c_core zeplor_d_core)

function(zeplor_unity_driver_libraries)
  if(NOT ZEPLOR_UNITY_DRIVER)
    return()
  endif()
  foreach(target ${ZEPLOR_UNITY_DRIVER_LIBRARIES})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZEPLOR_UNITY_DRIVER_BATCH})
  endforeach()
endfunction()
