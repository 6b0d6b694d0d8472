# The user's colour profile lists: the stored lists read back from damaged
# values and written so that a failed write keeps the old list, the device's
# answers taken apart, the display names, how a choice is kept in the
# settings record, and the management dialogs driven headless.
file(GLOB profiles_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_profiles
  SOURCES ${profiles_test_sources}
  LIBS zeplor_u_core
  DEPENDS zeplor_data ZEPLOR_R ZEPLOR_S)
target_include_directories(test_profiles PRIVATE ${CMAKE_SOURCE_DIR}/tests)
