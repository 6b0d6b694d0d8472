# The Color Setting dialog's host side in the user-interface library: its
# procedure, the template choice and the profile download tool, under Wine.
file(GLOB colorhost_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_colorhost SOURCES ${colorhost_test_sources} LIBS zeplor_u_core)
