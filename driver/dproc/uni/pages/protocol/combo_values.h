// Combo boxes whose items carry a pointer to their option row as item data
// (the constraint rules find the option of an item by it): fill from an
// option table, select by the row's value, read the selected value.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/features/option_item.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// The value of the option row behind item `index`; 0 for an item without one.
LPARAM ItemValue(const DlgView& view, int id, int index);
// Selects the first item whose row has `value`; none (kNoItem) when no item
// has it. Answers the index.
int SelectByValue(DlgView& view, int id, LPARAM value);
// True with the selected item's row value in *value; false when none is selected.
bool SelectedValue(const DlgView& view, int id, LPARAM* value);
// The text of the item whose row has `value`, empty when none.
std::wstring TextOfValue(const DlgView& view, int id, LPARAM value);

struct ListItem {
  std::wstring text;
  LPARAM data;
};
// Puts `items` in list `id` in their order. A list that holds them already
// is left as it is, its selection too: refilling it would repaint it and
// lose the selection for nothing each time its page is shown again.
void ReplaceItems(DlgView& view, int id, const std::vector<ListItem>& items);

// Puts one item per row of a table of option rows (`Row` begins with an
// OPTIONITEM head and has a display name), up to the row with an empty
// keyword; rows without a name show their keyword, or with `namedOnly` are
// left out (a list whose rows the model offers by naming them, as the stamp
// colours a monochrome model names only black of).
template <typename Row>
void FillFromRows(DlgView& view, int id, const Row* rows, bool namedOnly = false) {
  std::vector<ListItem> items;
  for (const Row* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    std::wstring text(row->name, wcsnlen(row->name, sizeof(row->name) / sizeof(WCHAR)));
    if (text.empty() && namedOnly) continue;
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    items.push_back({std::move(text), reinterpret_cast<LPARAM>(&row->head)});
  }
  ReplaceItems(view, id, items);
}
