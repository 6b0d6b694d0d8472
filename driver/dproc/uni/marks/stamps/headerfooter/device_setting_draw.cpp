/*
 * Paints one combo box item from the option row held in its item data: background, then icon and
 * text, then the focus rectangle. The constraint state comes from the session of the combo box's
 * parent window.
 */
#include "dproc/uni/marks/stamps/headerfooter/device_setting_draw.h"

#include "common/features/option_item.h"
#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

BOOL DrawDeviceSettingItem(HWND, const DRAWITEMSTRUCT* item) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return FALSE;
  const bool focusOnly = item->itemAction == ODA_FOCUS;
  // An item ID of -1 means there is no item, as in an empty combo box; such a call gets the focus
  // rectangle alone.
  const bool hasItem = item->itemID != static_cast<UINT>(-1);
  if (hasItem && !focusOnly && (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    FillOwnerItemBackground(item);
    const auto* row = reinterpret_cast<const OPTIONITEM145*>(item->itemData);
    // CB_ERR as item data is no row address and must not be dereferenced.
    if (row != nullptr && item->itemData != static_cast<ULONG_PTR>(CB_ERR)) {
      const SESSIONWORK* work = GetSessionWork(GetDlgContext(GetParent(item->hwndItem)));
      const int icon = SheetRowConstrained(work, &row->head) != 0 ? row->head.iconId : 0;
      DrawItemIconText(item, icon, HeaderFooterPresetText(*row).c_str());
    }
  }
  const bool focused = (item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem;
  if (focusOnly || !hasItem || focused) DrawOwnerFocusRect(item);
  return TRUE;
}
