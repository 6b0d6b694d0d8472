// The texts of the form file dialog's part, from the model's display table
// "Dlg_CreateOvlForm".
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispCreateOvlForm[2];

void LoadFormFileTexts(XQFHANDLE* file);
