// Owner-drawn combo boxes of the pages and dialogs whose items carry their
// option row: the background in the colours of the item's state, the row's
// icon while the rules mark it unavailable, the item's text, and the focus
// rectangle.
#pragma once

#include <windows.h>

BOOL DrawOptionComboItem(const DRAWITEMSTRUCT* item);
// The items are as tall as the icon, or as a line of the combo's font when
// that is taller (large fonts).
void MeasureOptionComboItem(HWND dialog, MEASUREITEMSTRUCT* item);
