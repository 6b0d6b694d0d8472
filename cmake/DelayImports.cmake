# zeplor_delay_imports(TARGET dll...): the named system libraries are loaded
# the first time the target calls one of their functions instead of when the
# target itself is loaded. For each library a delay-import library is made at
# configure time from MinGW's own import library (every function it names)
# and linked whole ahead of the ordinary import libraries, so every call the
# target or the static libraries it links make binds to the delayed form.
# The loader's helper for it comes from MinGW's libdelayimp.
function(zeplor_delay_imports target)
  foreach(dll ${ARGN})
    string(REGEX REPLACE "\\.[^.]*$" "" stem ${dll})
    string(TOLOWER ${stem} stem)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${stem}.a
                    OUTPUT_VARIABLE import_library OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${import_library} OUTPUT_VARIABLE symbols)
    string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(SORT imports)
    if(NOT imports)
      message(FATAL_ERROR "no functions found in ${import_library} to delay-load ${dll}")
    endif()
    list(JOIN imports "\n" exports)
    set(def ${CMAKE_BINARY_DIR}/delayimp/${stem}.def)
    set(archive ${CMAKE_BINARY_DIR}/delayimp/lib${stem}_delay.a)
    file(WRITE ${def}.new "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
    file(COPY_FILE ${def}.new ${def} ONLY_IF_DIFFERENT)
    if(NOT EXISTS ${archive} OR ${def} IS_NEWER_THAN ${archive})
      execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll} --output-delaylib ${archive}
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "dlltool could not make the delay-import library of ${dll}")
      endif()
    endif()
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>")
  endforeach()
  target_link_libraries(${target} PRIVATE delayimp)
endfunction()
