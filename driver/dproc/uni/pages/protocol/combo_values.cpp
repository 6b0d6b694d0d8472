/*
 * Reads and sets combo boxes through their item data, taken as a pointer to the option row behind
 * an item. The searches run from the top of the list and test the data for null before comparing,
 * because ItemValue gives 0 for an item without a row and a search for value 0 would otherwise
 * stop there.
 */
#include "dproc/uni/pages/protocol/combo_values.h"

LPARAM ItemValue(const DlgView& view, int id, int index) {
  const auto* row = reinterpret_cast<const OPTIONITEM*>(view.ItemData(id, index));
  return row != nullptr ? row->value : 0;
}

int SelectByValue(DlgView& view, int id, LPARAM value) {
  const int count = view.ItemCount(id);
  for (int i = 0; i < count; ++i) {
    if (view.ItemData(id, i) != 0 && ItemValue(view, id, i) == value) {
      view.SetSel(id, i);
      return i;
    }
  }
  view.SetSel(id, kNoItem);
  return kNoItem;
}

bool SelectedValue(const DlgView& view, int id, LPARAM* value) {
  const int sel = view.GetSel(id);
  if (sel == kNoItem || sel >= view.ItemCount(id) || view.ItemData(id, sel) == 0) return false;
  *value = ItemValue(view, id, sel);
  return true;
}

std::wstring TextOfValue(const DlgView& view, int id, LPARAM value) {
  const int count = view.ItemCount(id);
  for (int i = 0; i < count; ++i) {
    if (view.ItemData(id, i) != 0 && ItemValue(view, id, i) == value) return view.ItemText(id, i);
  }
  return {};
}

void ReplaceItems(DlgView& view, int id, const std::vector<ListItem>& items) {
  bool same = view.ItemCount(id) == static_cast<int>(items.size());
  // The first differing row pointer or text ends the comparison, and then the whole list is
  // refilled.
  for (int i = 0; same && i < static_cast<int>(items.size()); ++i) {
    same = view.ItemData(id, i) == items[i].data && view.ItemText(id, i) == items[i].text;
  }
  if (same) return;
  view.ClearItems(id);
  for (const ListItem& item : items) view.AddItem(id, item.text, item.data);
}
