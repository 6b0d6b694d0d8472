// The previews' services in the test program: the image library beside the
// program and the model's description, set by the tests that draw.
#include "views/test_view_services.h"

VIEWSERVICES& TestViewServices() {
  static VIEWSERVICES services{};
  return services;
}

const VIEWSERVICES& ViewServices() { return TestViewServices(); }
