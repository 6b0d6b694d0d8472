// What every document page draws and keeps the same way: its tooltip
// window (the sheet's, or one per page kind; also lent to the sub-dialogs
// that name it),
// the stop-icon windows made when the page opens, and the owner-drawn
// controls all pages share: the hint icon, the stop icons, the summary
// panel and the preview.
#pragma once

#include <windows.h>

// The tooltip window of the page kind `pageId`; null before the page opened.
HWND PageTooltip(int pageId);
// Creates the tooltip window of the page or dialog kind `kind` over
// `owner`, destroying the last one of that kind.
HWND CreateKindTooltip(int kind, HWND owner);
// At the page's initialisation: the stop icons' tooltip windows, the page's
// tooltip window and where each stop icon of the template sits. The page's
// window is `sheetTooltip` when given (the sheet's, serving all its pages),
// else one of its own (the last one its kind made is destroyed).
void CreatePageTooltips(int pageId, HWND page, HWND sheetTooltip = nullptr);
// WM_DRAWITEM of the shared controls; false when `item` is none of them.
bool DrawCommonPageItem(int pageId, HWND page, const DRAWITEMSTRUCT* item);
// True for a control of the stop-icon table.
bool IsStopIconControl(int controlId);
