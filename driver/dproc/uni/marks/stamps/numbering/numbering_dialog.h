// The numbering dialog of the Watermarks/Forms page: type, pages, colour and
// start number of the running number the device prints.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Runs the dialog modally over `owner`; answers IDOK, IDCANCEL, or -1 when
// it could not be shown.
INT_PTR PopupNumberingDlg(HWND owner, PAGECONTEXT* context);
