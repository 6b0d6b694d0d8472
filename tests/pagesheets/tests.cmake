# The pages the user-interface plug-in adds to the document and printer
# sheets, with a stand-in ZEPLOR_U whose page procedures record what they are
# handed (standin/zeplor_u_pages): titles from the model's data, the session
# record in each page, the page handles kept, the order of the pages, and
# pages whose procedure the library lacks.
file(GLOB pagesheets_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zeplor_test(test_pagesheets SOURCES ${pagesheets_tests} LIBS zeplor_host
            DEPENDS ZEPLOR_C ZEPLOR_S ZEPLOR_R zeplor_data zeplor_u_pages_with zeplor_u_pages_bare)
set_tests_properties(test_pagesheets PROPERTIES ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-pagesheets")
