# The driver set's folder after the build holds exactly the files of
# ZEPLOR_DRIVER_SET (cmake/DriverSet.cmake), the test folder holds the same
# bytes beside the test programs, and the install rule installs exactly them.
add_test(NAME test_driver_set
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_driver_set.py --driver ${ZEPLOR_DRIVER_OUT} --test ${ZEPLOR_OUT}
                 --build ${CMAKE_BINARY_DIR} ${ZEPLOR_DRIVER_SET})
set_tests_properties(test_driver_set PROPERTIES TIMEOUT 120)
