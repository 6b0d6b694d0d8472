# The contract lists against the built libraries: ZEPLOR_D exports exactly
# its lists, at their ordinals, and its .def file names the same; ZEPLOR_U
# exports exactly its list, its .def file names the same, and the stand-in
# ZEPLOR_U exports only names of the contract.
file(GLOB contracts_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_contracts SOURCES ${contracts_test_sources} DEPENDS ZEPLOR_U ZEPLOR_D zeplor_u_prompts_with)
target_compile_definitions(test_contracts PRIVATE ZEPLOR_U_DEF_FILE="${ZEPLOR_U_DEF}" ZEPLOR_D_DEF_FILE="${ZEPLOR_D_DEF}")
