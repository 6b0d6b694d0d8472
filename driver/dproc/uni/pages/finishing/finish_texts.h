// The display texts of the Finish page and of its dialogs: its controls and the keys of their
// texts in the device data file, filled at attach.
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty12[20];
extern DISPSTRTBL g_DispPerfectBinding[11];
extern DISPSTRTBL g_DispTabImageShift[6];

void LoadFinishTexts(XQFHANDLE* file);
