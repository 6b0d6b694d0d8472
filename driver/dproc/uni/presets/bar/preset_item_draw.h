// Owner-drawn preset items: the bar's combo (item data the entry), the Edit
// Easy Set list (item data a row record whose first field is the entry) and
// the icon lists of the Save and Edit dialogs (item n shows icon n).
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/presets/store/preset_list.h"

// The image library's strips: the icons a user gives a preset (480 over
// mask 481) and the kind icons (482 over 483, row 0 shared, row 1 personal),
// 16 x 16 pixels a row.
inline constexpr int kPresetIconStrip = 480;
inline constexpr int kPresetIconMask = 481;
inline constexpr int kPresetKindStrip = 482;
inline constexpr int kPresetKindMask = 483;
inline constexpr int kPresetIconSide = 16;

// What item data means to DrawEasySetItem.
inline constexpr int kItemDataIsRow = 0;    // a record whose first field is the entry
inline constexpr int kItemDataIsEntry = 1;  // the entry itself

// Where an item's pictures and text go.
struct PRESETITEMLAYOUT {
  POINT kindIcon;    // x < 0: none
  POINT presetIcon;  // x < 0: none
  int textLeft;
};
// The layout of an item of `rect` with half a dialog base unit of margin:
// the kind icon first, the preset's icon 18 pixels on, the text 34 pixels
// on; in a combo's edit field the text follows what is drawn.
PRESETITEMLAYOUT PresetItemLayout(const RECT& rect, int margin, const EasySetEntry* entry, bool comboEdit);
// Where the text of an item of the bar's dropped list starts, from the
// item's left edge (the clip test measures the names there).
int PresetItemTextLeft();

// The entry an item's data names in the mode; null for the untitled item.
const EasySetEntry* EasySetOfItem(ULONG_PTR itemData, int mode);

// A preset's name as it fits `width` pixels in the context's font: whole, or
// cut with an ellipsis at its end, so a name too long for the closed combo
// shows that it goes on (the open list shows it whole).
std::wstring FittedPresetName(HDC dc, const std::wstring& name, int width);

// The bar's dropped list as wide as its longest name needs behind the icons
// (never narrower than the combo), so every name reads whole there.
void FitEasySetDropWidth(HWND combo);

void DrawEasySetItem(HWND window, const DRAWITEMSTRUCT* item, int mode);
void DrawEasySetIconItem(HWND window, const DRAWITEMSTRUCT* item);
// Owner-drawn preset lists are at least an icon and a pixel on each side
// tall.
void MeasureEasySetItem(MEASUREITEMSTRUCT* item);
