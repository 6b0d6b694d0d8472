/*
 * Follows the highlighted item of the bar's open combo and shows that preset's comment in a
 * tracking tooltip. Opening the list starts a timer on the page; each tick finds the session's
 * list again through the page window, reads the combo's selection and then moves, refills, hides
 * or destroys the tip. The state hangs on the list as `tips`: RebuildEasySetTips makes it, and
 * until then EasySetComboNotify does nothing. FreeEasySetTipState has to run while the list still
 * exists.
 */
#include "dproc/uni/presets/bar/bar_tips.h"

#include <commctrl.h>

#include <cwchar>

#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/bar/bar_logic.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

constexpr UINT kTipPeriodMs = 100;
constexpr int kTipMaxWidth = 1024;

void DestroyTip(EasySetTipState& state) { state.tooltip.reset(); }

// The tooltip control knows a tool by its hwnd and uId; uId stays 0 here, so `page` alone
// identifies it and must be the same in each message. TTF_ABSOLUTE puts the tip exactly at the
// tracked position. The V1 size is one that common controls before version 6 accept too.
TTTOOLINFOW ToolOf(const EasySetTipState& state, const WCHAR* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = state.page;
  tool.lpszText = const_cast<WCHAR*>(text);
  return tool;
}

void UpdateEasySetTip(EasySetTipState& state, UINT_PTR timer) {
  // KillTimer does not remove a WM_TIMER already queued, so a tick from an earlier opening can
  // still arrive; its id no longer matches.
  if (state.combo == nullptr || timer != state.timer) return;
  const int selected = static_cast<int>(SendMessageW(state.combo, CB_GETCURSEL, 0, 0));
  bool changed = false;
  if (selected != state.index) {
    state.index = selected;
    changed = true;
  }
  const WCHAR* text = EasySetTipText(state, state.index);
  if (state.index < 0 || text == nullptr) {
    DestroyTip(state);
    return;
  }
  // The combo's own drop-down list, never another program's.
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  RECT list{}, combo{};
  const bool listFound =
      GetComboBoxInfo(state.combo, &info) && info.hwndList != nullptr && GetWindowRect(info.hwndList, &list);
  GetWindowRect(state.combo, &combo);
  const int top = static_cast<int>(SendMessageW(state.combo, CB_GETTOPINDEX, 0, 0));
  const int height = static_cast<int>(SendMessageW(state.combo, CB_GETITEMHEIGHT, 0, 0));
  const EASYSETTIPPLACE place = EasySetTipPlace(list, listFound, combo, top, state.index, height);
  TTTOOLINFOW tool = ToolOf(state, text);
  if (!state.tooltip) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    state.tooltip.reset(CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, state.page, nullptr, UiLibrary().self, nullptr));
    if (!state.tooltip) return;
    SendMessageW(state.tooltip.get(), TTM_SETMAXTIPWIDTH, 0, kTipMaxWidth);
    SendMessageW(state.tooltip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(state.tooltip.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    // TTM_ADDTOOLW has just delivered the current text, so the update below is not needed.
    changed = false;
  }
  // The old tip is hidden before its text changes, and shown again only after it has been moved,
  // so the new comment does not appear beside the previous item.
  if (changed) {
    SendMessageW(state.tooltip.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(state.tooltip.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (place.visible) {
    SendMessageW(state.tooltip.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(place.at.x, place.at.y));
    SendMessageW(state.tooltip.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  } else {
    SendMessageW(state.tooltip.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  }
}

void CALLBACK EasySetTipTimerProc(HWND window, UINT, UINT_PTR timer, DWORD) {
  Barrier("EasySetTipTimerProc", [&] {
    EasySetList* list = SessionEasySets(GetDlgContext(window));
    if (list != nullptr && list->tips != nullptr) UpdateEasySetTip(*list->tips, timer);
  });
}

// The timer is killed before `page` and `timer` are cleared, since KillTimer needs both. The nodes
// stay for the next opening.
void StopTip(EasySetTipState& state) {
  DestroyTip(state);
  if (state.page != nullptr && state.timer != 0) KillTimer(state.page, state.timer);
  state.combo = nullptr;
  state.page = nullptr;
  state.timer = 0;
}

}  // namespace

EASYSETTIPPLACE EasySetTipPlace(const RECT& list, bool listFound, const RECT& combo, int topIndex, int index,
                                int itemHeight) {
  // Rows between the first visible item and this one, in pixels. With a list from y 200 to 296,
  // 16-pixel rows and top index 2, item 4 lies 32 down at y 232 and ends at 248, so it is visible;
  // item 8 would start at 296 and end at 312, so it is not. A failed top index (-1) counts as no
  // offset.
  const int above = (index > topIndex && topIndex >= 0 ? index - topIndex : 0) * itemHeight;
  const RECT& frame = listFound ? list : combo;
  EASYSETTIPPLACE place{{frame.right, (listFound ? list.top : combo.bottom) + above}, false};
  place.visible = index >= topIndex && frame.bottom >= place.at.y + itemHeight;
  return place;
}

const WCHAR* EasySetTipText(const EasySetTipState& state, int index) {
  for (const auto& node : state.nodes) {
    if (node.first == index) return node.second.empty() ? nullptr : node.second.c_str();
  }
  return nullptr;
}

void FreeEasySetTipState(EasySetList* list) {
  if (list == nullptr || list->tips == nullptr) return;
  StopTip(*list->tips);
  delete list->tips;
  list->tips = nullptr;
}

void RebuildEasySetTips(EasySetList* list) {
  if (list == nullptr) return;
  if (list->tips == nullptr) list->tips = new EasySetTipState;
  StopTip(*list->tips);
  list->tips->nodes.clear();
  list->tips->index = -1;
  int index = 0;
  // The nodes are numbered as the combo was filled, from 0. The untitled item gets no node and so
  // no tip. The bound of 256 also covers a comment without a terminator.
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next, ++index)
    list->tips->nodes.emplace_back(index, std::wstring(e->header.comment, wcsnlen(e->header.comment, 256)));
}

void EasySetComboNotify(EasySetList* list, HWND page, HWND combo, WORD code) {
  if (list == nullptr || list->tips == nullptr) return;
  EasySetTipState& state = *list->tips;
  if (code == CBN_DROPDOWN) {
    StopTip(state);
    state.index = -1;
    state.combo = combo;
    state.page = page;
    // The tick count gives a later opening a different id, by which UpdateEasySetTip tells stale
    // ticks apart.
    const UINT_PTR id = static_cast<UINT_PTR>(kBarCombo) + GetTickCount();
    // For a timer on a window, the id passed in is what the callback and KillTimer use; SetTimer's
    // result only tells success.
    state.timer = SetTimer(page, id, kTipPeriodMs, &EasySetTipTimerProc) != 0 ? id : 0;
  } else if (code == CBN_CLOSEUP) {
    StopTip(state);
  }
}
