// Whether the rules mark an item of an owner-drawn list unavailable on the
// list's sheet: the option of the list's feature that the item stands for
// (constraints/list_item_rows.h) is marked, or, for an item of no feature's
// option, its own row.
#pragma once

#include <windows.h>

#include "common/features/option_item.h"

// The row whose mark the item shows; null for an item without one.
const OPTIONITEM* ItemMarkRow(const DRAWITEMSTRUCT* item);
bool ItemUnavailable(const DRAWITEMSTRUCT* item);
