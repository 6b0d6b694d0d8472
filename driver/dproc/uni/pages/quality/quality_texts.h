// The display texts of the Quality pages: their controls and the keys of
// their texts in the device data file, filled at attach; the page puts them
// into its controls when it opens (a row without a text leaves the
// template's).
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispProperty6[20];
// The ICM Setting, Font Setting and Color Adjustment dialogs'; the Font
// Setting table's row of id -1 holds the text of the printer font "not
// used" (kFontNotUsedRow).
extern DISPSTRTBL g_DispDlgIcm[11];
extern DISPSTRTBL g_DispDlgFontSetting[11];
extern DISPSTRTBL g_DispDlgColorAdjustT1[5];
inline constexpr int kFontNotUsedRow = 9;

// The Color Adjustment dialog's texts only with `colourAdjust` (a model
// that has the dialog).
void LoadQualityPageTexts(XQFHANDLE* file, bool colourAdjust);
