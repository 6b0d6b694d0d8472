# Bad input through the built plug-ins and the host stand-in: damaged data
# files, hostile DEVMODEs and hostile documents, each with its expected clean
# error or expected job, and the plug-ins loaded and unloaded in a loop.
file(GLOB badinput_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_badinput SOURCES ${badinput_tests} LIBS zeplor_host DEPENDS ZEPLOR_G ZEPLOR_C ZEPLOR_U zeplor_data)
target_include_directories(test_badinput PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
# Its jobs go through spooler jobs of the stand-in printer into files: a Wine
# prefix of its own keeps other programs' port monitors away from them.
set_tests_properties(test_badinput PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-badinput")

# The jobs of hostile documents read back by Ghostscript and a PJL count.
add_test(NAME test_badinput_pages
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_pages.sh ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh
                 $<TARGET_FILE:zeplorhost>)
set_tests_properties(test_badinput_pages PROPERTIES TIMEOUT 300
                     ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-badinput")
# Both print on the stand-in printer of one prefix: one at a time.
set_tests_properties(test_badinput test_badinput_pages PROPERTIES RESOURCE_LOCK wineprefix-badinput)

# The DEVMODE mutation harness: a test-support program run by hand under
# Wine (devmode_mutation/run.sh), not by CTest.
file(GLOB devmode_mutation_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/devmode_mutation/*.cpp)
add_executable(devmode_mutation ${devmode_mutation_sources})
target_link_libraries(devmode_mutation PRIVATE zeplor_host zeplor_u_core zeplor_common)
target_include_directories(devmode_mutation PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
target_link_options(devmode_mutation PRIVATE -static)
add_dependencies(devmode_mutation ZEPLOR_G ZEPLOR_C ZEPLOR_U zeplor_data)
