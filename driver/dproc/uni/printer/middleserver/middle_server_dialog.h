// The middle-server authentication dialog: built from the cached setting,
// run modally, and on OK the entries stored in the caller's OEMDEV and
// "ResetFlag" set. Opened before a job through Popup_MiddleServerAuthenticDlg
// and from the Basic page.
#pragma once

#include <windows.h>

#include "dproc/uni/model/features/disp_str_table.h"

struct OEMDEV;
struct DEVOPTION;

// 1 when the user confirmed with OK, 2 otherwise.
int ShowMiddleServerAuthDialog(HWND parent, OEMDEV* oem, DEVOPTION* devOption, HANDLE printer);

// The dialog's display texts ("Dlg_InterimAuthenticSetting"): caption, the
// "Public user" check box, OK and Cancel.
extern DISPSTRTBL g_DispInterimAuthentic[5];
inline constexpr char kDispInterimAuthenticSection[] = "Dlg_InterimAuthenticSetting";
