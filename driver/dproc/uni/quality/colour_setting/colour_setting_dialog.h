// The Color Setting dialog: opened from the Quality page and its launcher,
// its template chosen from the model's "Dlg_ColorSetting" type and whether
// the page context's session is the empty one.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Template of the Color Setting dialog by the model's "Dlg_ColorSetting"
// and whether the session is the empty one.
WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession);

// Runs the Color Setting dialog modally over `owner` with `context` as its
// parameter; answers the dialog's end code (IDOK, IDCANCEL, -1 when it
// could not be shown).
INT_PTR PopupColorSettingDlg(HWND owner, PAGECONTEXT* context);
