// The display texts of the Quality pages: their controls and the keys of
// their texts in the device data file, filled at attach; the page puts them
// into its controls when it opens (a row without a text leaves the
// template's).
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty6[20];

void LoadQualityPageTexts(XQFHANDLE* file);
