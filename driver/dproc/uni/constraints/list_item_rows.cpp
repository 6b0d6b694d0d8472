/*
 * Resolves a list item's data to one of a feature's options by comparing it with known row
 * addresses or, for lists named in kDialogListRows, by matching values. ListItemOption tries the
 * feature's own rows first, then the entries for the control, going through DialogRow and
 * OptionOfValue. Lookups change nothing, and unmatched data gives null.
 */
#include "dproc/uni/constraints/list_item_rows.h"

#include "dproc/uni/constraints/feature_table.h"

namespace {

// The option of `options` whose value is `value`; null when none.
OPTIONITEM* OptionOfValue(OPTIONITEM* options, LPARAM value) {
  const int n = CountRowOptions(options);
  for (int i = 0; i < n; ++i) {
    OPTIONITEM* o = RowOption(options, i);
    if (o->value == value) return o;
  }
  return nullptr;
}

// The row of the dialog's table `rows` that `itemData` points at; null when
// it points at none of them.
const OPTIONITEM* DialogRow(const OPTIONITEM* rows, LPARAM itemData) {
  // The cast only suits RowOption's signature; the rows are not written.
  auto* table = const_cast<OPTIONITEM*>(rows);
  const int n = CountRowOptions(table);
  for (int i = 0; i < n; ++i) {
    const OPTIONITEM* row = RowOption(table, i);
    if (reinterpret_cast<LPARAM>(row) == itemData) return row;
  }
  return nullptr;
}

}  // namespace

OPTIONITEM* ListItemOption(OPTIONITEM* options, int32_t controlId, LPARAM itemData) {
  const int n = CountRowOptions(options);
  for (int i = 0; i < n; ++i) {
    OPTIONITEM* o = RowOption(options, i);
    if (reinterpret_cast<LPARAM>(o) == itemData) return o;
  }
  if (n == 0) return nullptr;
  for (const DIALOGLISTROWS* list = kDialogListRows; list->controlId != 0; ++list) {
    if (list->controlId != controlId) continue;
    if (list->options != nullptr && list->options != options) continue;
    if (list->rows == nullptr) return OptionOfValue(options, itemData);
    const OPTIONITEM* row = DialogRow(list->rows, itemData);
    // A row that is not found or not accepted ends only this entry, so a later entry for the same
    // control can still claim the item.
    if (row != nullptr && (list->rowFits == nullptr || list->rowFits(row))) return OptionOfValue(options, row->value);
  }
  return nullptr;
}

bool ListHoldsValues(int32_t controlId) {
  for (const DIALOGLISTROWS* list = kDialogListRows; list->controlId != 0; ++list) {
    if (list->controlId == controlId && list->rows == nullptr) return true;
  }
  return false;
}
