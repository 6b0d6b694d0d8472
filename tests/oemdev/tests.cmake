file(GLOB oemdev_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_oemdev SOURCES ${oemdev_sources} DEPENDS zeplor_data)
# An independent reading of the default image that test_oemdev writes out.
add_test(NAME oemdev_image_python
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_oemdev_image.py ${ZEPLOR_OUT}/oemdev_default.bin)
set_tests_properties(oemdev_image_python PROPERTIES DEPENDS test_oemdev)
