# The network-address tests register the stand-in port monitor in the test
# prefix: it has to be built beside the test program. WinINet is linked for
# the cross-check of the URL parse against the system's.
file(GLOB netaddr_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_netaddr SOURCES ${netaddr_sources} LIBS wininet DEPENDS zeplor_portmon)
target_include_directories(test_netaddr PRIVATE ${CMAKE_SOURCE_DIR}/tests)
