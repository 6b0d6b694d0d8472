# Binding of ZEPLOR_D's entry points, against the stand-in library's two builds.
# The Media Type Setting dialogs' templates and help, and the default
# settings its dialogs take, from its core library.
file(GLOB ddproc_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_ddproc SOURCES ${ddproc_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp LIBS zeplor_d_core DEPENDS ZEPLOR_D ZEPLOR_S zeplor_d_stub_partial)
target_include_directories(test_ddproc PRIVATE ${CMAKE_SOURCE_DIR}/tests)
