# Every entry from outside (each built library's exports, DllMain, COM
# methods, the procedures and callbacks handed to Windows and the host
# driver) runs behind the exception barrier; the check's own test plants
# each kind of entry, guarded and not.
add_test(NAME test_barrier_entries
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_barrier.py ${CMAKE_SOURCE_DIR}/driver
                 ${ZEPLOR_DRIVER_OUT} ${CMAKE_OBJDUMP})
add_test(NAME test_barrier_check COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_barrier_test.py)
