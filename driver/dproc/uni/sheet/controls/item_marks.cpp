/*
 * Finds the option row behind an owner-drawn list item and asks whether the rules constrain it.
 * ItemUnavailable takes the row from ItemMarkRow and the sheet from the context of the list's
 * parent dialog.
 */
#include "dproc/uni/sheet/controls/item_marks.h"

#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/constraints/list_item_rows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

const OPTIONITEM* ItemMarkRow(const DRAWITEMSTRUCT* item) {
  if (item == nullptr || item->itemData == static_cast<ULONG_PTR>(CB_ERR)) return nullptr;
  const auto data = static_cast<LPARAM>(item->itemData);
  const auto id = static_cast<int32_t>(item->CtlID);
  if (const OPTIONITEM* option = FeatureItemOption(id, data)) return option;
  // Item data is read as a row's address only when ListHoldsValues denies that the list holds
  // values.
  return ListHoldsValues(id) ? nullptr : reinterpret_cast<const OPTIONITEM*>(item->itemData);
}

bool ItemUnavailable(const DRAWITEMSTRUCT* item) {
  const OPTIONITEM* row = ItemMarkRow(item);
  // The mark of this sheet: the list's dialog holds the sheet's context.
  return row != nullptr && SheetRowConstrained(GetSessionWork(GetDlgContext(GetParent(item->hwndItem))), row) != 0;
}
