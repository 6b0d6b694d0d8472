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

# These libraries fill their batches in the order of their sources,
# ZEPLOR_UNITY_DRIVER_BATCH at a time.
set(ZEPLOR_UNITY_DRIVER_LIBRARIES zeplor_common zeplor_c_core zeplor_d_core)

# The user-interface core and the host stand-in's library batch by folder:
# a batch holds sources of one folder alone (with those of its subfolders
# that hold fewer than ZEPLOR_UNITY_FOLDER_MIN sources), so a
# source added, removed or left out moves only the batches of its own folder,
# and the names a source declares for itself need differ only from those of
# its folder's sources. A folder of more than ZEPLOR_UNITY_DRIVER_BATCH
# sources is split in even parts.
#
# Test programs and stand-ins define some functions of these libraries for
# themselves (page procedures, data accessors, tables) and take the rest from
# the archive; the archive's object of a batch would bring the library's own
# definitions along, so a source holding such a function is marked
# SKIP_UNITY_BUILD_INCLUSION beside its library, saying which program
# replaces it, and compiles on its own.
#
# The rendering core compiles source by source still: its tests answer the
# device data, the macro tables and some page writers from their own
# fixtures, and a batch that any of their other calls pull in brings the
# real ones along (or an object that calls them).
set(ZEPLOR_UNITY_FOLDER_LIBRARIES zeplor_u_core zeplor_host)
set(ZEPLOR_UNITY_FOLDER_MIN 4)

# The folder, relative to the target's own, whose batches take a source of
# folder `folder` (given relative too): the nearest folder, this one or above,
# of at least ZEPLOR_UNITY_FOLDER_MIN sources of the target.
function(zeplor_unity_batch_folder folder out)
  while(NOT folder STREQUAL "" AND NOT folder STREQUAL "."
        AND NOT folder MATCHES "^\\.\\./")
    string(MAKE_C_IDENTIFIER "count_${folder}" count)
    if(DEFINED ${count})
      if(${${count}} GREATER_EQUAL ${ZEPLOR_UNITY_FOLDER_MIN})
        break()
      endif()
    endif()
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(zeplor_unity_folder_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(root ${target} SOURCE_DIR)
  set(batched)
  set(batches)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${root} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    list(APPEND batched ${path})
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${root} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "count_${folder}" count)
    if(NOT DEFINED ${count})
      set(${count} 0)
    endif()
    math(EXPR ${count} "${${count}} + 1")
  endforeach()
  # Sources per batch folder, then each source's place among them.
  foreach(path ${batched})
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${root} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    zeplor_unity_batch_folder("${folder}" key)
    string(MAKE_C_IDENTIFIER "${target}_${key}" batch)
    list(APPEND ${batch} ${path})
    list(APPEND batches ${batch})
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch ${batches})
    list(LENGTH ${batch} size)
    math(EXPR parts "(${size} + ${ZEPLOR_UNITY_DRIVER_BATCH} - 1) / ${ZEPLOR_UNITY_DRIVER_BATCH}")
    set(index 0)
    foreach(path ${${batch}})
      math(EXPR part "${index} * ${parts} / ${size}")
      set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP "${batch}_${part}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(zeplor_unity_driver_libraries)
  if(NOT ZEPLOR_UNITY_DRIVER)
    return()
  endif()
  foreach(target ${ZEPLOR_UNITY_DRIVER_LIBRARIES})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZEPLOR_UNITY_DRIVER_BATCH})
  endforeach()
  foreach(target ${ZEPLOR_UNITY_FOLDER_LIBRARIES})
    zeplor_unity_folder_batches(${target})
  endforeach()
endfunction()
