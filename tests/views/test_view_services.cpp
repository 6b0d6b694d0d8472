// The previews' services in the test program: the tests fill them and put
// them in place of the library's.
#include "views/test_view_services.h"

VIEWSERVICES& TestViewServices() {
  static VIEWSERVICES services{};
  OverrideViewServices(&services);
  return services;
}
