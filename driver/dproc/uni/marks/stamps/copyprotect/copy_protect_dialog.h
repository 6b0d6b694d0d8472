// Copy protection's settings as the Watermarks/Forms page opens them: the
// model's copy-protect dialog type chooses the small string dialog (type 3)
// or the tabbed dialog with the print items and composite method pages.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Runs the copy-protect dialog of the model's type modally over `owner` with
// `context` as its parameter; answers IDOK, IDCANCEL, or -1 when it could
// not be shown.
INT_PTR PopupCopyProtectDlg(HWND owner, PAGECONTEXT* context);
