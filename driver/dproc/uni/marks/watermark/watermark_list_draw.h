// The watermark lists of the page and of the watermark dialog: each item
// with the shared or personal mark (the upper or lower frame of the strip
// 482 with its mask 483) beside its name.
#pragma once

#include <windows.h>

inline constexpr int kWatermarkItemHeight = 18;

// Where an item's name starts, from the item's left edge: behind the 16
// pixels of its mark, half a dialog base unit in, and as much again after it.
int WatermarkItemTextLeft();

// `shared` picks the frame; the item's text is the list's.
void DrawWatermarkListItem(HWND window, const DRAWITEMSTRUCT* item, bool shared);
