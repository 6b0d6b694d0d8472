// The display texts of the copy-protect dialogs and pages, the
// distribution number dialog and the numbering dialog: their controls and
// the keys of their texts in the device data file, filled at attach.
#pragma once

#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/features/disp_str_table.h"

// The tab host (caption and the titles of its two tabs) and its pages.
extern DISPSTRTBL g_DispDlgCopyProtect[4];
inline constexpr int kPrintItemsTitleRow = 1;
inline constexpr int kCompositeMethodTitleRow = 2;
extern DISPSTRTBL g_DispDlgCopyProtectItems[16];
extern DISPSTRTBL g_DispDlgCopyProtectMethod[15];
// The string dialog's table of the same section.
extern DISPSTRTBL g_DispDlgCopyProtectString[4];
extern DISPSTRTBL g_DispDlgPatternColour[9];
extern DISPSTRTBL g_DispDlgStampColour[6];
extern DISPSTRTBL g_DispDlgDistributionNumber[7];
// The range row's text is a format with the minimum and the maximum.
extern DISPSTRTBL g_DispDlgNumbering[8];
inline constexpr int kNumberingRangeRow = 4;

void LoadStampNumberTexts(const DEVICEDATAREAD& data);
