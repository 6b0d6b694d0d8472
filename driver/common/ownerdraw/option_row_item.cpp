#include "common/ownerdraw/option_row_item.h"

#include <vector>

#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"

std::wstring OwnerComboItemText(HWND combo, UINT index) {
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (length <= 0) return {};
  std::vector<WCHAR> text(static_cast<size_t>(length) + 1);
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

int OptionRowIcon(const OPTIONITEM* row, bool constrained) {
  return row != nullptr && constrained ? row->iconId : 0;
}

BOOL DrawOptionRowItem(const DRAWITEMSTRUCT* item, int iconId) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return FALSE;
  const bool focusOnly = item->itemAction == ODA_FOCUS;
  const bool noItem = item->itemID == static_cast<UINT>(-1);
  if (!noItem && !focusOnly) {
    FillOwnerItemBackground(item);
    DrawItemIconText(item, iconId, OwnerComboItemText(item->hwndItem, item->itemID).c_str());
  }
  // An empty combo's field (no item) shows the focus rectangle only while
  // the combo has the focus: a dialog of empty combos draws no other.
  const bool hasFocus = (item->itemState & ODS_FOCUS) != 0;
  const bool focused = hasFocus && GetFocus() == item->hwndItem;
  if (focusOnly || (noItem && hasFocus) || focused) DrawOwnerFocusRect(item);
  return TRUE;
}

BOOL DrawOwnMarkOptionItem(const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return FALSE;
  // Only an item that is drawn has a row to read.
  const bool drawn = item->itemID != static_cast<UINT>(-1) && item->itemAction != ODA_FOCUS;
  const bool hasRow = drawn && item->itemData != 0 && item->itemData != static_cast<ULONG_PTR>(CB_ERR);
  const auto* row = hasRow ? reinterpret_cast<const OPTIONITEM*>(item->itemData) : nullptr;
  return DrawOptionRowItem(item, OptionRowIcon(row, row != nullptr && row->constrained != 0));
}
