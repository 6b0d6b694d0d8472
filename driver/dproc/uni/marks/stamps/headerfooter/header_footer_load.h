// Loading the device's header and footer presets over a device session, the
// pages' own load (ConnectAndLoadHeaderFooter), which asks the device at the
// opening of the page that shows the presets, without a prompt, and the
// Header / Footer Detail dialog's, which asks at each of its openings.
#pragma once

#include <windows.h>

#include "common/devaccess/dxlk_exports.h"
#include "common/session/ui_session.h"

// Asks the device of `session` for its presets: the process's slots and the
// preset list take the answer. False (both load flags cleared, the presets
// as they were) when the device refuses or the answer is unusable.
BOOL LoadDeviceHeaderFooter(DXLKSESSION* session);

// The device's presets read when page `page` opens (once per session, a
// failed read asked again at a later activation of the page; only for the
// page that shows them), without a prompt. True when the presets are loaded.
BOOL ConnectAndLoadHeaderFooter(HWND page, PAGECONTEXT* context);

// The device's presets read again for the Header / Footer Detail dialog at
// each of its openings, over the dialog's window (a refused log-in is told
// there). True when they are loaded; false when the printer has no device
// address, the device cannot be reached, the log-in or the question is
// refused.
BOOL ReconnectAndLoadHeaderFooter(HWND dialog, PAGECONTEXT* context);
