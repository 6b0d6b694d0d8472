// The display texts of the Finish page: its controls and the keys of their
// texts in the device data file, filled at attach.
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty12[20];

void LoadFinishTexts(XQFHANDLE* file);
