// What the current selection of two list boxes stands for: the device
// option chosen in the printer's option list, and the entry of the custom
// paper list that its dialog remembers.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"

// 1 when the option selected in the device option list (item data: the
// option's row in `list`) is "DevUserAuthentication" or "DevAccountTrack",
// ignoring case; 0 without a selection or a match.
BOOL IsAuthDevOptionSel(HWND dialog, const DEVOPTITEM* list);
// The device options of user authentication and account tracking.
bool IsAuthOptionKeyword(const char* keyword);

// The custom paper dialog keeps the list row it works on (-1 for none), one
// value for the whole library.
void SetSelPerPageRow(int row);
// The item data of that row of the custom paper list; null when the list is
// missing, no row is kept, or the row is not in the list (a stale row from an
// earlier dialog).
void* GetSelPerPageItem(HWND dialog);
