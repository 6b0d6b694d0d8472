// The texts of the overlay form dialogs from the model's display tables: the
// form file dialog's part ("Dlg_CreateOvlForm"), Overlay Information
// ("Dlg_OverlayInfo", templates 119 and 195) and form management
// ("Dlg_ManageOvlForm", templates 127 and 194).
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispCreateOvlForm[2];
extern DISPSTRTBL g_DispOverlayInfo[13];
extern DISPSTRTBL g_DispManageOvlForm[13];

void LoadFormFileTexts(XQFHANDLE* file);

// The Overlay Information dialog the model shows: 119 with its dialog type
// "SoftOverlay", else 195.
int OverlayInfoDialogId(bool overlayDlgTypeOn);
