// The page context a page or dialog keeps in its user data.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// The context in DWLP_USER; without one, the library's empty context (its
// session the empty session), so callers never get null.
PAGECONTEXT* GetDlgContext(HWND window);
