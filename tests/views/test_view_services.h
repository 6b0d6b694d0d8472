#pragma once

#include "dproc/uni/sheet/views/view_services.h"

// What ViewServices() answers in the test program; tests fill it.
VIEWSERVICES& TestViewServices();
