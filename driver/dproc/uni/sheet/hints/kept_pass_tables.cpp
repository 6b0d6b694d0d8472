/*
 * Copies the shared hint, stop-icon and item-reason tables into vectors and strings, and later
 * writes such a copy back over them. The copy owns its data, so freeing the reason list or
 * clearing icons leaves it intact. Hint rows are matched by position and icons by table index, so
 * both directions rely on the tables keeping their row order.
 */
#include "dproc/uni/sheet/hints/kept_pass_tables.h"

#include <algorithm>
#include <cwchar>

#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

namespace {

// Runs `use` on the locked rows of a hint page; nothing without a block.
template <class Use>
void WithRows(const HINTPAGEINFO& page, Use use) {
  if (page.rows == nullptr) return;
  if (auto* rows = static_cast<int32_t*>(GlobalLock(page.rows))) {
    // The pointer holds only until the unlock, so `use` has to copy and not keep it.
    use(rows);
    GlobalUnlock(page.rows);
  }
}

}  // namespace

KEPTPASSTABLES KeepPassTables(HWND page) {
  KEPTPASSTABLES kept;
  for (const HINTPAGEINFO* row = HintTable(); row->pageId != 0; ++row) {
    KEPTPASSTABLES::HINTROWS hint{row->hasHints, row->rowCount, {}};
    WithRows(*row, [&](const int32_t* rows) { hint.rows.assign(rows, rows + kHintRowsPerPage); });
    // Pushed even without a block, so that positions here stay in step with the hint table.
    kept.hints.push_back(std::move(hint));
  }
  const PageControls controls(page);
  const STOPICONINFO* icons = StopIconTable();
  for (int i = 0; icons[i].id != 0; ++i) {
    if (controls.Find(icons[i].id) == nullptr) continue;
    const STOPICONINFO& icon = icons[i];
    // The index is kept because an id does not name one row: 1120 has two.
    kept.icons.push_back({i, icon.id, icon.shown, icon.flags, std::wstring(icon.reason, wcsnlen(icon.reason, kStopReasonChars))});
  }
  kept.passFacts = CurrentPassFacts();
  kept.ohpInterleaveAllowed = IsOhpInterleaveAllowed();
  for (const ITEMREASON* node = FirstItemReason(); node != nullptr; node = node->next) {
    kept.reasons.push_back({node->controlId, node->value, std::wstring(node->text != nullptr ? node->text : L"")});
  }
  return kept;
}

bool PutBackPassTables(const KEPTPASSTABLES& kept) {
  FreeItemReasons();
  // The list makes its nodes at the head: the oldest goes in first.
  for (auto it = kept.reasons.rbegin(); it != kept.reasons.rend(); ++it) {
    // Kept reasons A, B, C go in as C, B, A, and the list reads A, B, C again.
    ITEMREASON* node = GetItemReason(it->controlId, it->value);
    if (node == nullptr) {
      FreeItemReasons();
      return false;
    }
    // At most 4096 characters, which leaves the last place of the node's buffer for the
    // terminator.
    const size_t length = std::min(it->text.size(), kItemReasonChars - 1);
    wmemcpy(node->text, it->text.c_str(), length);
    node->text[length] = L'\0';
  }
  size_t at = 0;
  for (HINTPAGEINFO* row = HintTable(); row->pageId != 0 && at < kept.hints.size(); ++row, ++at) {
    const KEPTPASSTABLES::HINTROWS& hint = kept.hints[at];
    row->hasHints = hint.hasHints;
    row->rowCount = hint.rowCount;
    // A page kept without a block has no rows to copy; only its flag and count are put back.
    if (hint.rows.size() != static_cast<size_t>(kHintRowsPerPage)) continue;
    WithRows(*row, [&](int32_t* rows) { std::copy(hint.rows.begin(), hint.rows.end(), rows); });
  }
  // Only what a pass writes, and only for the page's own icons as its pass
  // does: the icons' places and tooltip windows are the page's own.
  STOPICONINFO* icons = StopIconTable();
  for (const KEPTPASSTABLES::ICONROW& was : kept.icons) {
    STOPICONINFO& icon = icons[was.index];
    icon.shown = was.shown;
    icon.flags = was.flags;
    const size_t length = std::min(was.reason.size(), kStopReasonChars - 1);
    wmemcpy(icon.reason, was.reason.c_str(), length);
    icon.reason[length] = L'\0';
  }
  SetPassFacts(kept.passFacts);
  SetOhpInterleaveAllowed(kept.ohpInterleaveAllowed);
  return true;
}
