# The PJL job header and the macro templates it is written from: the writers
# are linked from the plug-in's core with fixture template tables (and the
# entries a job's user confirmed are stored by the user-interface plug-in's
# own writer, linked from its core), and write into a recording
# host helper for jobs on the stand-in printer (a Wine prefix of its own, as
# the tests set printer data on it).
file(GLOB pjl_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_pjl SOURCES ${pjl_tests} ${CMAKE_SOURCE_DIR}/tests/renderer/spool_file.cpp
            LIBS zeplor_g_core zeplor_c_core zeplor_host netapi32 DEPENDS ZEPLOR_G)
target_include_directories(test_pjl PRIVATE ${CMAKE_SOURCE_DIR}/tests/renderer)
set_tests_properties(test_pjl PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pjl")
