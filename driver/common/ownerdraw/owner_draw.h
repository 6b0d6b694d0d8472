// Small display helpers shared by the pages and the device library's
// dialogs: owner-drawn list items and text limits of number fields.
#pragma once

#include <windows.h>

// The length in characters of the longer of `a` and `b` written in decimal,
// a minus sign counted (2 for -9 and 9).
int GetMaxDigitCount(int a, int b);

// The bitmap's width in the low and its height in the high 32 bits; 0 when
// the bitmap's description cannot be had.
ULONGLONG GetBitmapSize(HBITMAP bitmap);

// The height of an item of the owner-drawn option combos (room for the
// 16-pixel warning icon beside a choice).
inline constexpr int kOptionComboItemHeight = 16;

// The focus rectangle of an owner-drawn item.
void DrawOwnerFocusRect(const DRAWITEMSTRUCT* item);

// Fills an owner-drawn item's rectangle with the system colour of its state:
// selected COLOR_HIGHLIGHT (COLOR_INACTIVECAPTION when also disabled, except
// in a list box), otherwise COLOR_WINDOW (COLOR_BTNFACE when disabled, except
// in a list box).
void FillOwnerItemBackground(const DRAWITEMSTRUCT* item);
// The system colour that FillOwnerItemBackground uses for the item.
int OwnerItemBackgroundColor(const DRAWITEMSTRUCT* item);
