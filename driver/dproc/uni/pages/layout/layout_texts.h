// The display texts of the Layout page and of its dialogs: each table ties controls to the key of their text in the device
// data file; the attach fills the texts, the page or dialog puts them into
// its controls when it opens (a row without a text leaves the template's).
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty2[18];
extern DISPSTRTBL g_DispSetNupStyle[6];
extern DISPSTRTBL g_DispSetBookletStyle[4];
extern DISPSTRTBL g_DispPrintPosition[6];
extern DISPSTRTBL g_DispSetBindShift[11];
extern DISPSTRTBL g_DispSetImgShiftPrn[11];

void LoadLayoutTexts(XQFHANDLE* file);
