// Display-text tables of the Basic page and its paper dialogs, filled from
// the model's data at attach and put into the page or dialog when it opens.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty1[];
extern DISPSTRTBL g_DispUserPaper[];
extern DISPSTRTBL g_DispMediaType[];
extern DISPSTRTBL g_DispMediaTypeAuto[];

struct DEVICEDATAREAD;
void LoadPaperPageTexts(const DEVICEDATAREAD& data);
