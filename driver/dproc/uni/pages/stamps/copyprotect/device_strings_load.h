// The Copy Protect dialog's look at the device when it opens: the strings
// registered in the device put into the string list.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Asks the device for its registered copy-protect strings and merges them
// into the working string list (reset from the attach's list first). Without
// a device session the list keeps its state; a refused or damaged answer
// leaves the list reset, with the reason in the trace.
void LoadDeviceStrings(HWND owner, PAGECONTEXT* context);
