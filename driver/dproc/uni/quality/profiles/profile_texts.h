// The texts of the Colour Profile Management dialogs (display table
// "Dlg_ManageProfile"): the caption, the controls' texts, and the tab and
// column texts the dialog sets itself.
#pragma once

#include <string>

#include "dproc/uni/model/features/disp_str_table.h"
#include "common/xqf/xqf_reader.h"

extern DISPSTRTBL g_DispDlgManageProfile[18];

void LoadProfileManagementTexts(XQFHANDLE* file);

// A text of the table by its key ("Prof_RGBColor", "Prof_FileNameList"...).
std::wstring ProfileManagementText(const char* key);
