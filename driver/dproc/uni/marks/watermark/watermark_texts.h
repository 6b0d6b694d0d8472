// The display texts of the Watermarks/Forms page and of the watermark
// dialog: each table ties controls to the key of their text in the device
// data file; the attach fills the texts, the page or dialog puts them into
// its controls when it opens.
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty4[8];
extern DISPSTRTBL g_DispWatermark[28];

void LoadWatermarkTexts(XQFHANDLE* file);
