// The owner drawing of a row of the management dialogs' report lists (the
// colour profiles of dialogs 126 and 2524, the overlay forms of 127 and
// 194): the row filled in the colour of its state (highlight or inactive
// caption while selected, window or button face otherwise, by whether the
// list is enabled), the 16 x 16 icon of an item the device holds (bitmaps
// 188 and 189 of the image library) at the left of column 0, and each
// column's text clipped to its column, a quarter of the dialog base unit in,
// centred on the font height; column 0's text starts 16 pixels in, past the
// icon's place.
#pragma once

#include <windows.h>

inline constexpr int kListRowIconBitmap = 188;
inline constexpr int kListRowIconMask = 189;
inline constexpr int kListRowHeight = 16;

// The whole row: background, the icon when `withIcon`, the texts of the
// first `columns` columns, and the focus rectangle (a row with the focus
// state while the list has the focus; for item id -1 only the focus
// rectangle is drawn).
void DrawListRow(const DRAWITEMSTRUCT* item, int columns, bool withIcon);

// The parts one by one.
void DrawListRowIcon(const DRAWITEMSTRUCT* item);
void DrawListColumnText(const DRAWITEMSTRUCT* item, int column);
inline void DrawListColumn0Text(const DRAWITEMSTRUCT* item) { DrawListColumnText(item, 0); }
inline void DrawListColumn1Text(const DRAWITEMSTRUCT* item) { DrawListColumnText(item, 1); }
inline void DrawListColumn2Text(const DRAWITEMSTRUCT* item) { DrawListColumnText(item, 2); }

// An item of the management dialogs' owner-drawn location lists (items
// kListRowHeight high): its text in the colours of the item's state, beside
// the unavailable icon while the rules mark its location.
void DrawLocationItem(const DRAWITEMSTRUCT* item);
