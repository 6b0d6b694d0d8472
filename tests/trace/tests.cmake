# The barrier and the trace lines, read back as a debugger receives them,
# also at the exports of the device library.
file(GLOB trace_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_trace SOURCES ${trace_test_sources} LIBS zeplor_d_core zeplor_host)
