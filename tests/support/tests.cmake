# Helpers that several test programs compile in (tests/support/...); this
# folder has no test program of its own.

# The system's program for web addresses as the tests that open one play it.
add_executable(web_launcher ${CMAKE_CURRENT_LIST_DIR}/web_launcher.cpp)
target_link_options(web_launcher PRIVATE -municode)
