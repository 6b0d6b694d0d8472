// The watermark lists of the page and of the watermark dialog: each item
// with the shared or personal mark (the upper or lower frame of the strip
// 482 with its mask 483) beside its name.
#pragma once

#include <windows.h>

inline constexpr int kWatermarkItemHeight = 18;

// `shared` picks the frame; the item's text is the list's.
void DrawWatermarkListItem(HWND window, const DRAWITEMSTRUCT* item, bool shared);
