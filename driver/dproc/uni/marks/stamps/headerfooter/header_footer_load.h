// Loading the device's header and footer presets over a device session, and
// the pages' own load (ConnectAndLoadHeaderFooter), which asks the device
// once per session, without a prompt, and only for the windows that show the
// presets.
#pragma once

#include <windows.h>

#include "common/devaccess/dxlk_exports.h"
#include "common/session/ui_session.h"

// Asks the device of `session` for its presets: the process's slots and the
// preset list take the answer. False (both load flags cleared, the presets
// as they were) when the device refuses or the answer is unusable.
BOOL LoadDeviceHeaderFooter(DXLKSESSION* session);

// The device's presets read when page `page` opens (once per session; only
// for the windows that show them). True when the presets are loaded.
BOOL ConnectAndLoadHeaderFooter(HWND page, PAGECONTEXT* context);
