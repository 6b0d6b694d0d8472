// Owner-drawn combo boxes of the pages and dialogs whose items carry their
// option row: the background in the colours of the item's state, the row's
// icon while the rules mark it unavailable on the item's sheet, the item's
// text, and the focus rectangle (common/ownerdraw/option_row_item.h draws
// them).
#pragma once

#include <windows.h>

// `marked`: the row's icon beside it whatever the rules say (a mark of the
// page's own, as the resolutions that cannot print the watermark).
BOOL DrawOptionComboItem(const DRAWITEMSTRUCT* item, bool marked = false);
// The same frame round a picture: frame `frame` of the 32 x 32 strip
// `image` (with `mask`) and, when given, an overlay pair over it, then the
// item's text. A frame below 0 draws the text alone.
BOOL DrawPictureComboItem(const DRAWITEMSTRUCT* item, int image, int mask, int frame, int overlayImage = 0,
                          int overlayMask = 0);
// The 16 x 16 swatch bitmap (mask kSwatchMask) of a stamp colour value:
// 1 black, 2 red, 3 green, 4 blue, 5 yellow, 6 magenta, 7 cyan; 0 for
// another value.
inline constexpr int kSwatchMask = 1063;
inline constexpr int kBlackSwatch = 1068;
int ColourSwatchBitmap(LPARAM value);
// A colour list item whose data is its option row: the row's icon while the
// rules mark it unavailable (with `unavailableIcon`), else the swatch of
// its value (`otherSwatch` for a value without one; 0: the text alone).
BOOL DrawColourSwatchItem(const DRAWITEMSTRUCT* item, bool unavailableIcon, int otherSwatch = 0);
// The items are as tall as the icon, or as a line of the combo's font when
// that is taller (large fonts).
void MeasureOptionComboItem(HWND dialog, MEASUREITEMSTRUCT* item);

using ItemMeasureFn = bool (*)(HWND window, MEASUREITEMSTRUCT* item);
using ItemDrawFn = bool (*)(HWND window, const DRAWITEMSTRUCT* item);
// Answers WM_MEASUREITEM with `measure` and WM_DRAWITEM with `draw` (each
// false for a control it does not draw); true when answered, with
// DWLP_MSGRESULT set.
bool AnswerOwnerItems(HWND window, UINT message, LPARAM lParam, ItemMeasureFn measure, ItemDrawFn draw);

using ListMeasureFn = bool (*)(MEASUREITEMSTRUCT* item);
// Gives the owner-drawn combo boxes of `window` that `measure` knows their
// heights again, selection field and items, after the window is made (a
// combo asks before the window's procedure may answer).
void FitPictureLists(HWND window, ListMeasureFn measure);

// Makes a list box as tall as a whole number of its rows (at least one), so
// that no row shows cut at its bottom.
void FitListToWholeRows(HWND list);
