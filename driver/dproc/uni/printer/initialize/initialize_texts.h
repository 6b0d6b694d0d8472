// The display texts of the Initialize page and its three setting dialogs,
// filled from the model's data at attach.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispInitializePage[];
extern DISPSTRTBL g_DispAttestationSetting[];
extern DISPSTRTBL g_DispDepartmentSetting[];
extern DISPSTRTBL g_DispEmailSetting[];

struct DEVICEDATAREAD;
void LoadInitializeTexts(const DEVICEDATAREAD& data);
