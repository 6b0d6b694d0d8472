#include "dproc/uni/pages/protocol/combo_values.h"

int SelectByValue(DlgView& view, int id, LPARAM value) {
  const int count = view.ItemCount(id);
  for (int i = 0; i < count; ++i) {
    if (view.ItemData(id, i) == value) {
      view.SetSel(id, i);
      return i;
    }
  }
  view.SetSel(id, kNoItem);
  return kNoItem;
}

bool SelectedValue(const DlgView& view, int id, LPARAM* value) {
  const int sel = view.GetSel(id);
  if (sel == kNoItem || sel >= view.ItemCount(id)) return false;
  *value = view.ItemData(id, sel);
  return true;
}

std::wstring TextOfValue(const DlgView& view, int id, LPARAM value) {
  const int count = view.ItemCount(id);
  for (int i = 0; i < count; ++i) {
    if (view.ItemData(id, i) == value) return view.ItemText(id, i);
  }
  return {};
}
