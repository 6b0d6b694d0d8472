# Stored data that survives a process dying at any write and several
# processes writing at once: the test program runs the child program
# stores_child as its debugger and kills it at the trace line of a write
# (the preset store at each chunk, the settings import at each step), then
# reads the store or the settings back whole; four children save presets at
# once. A job recording an overlay form through the host stand-in is killed
# the same way at each write of the form list.
add_executable(stores_child ${CMAKE_CURRENT_LIST_DIR}/stores_child.cpp)
target_link_libraries(stores_child PRIVATE zeplor_u_core zeplor_common)
target_link_options(stores_child PRIVATE -municode)
target_include_directories(stores_child PRIVATE ${CMAKE_SOURCE_DIR}/tests)

file(GLOB stores_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
zeplor_test(test_stores
  SOURCES ${stores_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/trace_stop.cpp
  LIBS zeplor_u_core
  DEPENDS stores_child zeplor_data zeplorhost ZEPLOR_C ZEPLOR_G ZEPLOR_D ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_stores PRIVATE ${CMAKE_SOURCE_DIR}/tests)
