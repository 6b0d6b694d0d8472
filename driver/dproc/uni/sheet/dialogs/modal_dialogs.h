// The modal dialogs of the library: every sub-dialog runs through
// MyDialogBox (the device library binds it too), the Color Setting dialog's
// template chosen from the model and the session, and the fax cover sheet
// the driver does not have.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Template of the Color Setting dialog by the model's "Dlg_ColorSetting"
// and whether the session is the empty one.
WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession);

// The dialog procedure of the Color Setting dialog, set by the quality area;
// without one, a procedure that closes on OK and Cancel.
void SetColorSettingDlgProc(DLGPROC procedure);
INT_PTR PopupColorSettingDlg(HWND parent, PAGECONTEXT* context);
