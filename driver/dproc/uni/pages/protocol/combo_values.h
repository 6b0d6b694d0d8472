// Combo boxes whose items carry the value they stand for as item data: fill
// from an option table, select by value, read the selected value.
#pragma once

#include <windows.h>

#include <string>

#include "common/features/option_item.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Selects the first item whose data is `value`; none (kNoItem) when no item
// has it. Answers the index.
int SelectByValue(DlgView& view, int id, LPARAM value);
// True with the selected item's data in *value; false when none is selected.
bool SelectedValue(const DlgView& view, int id, LPARAM* value);
// The text of the item with data `value`, empty when none.
std::wstring TextOfValue(const DlgView& view, int id, LPARAM value);

// Adds one item per row of a table of option rows (`Row` begins with an
// OPTIONITEM head and has a display name), up to the row with an empty
// keyword; rows without a name show their keyword.
template <typename Row>
void FillFromRows(DlgView& view, int id, const Row* rows) {
  view.ClearItems(id);
  for (const Row* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    std::wstring text(row->name, wcsnlen(row->name, sizeof(row->name) / sizeof(WCHAR)));
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    view.AddItem(id, text, static_cast<LPARAM>(row->head.value));
  }
}
