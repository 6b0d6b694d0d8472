// Display-text tables of the sign-in dialogs, filled from the model's data at
// attach and put into each dialog when it opens.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispAuthenticationSetting[];
extern DISPSTRTBL g_DispAuthenticationSVSetting[];

struct DEVICEDATAREAD;
void LoadAuthDialogTexts(const DEVICEDATAREAD& data);
