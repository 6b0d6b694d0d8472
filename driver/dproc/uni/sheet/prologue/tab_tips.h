// Tooltips on the tabs of the printing-preferences sheet: one tip per page
// tab, its lines from the device data file, made once per sheet by the
// first page that is initialised.
#pragma once

#include <windows.h>

#include "common/xqf/xqf_reader.h"

inline constexpr size_t kTabTipChars = 512;  // 511 characters and the terminator

struct TABTIPROW {
  char section[32];  // section whose item gives the tab caption
  char itemKey[32];
  WCHAR caption[48];
  char tipSection[32];  // section whose items make the tip
  WCHAR tip[kTabTipChars];
};

// The eight rows and the terminating row.
TABTIPROW* TabTipTable();
// Fills the captions and tips from the open device data file (attach).
void LoadPropSheetTabTips(XQFHANDLE* file);
// The tip of a tab caption (exact and case-sensitive), or null.
const WCHAR* FindTabTip(const WCHAR* caption);
void AddPropSheetTabTools(HWND tabControl);
void CreatePropSheetTabTips(HWND page);
// The tooltip window of the tabs of the sheet holding `page`; null before
// CreatePropSheetTabTips made it or when the page is in no sheet. The pages
// give their own tips to it too: one window serves the whole sheet.
HWND PropSheetTabTooltip(HWND page);
