# The PJL job header and the macro templates it is written from: the writers
# are compiled in with fixture template tables, and write into a recording
# host helper for jobs on the stand-in printer (a Wine prefix of its own, as
# the tests set printer data on it).
file(GLOB pjl_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set(pjl_umode ${CMAKE_SOURCE_DIR}/driver/cps/umode)
file(GLOB pjl_writer_sources CONFIGURE_DEPENDS ${pjl_umode}/macro/*.cpp ${pjl_umode}/pjl/*.cpp
     ${pjl_umode}/jobid/*.cpp ${pjl_umode}/queries/*.cpp ${pjl_umode}/pjlcrypt/*.cpp)
zeplor_test(test_pjl SOURCES ${pjl_tests} ${pjl_writer_sources} ${pjl_umode}/inject/spool_text.cpp ${CMAKE_SOURCE_DIR}/tests/renderer/spool_file.cpp
            ${pjl_umode}/data/user_job_values.cpp
            LIBS zeplor_host netapi32 DEPENDS ZEPLOR_G)
target_include_directories(test_pjl PRIVATE ${CMAKE_SOURCE_DIR}/tests/renderer)
set_tests_properties(test_pjl PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pjl")
