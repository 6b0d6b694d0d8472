// Display-text tables of the preset dialogs, filled from the model's data at
// attach and put into each dialog when it opens.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispSaveEasySet[];
extern DISPSTRTBL g_DispEditEasySet[];
extern DISPSTRTBL g_DispEasySetOpt[];

// The device data load's step of the preset dialogs.
struct DEVICEDATAREAD;
void LoadPresetDialogTexts(const DEVICEDATAREAD& data);
