# The overlay-form lists of ZEPLOR_U's core library: the form-file head and
# its checks, the path list of recorded form files and the list of forms held
# in the device, over values in memory and real form files.
file(GLOB forms_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_forms SOURCES ${forms_test_sources} LIBS zeplor_u_core)
target_include_directories(test_forms PRIVATE ${CMAKE_SOURCE_DIR}/tests)
