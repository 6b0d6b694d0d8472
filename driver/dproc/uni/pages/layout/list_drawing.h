// The owner-drawn items of the Layout page and of its Style Setting,
// Booklet Setting, Print Position and Binding Margin dialogs: each list item
// with its picture of the image library beside its text, the dialogs'
// pictures and previews. The pictures are chosen in list_pictures.h.
#pragma once

#include <windows.h>

// WM_MEASUREITEM: 32 pixels for the picture lists of the page (1025, 1031,
// 1046, 1286) and of Style Setting (1025, 1405, 1578); false for others.
bool MeasureLayoutListItem(MEASUREITEMSTRUCT* item);
// WM_DRAWITEM of the page's lists; false when `item` is none of them.
bool DrawLayoutPageItem(HWND page, const DRAWITEMSTRUCT* item);
bool DrawStyleSettingItem(HWND dialog, const DRAWITEMSTRUCT* item);
bool DrawBookletSettingItem(HWND dialog, const DRAWITEMSTRUCT* item);
bool DrawPrintPositionItem(HWND dialog, const DRAWITEMSTRUCT* item);
bool DrawBindingMarginItem(HWND dialog, const DRAWITEMSTRUCT* item);

using ListDrawFn = bool (*)(HWND window, const DRAWITEMSTRUCT* item);
// Answers WM_MEASUREITEM (which comes before WM_INITDIALOG) and WM_DRAWITEM
// of a page's or dialog's owner-drawn controls with `draw`; true when the
// message is answered, with DWLP_MSGRESULT set.
bool AnswerListDrawing(HWND window, UINT message, LPARAM lParam, ListDrawFn draw);
