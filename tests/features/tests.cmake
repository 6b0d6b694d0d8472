# The section readers run against a small data file compiled from fixture/.
set(features_fixture ${ZEPLOR_OUT}/FEATURES_FIXTURE.XQF)
file(GLOB features_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixture/*.xqs)
add_custom_command(
  OUTPUT ${features_fixture}
  COMMAND xqfc --form xqf --out ${features_fixture} --listing ${CMAKE_BINARY_DIR}/listings/FEATURES_FIXTURE.XQF.lst
          ${CMAKE_CURRENT_LIST_DIR}/fixture
  DEPENDS xqfc ${features_fixture_sources}
  COMMENT "Compiling FEATURES_FIXTURE.XQF"
  VERBATIM)
add_custom_target(features_fixture DEPENDS ${features_fixture})
file(GLOB features_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_features SOURCES ${features_test_sources} DEPENDS features_fixture zeplor_data ZEPLOR_U)
