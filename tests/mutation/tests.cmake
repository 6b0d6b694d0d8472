# The file mutation harness: a Windows program that runs damaged settings,
# preset and device data files through the driver's own paths, and the
# Python driver that makes the files from real ones and reads the verdicts
# (tests/mutation/mutate_files.py). Built with the tests, run by hand: it
# is a search for faults, not a test with a fixed answer.
add_executable(file_cases ${CMAKE_CURRENT_LIST_DIR}/file_cases.cpp)
target_link_libraries(file_cases PRIVATE zeplor_u_core zeplor_common)
target_link_options(file_cases PRIVATE -municode)
add_dependencies(file_cases zeplor_data ZEPLOR_U ZEPLOR_D ZEPLOR_C ZEPLOR_G ZEPLOR_R ZEPLOR_S zeplorhost)
