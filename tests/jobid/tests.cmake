# The job identity, PJL password and job query code of the rendering plug-in,
# compiled into the test program with a stand-in for the plug-in's data
# accessors (the device description and the macro file's key choice), plus
# printers of Wine's spooler and the job notification stand-in.
set(jobid_umode ${CMAKE_SOURCE_DIR}/driver/cps/umode)
file(GLOB jobid_code CONFIGURE_DEPENDS ${jobid_umode}/jobid/*.cpp ${jobid_umode}/pjlcrypt/*.cpp
     ${jobid_umode}/queries/*.cpp)
file(GLOB jobid_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_jobid SOURCES ${jobid_tests} ${jobid_code} ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
            DEPENDS ZEPLOR_N zeplor_data)
target_include_directories(test_jobid PRIVATE ${jobid_umode} ${CMAKE_SOURCE_DIR}/tests)
