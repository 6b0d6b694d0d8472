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

struct CUSTOMPAPERENTRY;

// The custom paper dialog names the paper it works on (null for none): the
// entry whose width and length a rules' pass started in the dialog binds.
// It is kept on the dialog's window, so a pass never reads the paper of
// another dialog, and the list's item data (row numbers) is never taken
// for an entry.
void SetSelPerPageItem(HWND dialog, CUSTOMPAPERENTRY* entry);
// That paper; null when the window names none.
CUSTOMPAPERENTRY* GetSelPerPageItem(HWND dialog);
