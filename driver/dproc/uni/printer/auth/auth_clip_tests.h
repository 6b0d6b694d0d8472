// The clip test of the two authentication dialogs: each measures its own
// list of controls with the kind each is drawn as, between its banners.
#pragma once

#include <windows.h>

// When the user asks for the clip test (the keys held and the printer's
// "ClipTest" set), measures the dialog's controls and answers true.
bool ClipTestUserAuthenticDlg(HWND dialog, HANDLE printer);
bool ClipTestServerSettingDlg(HWND dialog, HANDLE printer);
