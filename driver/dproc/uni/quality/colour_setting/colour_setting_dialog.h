// The Color Setting dialog: opened from the Quality page and its launcher,
// its template chosen from the model's "Dlg_ColorSetting" type and whether
// the page context's session is the empty one. The device library's dialog
// hook runs its colour controls, OK, Cancel and Default; this procedure keeps
// help, "Manage Profiles..." and "Download Manager".
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

inline constexpr WORD kManageProfilesButton = 1528;
inline constexpr WORD kDownloadManagerButton = 1393;
// Sent to the dialog after the profile management dialog closed with OK:
// the hook fills its profile choices again from the new lists.
inline constexpr UINT kRefillProfilesMessage = WM_USER + 100;

// Template of the Color Setting dialog by the model's "Dlg_ColorSetting"
// and whether the session is the empty one.
WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession);

// Runs the Color Setting dialog modally over `owner` with `context` as its
// parameter; answers the dialog's end code (IDOK, IDCANCEL, -1 when it
// could not be shown). Each message goes to the combo tips, then to the
// device library's hook under the id of the template shown; what the hook
// leaves is handled by the dialog itself.
INT_PTR PopupColorSettingDlg(HWND owner, PAGECONTEXT* context);

// Control and help topic pairs of every Color Setting template, ended by 0, 0.
extern const DWORD kColorSettingHelpIds[];
