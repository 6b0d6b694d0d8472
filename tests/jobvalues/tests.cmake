# The job's option-id list and the chapter page list the renderer's PJL value
# reads; the latter comes from the rendering plug-in's core library.
file(GLOB jobvalues_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_jobvalues SOURCES ${jobvalues_test_sources} LIBS zeplor_g_core)
