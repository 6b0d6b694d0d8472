/*
 * Fills the reason texts of stop icons and combo items from tool-tip message rows. A pass clears
 * first, then sets the shown flags, then adds rule reasons, which hidden icons do not take, and
 * draws last. The listed tip rows run parallel to the icon table by index and are cleared together
 * with the reasons; a stale list would turn away rows that the emptied text no longer holds.
 */
#include "dproc/uni/sheet/hints/stop_icon_tips.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// The rule rows listed at each icon row in this pass, by table index.
std::vector<int32_t> g_listed[kStopIconRows + 1];

void AppendRowText(WCHAR* buffer, size_t capacity, int row) {
  AppendHintLine(buffer, capacity, MessageRow(MsgBlock::ToolTip, row).c_str());
}

}  // namespace

void ClearStopIconsForPass(const PageControls& controls) {
  STOPICONINFO* table = StopIconTable();
  for (int i = 0; table[i].id != 0; ++i) {
    if (controls.Find(table[i].id) == nullptr) continue;
    ResetStopIconReason(table[i]);
    g_listed[i].clear();
  }
}

void ClearStopIconsForPass() {
  ResetStopIconReasons();
  for (auto& rows : g_listed) rows.clear();
}

void SetStopIconShown(int iconId, bool shown) {
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    // No stop at the first match, as an id can have two rows.
    if (row->id == iconId) row->shown = shown ? 1 : 0;
  }
}

bool IsStopIconShown(int iconId) { return IsStopIconHidden(iconId) == 0; }

void ShowOwnStopIcon(int iconId, bool shown, int tipRow) {
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id != iconId) continue;
    row->shown = shown ? 1 : 0;
    // Clearing the flag with the text lets a later reason get its heading again.
    row->flags = 0;
    row->reason[0] = L'\0';
    if (shown) AppendIconReason(*row, tipRow, false);
  }
}

void AppendIconReason(STOPICONINFO& icon, int tipRow, bool heading) {
  if (heading && (icon.flags & kStopIconHeadingAdded) == 0) {
    AppendRowText(icon.reason, kStopReasonChars, 1);
    // The heading ends with a line-break marker; the next line's join is the break.
    const size_t length = wcslen(icon.reason);
    if (length >= 2 && icon.reason[length - 2] == L'\\' && icon.reason[length - 1] == L'n') {
      // A heading of 12 characters ending in the marker is cut to 10; kept, the marker would show
      // as a second break.
      icon.reason[length - 2] = L'\0';
    }
    icon.flags |= kStopIconHeadingAdded;
  }
  AppendRowText(icon.reason, kStopReasonChars, tipRow);
}

void AppendIconReasonNaming(STOPICONINFO& icon, int tipRow, const std::wstring& name) {
  std::wstring text = MessageRow(MsgBlock::ToolTip, tipRow);
  // The name goes in as plain text at the first marker, so a percent sign in it has no effect.
  if (const size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, name);
  AppendHintLine(icon.reason, kStopReasonChars, text.c_str());
}

void AppendRuleStopIconReason(int iconId, int tipRow) {
  STOPICONINFO* table = StopIconTable();
  for (int i = 0; table[i].id != 0; ++i) {
    STOPICONINFO& icon = table[i];
    if (icon.id != iconId || icon.shown == 0) continue;
    std::vector<int32_t>& rows = g_listed[i];
    // A repeated row is skipped, and so is a 21st different one.
    if (std::find(rows.begin(), rows.end(), tipRow) != rows.end() ||
        rows.size() >= static_cast<size_t>(kStopIconMaxRows)) {
      continue;
    }
    AppendIconReason(icon, tipRow, true);
    rows.push_back(tipRow);
  }
}

void AddItemReasonRow(int controlId, int optionValue, int tipRow) {
  if (ITEMREASON* node = GetItemReason(controlId, optionValue)) {
    // Nothing is checked for repeats here: the same row added twice gives two lines.
    AppendRowText(node->text, kItemReasonChars, tipRow);
  }
}

void DrawPageStopIcons(const PageControls& controls) {
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (HWND control = controls.Find(row->id)) DrawStopIconRow(*row, control, nullptr);
  }
  // Follows the drawing because each tool takes its control's client area, which drawing may
  // resize.
  SetStopIconToolTips(controls);
}
