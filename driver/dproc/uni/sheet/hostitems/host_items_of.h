// The host's option items of the document sheet behind a page, with what
// telling the host about a change needs.
#pragma once

#include <windows.h>
#include <compstui.h>

#include "common/host/oem_interfaces.h"
#include "common/session/ui_session.h"

struct HOSTITEMS {
  OPTITEM* items = nullptr;  // null for the empty session or a session without host items
  DWORD count = 0;
  IPrintOemDriverUI* driverUI = nullptr;
  POEMUIOBJ uiObject = nullptr;
};

HOSTITEMS HostItemsOf(PAGECONTEXT* context);
