/*
 * Keeps the marks, owner-drawn items and help of the preset dialogs in step with their state.
 * InitPresetDialogFrame has to run first, as it stores the tooltip window as a window property
 * that each RefreshPresetDialogMarks call reads back. The draw and measure functions return false
 * for items they don't handle, leaving those to the caller.
 */
#include "dproc/uni/presets/dialogs/preset_dialog_frame.h"

#include "common/contracts/dproc_funcs.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/bar/preset_item_draw.h"
#include "common/help/dialog_help.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr const WCHAR* kTooltipProp = L"ZeplorPresetDialogTip";

// DWLP_USER must hold the PAGECONTEXT pointer itself. The option dialog keeps an OptionDialogParam
// there, so it must not use the functions that call this.
PAGECONTEXT* FrameContext(HWND dialog) { return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

bool IsStopIcon(int id) {
  // A row with id 0 ends the table, so id 0 is never a stop icon.
  for (const STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id == id) return true;
  }
  return false;
}

}  // namespace

void InitPresetDialogFrame(HWND dialog) {
  CreateStopIconToolWnds(dialog);
  SetPropW(dialog, kTooltipProp, CreateToolTipWnd(dialog));
  StoreStopIconRect(dialog);
}

void RefreshPresetDialogMarks(HWND dialog, WORD changedControl, int templateId) {
  DoConstraints(0, dialog, static_cast<HWND>(GetPropW(dialog, kTooltipProp)), changedControl, -1);
  DispHintControl(dialog, FrameContext(dialog), templateId);
  // These controls are drawn by their owner and show a new state only after a repaint. An id the
  // template lacks is skipped.
  for (int id : {kPresetHintIcon, 1995, 1927, 1929}) {
    HWND control = GetDlgItem(dialog, id);
    if (control != nullptr) InvalidateRect(control, nullptr, TRUE);
  }
}

bool DrawPresetDialogItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return false;
  const int id = static_cast<int>(item->CtlID);
  if (id == kPresetHintIcon) {
    DrawHintIcon(item);
  } else if (id == kPresetIconCombo) {
    DrawEasySetIconItem(dialog, item);
  } else if (IsStopIcon(id)) {
    ReqDrawStopInfoIcon(dialog, id, item);
  } else {
    return false;
  }
  return true;
}

bool MeasurePresetDialogItem(MEASUREITEMSTRUCT* item) {
  // Decided by control type, not id, so any combo box or list box passed in gets the icon item's
  // height.
  if (item == nullptr || (item->CtlType != ODT_COMBOBOX && item->CtlType != ODT_LISTBOX)) return false;
  MeasureEasySetItem(item);
  return true;
}

bool AnswerPresetDialogHelp(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                            DWORD topic) {
  return AnswerDialogHelp(dialog, HelpPrinter(FrameContext(dialog)).get(), message, wParam, lParam, helpIds, topic);
}
