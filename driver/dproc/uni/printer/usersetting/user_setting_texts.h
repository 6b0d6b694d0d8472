// The User Setting dialog's display texts, filled from the model's data at
// attach and put into the dialog when it opens, with its tooltip windows.
#pragma once

#include <windows.h>

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispUserSetting[];

struct DEVICEDATAREAD;
void LoadUserSettingTexts(const DEVICEDATAREAD& data);

// The opening dialog's texts (the common table, then its own), its stop-icon
// tool windows and the places of its stop icons; returns the dialog's own
// tooltip window, which the dialog owns.
HWND DressUserSettingWindow(HWND dialog);
