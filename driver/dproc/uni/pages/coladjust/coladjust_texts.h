// The display texts of the colour-adjust view: one table for its host and
// one for each page, all read from the model's "Dlg_ColorAdjust" section at
// attach (a model without it keeps the templates' texts and the pages'
// titles compiled into their first rows). A page's first row is its caption,
// which a host shows as the page's tab.
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispColAdjView[6];
extern DISPSTRTBL g_DispColAdjMatch[6];
extern DISPSTRTBL g_DispColAdjBalance[6];
extern DISPSTRTBL g_DispColAdjOthers[5];
extern DISPSTRTBL g_DispColAdjEach[4];
extern DISPSTRTBL g_DispColAdjProfile[7];

void LoadColAdjViewTexts(XQFHANDLE* file);
