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

// The value of the row of the dialog's table `rows` that `itemData` points
// at: false when it points at none of them.
bool DialogRowValue(const OPTIONITEM* rows, LPARAM itemData, int32_t* value) {
  auto* table = const_cast<OPTIONITEM*>(rows);
  const int n = CountRowOptions(table);
  for (int i = 0; i < n; ++i) {
    const OPTIONITEM* row = RowOption(table, i);
    if (reinterpret_cast<LPARAM>(row) != itemData) continue;
    *value = row->value;
    return true;
  }
  return false;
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
    if (list->rows == nullptr) return OptionOfValue(options, itemData);
    int32_t value = 0;
    if (DialogRowValue(list->rows, itemData, &value)) return OptionOfValue(options, value);
  }
  return nullptr;
}

bool ListHoldsValues(int32_t controlId) {
  for (const DIALOGLISTROWS* list = kDialogListRows; list->controlId != 0; ++list) {
    if (list->controlId == controlId && list->rows == nullptr) return true;
  }
  return false;
}
