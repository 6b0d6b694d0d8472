// The Custom Paper Setting dialog's display texts, filled from the model's
// data at attach.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispCustomPaper[];

struct DEVICEDATAREAD;
void LoadCustomPaperTexts(const DEVICEDATAREAD& data);
