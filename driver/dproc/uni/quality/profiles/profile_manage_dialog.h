// The Colour Profile Management dialogs as windows: template 126 (the
// device's profiles beside the user's lists) and 2524 (the user's lists
// only), opened over the Color Setting dialog on its session. OK keeps the
// edited lists in the session and in the user's stored lists; Cancel keeps
// nothing.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/quality/profiles/profile_manager.h"

inline constexpr WORD kProfileManageTemplate = 126;
inline constexpr WORD kDriverProfileManageTemplate = 2524;

INT_PTR CALLBACK ProfileManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DriverProfileManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The manager of an open management dialog window; null for any other window.
const ProfileManager* OpenProfileManager(HWND dialog);

// The set-up of the dialog from the model and the session: the lists shown
// (126: three unless the colour setting type is 2 or 5; 2524: two), the
// locations, the location of a new entry, the texts and the permission.
ProfileManagerSetup ProfileManagerSetupFor(WORD templateId, PAGECONTEXT* context);
