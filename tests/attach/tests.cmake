# ZEPLOR_U loaded as a host loads it, from folders the tests lay out: the
# library, its resource libraries, a stand-in ZEPLOR_D and data files compiled
# from the model's sources plus the fixtures here.
set(attach_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
set(attach_layout_args)
if(EXISTS ${CMAKE_SOURCE_DIR}/data/layouts)
  set(attach_layout_args --layouts ${CMAKE_SOURCE_DIR}/data/layouts)
endif()
file(GLOB attach_model_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/ZEPLOR_D/*.xqs)
file(GLOB attach_fixture_sources CONFIGURE_DEPENDS ${attach_fixtures}/*/*.xqs)
set(attach_files ${ZEPLOR_OUT}/ATTACH_D.XQF ${ZEPLOR_OUT}/ATTACH__.XQF ${ZEPLOR_OUT}/ATTACH_M.XQF)
add_custom_command(
  OUTPUT ${attach_files}
  COMMAND xqfc --form xqf --out ${ZEPLOR_OUT}/ATTACH_D.XQF ${attach_layout_args}
          ${CMAKE_SOURCE_DIR}/data/ZEPLOR_D ${attach_fixtures}/device
  COMMAND xqfc --form xqf --out ${ZEPLOR_OUT}/ATTACH__.XQF ${attach_fixtures}/driver
  COMMAND xqfc --form macro --out ${ZEPLOR_OUT}/ATTACH_M.XQF ${attach_fixtures}/macro
  DEPENDS xqfc ${attach_model_sources} ${attach_fixture_sources}
  COMMENT "Compiling the attach fixtures"
  VERBATIM)
add_custom_target(attach_fixtures DEPENDS ${attach_files})
file(GLOB attach_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_attach SOURCES ${attach_test_sources}
            DEPENDS ZEPLOR_U ZEPLOR_R ZEPLOR_S zeplor_data zeplor_d_stub_full zeplor_d_stub_partial zeplor_o_stub_full
            zeplor_o_stub_partial attach_fixtures)
