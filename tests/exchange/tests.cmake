# The settings text, its codecs and the settings export and import. The
# codec is compiled in from the exchange area's sources; the exports are
# reached through ZEPLOR_U.DLL as the rendering plug-in loads it, on printers
# the tests make in Wine's spooler.
file(GLOB exchange_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set(exchange_uni_dir ${CMAKE_SOURCE_DIR}/driver/dproc/uni)
file(GLOB exchange_codec_sources CONFIGURE_DEPENDS ${exchange_uni_dir}/presets/exchange/codec/*.cpp
     ${exchange_uni_dir}/presets/exchange/text/*.cpp)
zeplor_test(test_exchange
  SOURCES ${exchange_test_sources}
          ${exchange_codec_sources}
          ${exchange_uni_dir}/pages/perpage/per_page_list_default.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/test_printers.cpp
  DEPENDS zeplor_data ZEPLOR_U ZEPLOR_R ZEPLOR_S)
target_include_directories(test_exchange PRIVATE ${CMAKE_SOURCE_DIR}/tests ${exchange_uni_dir})
