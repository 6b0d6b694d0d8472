# The description is tested on the model's data, its colour variant and a
# small data file with the readers' edge cases compiled from fixture/.
set(devdesc_fixture ${ZEPLOR_OUT}/DEVDESC_FIXTURE.XQF)
file(GLOB devdesc_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixture/*.xqs)
add_custom_command(
  OUTPUT ${devdesc_fixture}
  COMMAND xqfc --form xqf --out ${devdesc_fixture} --listing ${CMAKE_BINARY_DIR}/listings/DEVDESC_FIXTURE.XQF.lst
          ${CMAKE_CURRENT_LIST_DIR}/fixture
  DEPENDS xqfc ${devdesc_fixture_sources}
  COMMENT "Compiling DEVDESC_FIXTURE.XQF"
  VERBATIM)
add_custom_target(devdesc_fixture DEPENDS ${devdesc_fixture})
file(GLOB devdesc_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_devdesc SOURCES ${devdesc_test_sources} DEPENDS devdesc_fixture zeplor_data)
