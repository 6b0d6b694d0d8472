// Which option of a feature an item of the feature's list stands for.
// Most lists carry, as each item's data, a pointer to one of the feature's
// own option rows. Some dialogs fill a feature's list from a table of their
// own (their own keywords and texts for the feature's values) or with the
// plain option values; kDialogListRows names those lists. An item of such a
// list stands for the feature's option of the same value. A list bound to
// two features with the same values tells by its row which feature an item
// stands for: each of its entries serves one feature's option list and the
// rows that entry accepts. The combo tips,
// the unavailable mark and the pass (which selects the item of a value a
// rule sets) all look an item up through ListItemOption.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/features/option_item.h"

struct DIALOGLISTROWS {
  int32_t controlId;
  // The dialog's own table the items point into (rows of rows->rowSize
  // bytes, ended by an empty keyword); null: the items hold the values.
  const OPTIONITEM* rows;
  // Null: the entry serves every feature bound to the list. Otherwise only
  // the feature whose option list is `options`, and only for the rows of
  // `rows` that `rowFits` accepts (given a row of `rows`).
  const OPTIONITEM* options;
  bool (*rowFits)(const OPTIONITEM* row);
};

// The lists of the dialogs whose items are not the feature's own rows, one
// row per table a list is filled from; a row with control id 0 ends. The
// registry holds it (registry/dialog_list_rows.cpp).
extern const DIALOGLISTROWS kDialogListRows[];

// The row of `options` (a feature's option list, ended by an empty keyword)
// that item data `itemData` of list `controlId` stands for: the row itself
// when the data points at it; for a list of kDialogListRows, the row with
// the value of the dialog's row the data points at, or with the data's own
// value for a list of plain values. Null when none. Item data is never read
// through unless it is one of the known rows.
OPTIONITEM* ListItemOption(OPTIONITEM* options, int32_t controlId, LPARAM itemData);

// True for a list of kDialogListRows whose items hold plain values: its item
// data is never a row.
bool ListHoldsValues(int32_t controlId);
