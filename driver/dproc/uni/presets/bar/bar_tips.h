// The comment of the preset highlighted in the bar's open list, shown as a
// tooltip beside the list: a 100 ms timer on the page follows the
// highlighted item while the list is dropped.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/handles/handles.h"
#include "dproc/uni/presets/store/preset_list.h"

struct EasySetTipState {
  std::vector<std::pair<int, std::wstring>> nodes;  // combo index, the preset's comment
  HWND combo = nullptr;                             // while its list is dropped
  HWND page = nullptr;                              // owns the timer
  UINT_PTR timer = 0;
  WindowHandle tooltip;
  int index = -1;  // the item whose tip is shown
};

// Where the tip of item `index` goes: at the right edge of the open list
// (`listFound`) or of the combo, level with the item; shown only while the
// item is wholly in the list's view.
struct EASYSETTIPPLACE {
  POINT at;
  bool visible;
};
EASYSETTIPPLACE EasySetTipPlace(const RECT& list, bool listFound, const RECT& combo, int topIndex, int index,
                                int itemHeight);
// The comment shown for an item; null when it has none.
const WCHAR* EasySetTipText(const EasySetTipState& state, int index);

// Stops the tip and its timer and drops the nodes (the list is refilled or freed).
void FreeEasySetTipState(EasySetList* list);
// One node per entry, in the combo's order, after the combo was refilled.
void RebuildEasySetTips(EasySetList* list);
// CBN_DROPDOWN and CBN_CLOSEUP of the bar's combo on `page`.
void EasySetComboNotify(EasySetList* list, HWND page, HWND combo, WORD code);
