// The exported procedures of the printer sheet's pages: the shared page
// procedure around the Configure and Settings pages, with what only a real
// window has (the printer view, the option list's tab stop).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "common/contracts/dproc_funcs.h"
#include "common/controls/window_state.h"
#include "common/devoption/devoption_list.h"
#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/config/acquisition_setting_dialog.h"
#include "dproc/uni/printer/config/configure_page.h"
#include "dproc/uni/printer/config/consumables_dialog.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/printer/config/printer_page_texts.h"
#include "dproc/uni/printer/config/settings_page.h"
#include "dproc/uni/printer/intray/intray_list_draw.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/views/setting_view.h"

namespace {

// The printer view of a printer page; true when `lParam` drew it.
bool DrawPrinterView(int pageId, HWND page, UINT message, LPARAM lParam) {
  // A zero lParam is turned away before it is read as the item's structure, and another control's
  // item is left for the handlers that follow.
  if (message != WM_DRAWITEM || lParam == 0) return false;
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item->CtlID != kPrinterViewButton) return false;
  DrawSettingView(pageId, page, item->hDC, &item->rcItem, GetDlgContext(page), 0);
  // A dialog procedure hands the result of WM_DRAWITEM back through DWLP_MSGRESULT; the TRUE it
  // returns itself only says that the message was handled.
  SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
  return true;
}

// The option list's tab stop: past the widest name of a listed option.
void SetOptionTabStop(HWND page) {
  HWND list = GetDlgItem(page, kDeviceOptionList);
  const DEVOPTITEM* options = GetLibraryDevOptionList();
  if (list == nullptr) return;
  const WindowDc dcOwner(list);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return;
  // Text is measured in the font selected into the device context, so the list's own font goes in
  // first; the old one is put back before the context's owner goes out of scope.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (int row = 0; row < CountDevOptionRows(options); ++row) {
    // An option with one choice or none leaves the user nothing to choose, so its name does not
    // widen the column.
    if (CountDevOptChoices(options[row].pChoices) <= 1) continue;
    SIZE size{};
    // The length is bounded by kOptionNameChars, so a name that fills its array without a
    // terminator is not read past its end.
    GetTextExtentPoint32W(dc, options[row].name, static_cast<int>(wcsnlen(options[row].name, kOptionNameChars)), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, old);
  // Tab stops are in dialog units of the page's own font: four of them make
  // its average character width.
  RECT unit{0, 0, 4, 8};
  MapDialogRect(page, &unit);
  const int base = unit.right;
  // Pixels become dialog units with a gap of 10 added: a widest name of 120 pixels with a base of
  // 8 gives 120 * 4 / 8 + 10 = 70. A base below 2 is replaced by 1, which also keeps a failed
  // mapping from dividing by zero.
  int stop = widest * 4 / (base < 2 ? 1 : base) + 10;
  SendMessageW(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  InvalidateRect(list, nullptr, TRUE);
}

// The option row an item of the Configure page's choice list (1081: the
// choice of the option selected in 1078) or web-connection list (1841)
// stands for; null for another control or an item without one.
const OPTIONITEM* ConfigureComboRow(HWND page, UINT control, ULONG_PTR data) {
  if (control == kWebConnection) {
    // The web-connection items carry an option's value, not its position, so the table is searched
    // up to the row with an empty keyword.
    for (const OPTIONITEM144* row = g_opt_Orbisline; row->head.keyword[0] != '\0'; ++row) {
      if (static_cast<ULONG_PTR>(row->head.value) == data) return &row->head;
    }
    return nullptr;
  }
  if (control != kOptionChoice) return nullptr;
  HWND list = GetDlgItem(page, kDeviceOptionList);
  const LRESULT sel = list != nullptr ? SendMessageW(list, LB_GETCURSEL, 0, 0) : LB_ERR;
  if (sel == LB_ERR) return nullptr;
  // The row selected in the list box is not used as the option's index: the item's data holds that
  // index. An LB_ERR answer becomes -1 and fails the range check below.
  const auto option = static_cast<int>(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
  const DEVOPTITEM* options = GetLibraryDevOptionList();
  if (option < 0 || option >= CountDevOptionRows(options)) return nullptr;
  const int choices = CountDevOptChoices(options[option].pChoices);
  // The comparison is unsigned, so item data of -1 turns into a huge number and yields null
  // instead of indexing before the first choice.
  return data < static_cast<ULONG_PTR>(choices) ? &options[option].pChoices[data].head : nullptr;
}

// The two owner-drawn lists of the Configure page: each item with the
// warning icon of its row while the rules mark it refused, as the document
// pages draw theirs.
bool MeasureConfigureCombo(HWND page, MEASUREITEMSTRUCT* item) {
  // Claims the two combo lists and also the input tray list, so all three are measured by the same
  // helper; another control's item returns false and goes on to the page.
  if (item->CtlID != kOptionChoice && item->CtlID != kWebConnection && item->CtlID != kInTrayInfoList) return false;
  MeasureOptionComboItem(page, item);
  return true;
}

// Draws the input tray list through its own routine and the two combos through the shared one,
// which takes a pointer to the option row in itemData. That is why ConfigureComboRow first turns
// the item's number into a row.
bool DrawConfigureCombo(HWND page, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == kInTrayInfoList) {
    HWND header = ListView_GetHeader(item->hwndItem);
    // The header tells how many columns to draw; without a header the list is drawn as a single
    // column.
    InTrayList_DrawItem(page, item, header != nullptr ? Header_GetItemCount(header) : 1,
                        GetCurDevOption(GetDlgContext(page)));
    return true;
  }
  if (item->CtlID != kOptionChoice && item->CtlID != kWebConnection) return false;
  // The row pointer goes into a copy, because the structure belongs to the sender of the message
  // and its itemData still holds the list's own number.
  DRAWITEMSTRUCT withRow = *item;
  // Windows sends an itemID of -1 for a combo with nothing selected; its data names no option, so
  // the row stays null.
  const OPTIONITEM* row = item->itemID == static_cast<UINT>(-1) ? nullptr : ConfigureComboRow(page, item->CtlID, item->itemData);
  withRow.itemData = reinterpret_cast<ULONG_PTR>(row);
  DrawOptionComboItem(&withRow);
  return true;
}

// Answers the Acquisition Setting dialog's help requests with that dialog's own control-to-topic
// table; true means the request was dealt with.
bool HelpOf(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, AcquisitionSettingHelpIds(), kAcquisitionSettingHelpTopic);
}

}  // namespace

// Owner drawing is answered first and ends the message there. Everything else reaches RunDocPage,
// with this window's own setup and cleanup placed around it.
extern "C" INT_PTR CALLBACK Prc_PrnDeviceOptionProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_PrnDeviceOptionProc", 0, [&]() -> INT_PTR {
    if (DrawPrinterView(kConfigurePageId, page, message, lParam)) return TRUE;
    if (AnswerOwnerItems(page, message, lParam, &MeasureConfigureCombo, &DrawConfigureCombo)) return TRUE;
    if (message == WM_DESTROY) {
      // The cleanup does not end the message: WM_DESTROY still goes on to RunDocPage below.
      ForgetConfigurePage(page);
      InTrayList_FreeImages(page);
    }
    // The images are made before the page's own initialisation and the tab stop is set after it,
    // since SetOptionTabStop needs the list control in its final font.
    if (message == WM_INITDIALOG) InTrayList_InitImages(page);
    const INT_PTR result =
        RunDocPage(kConfigurePageId, &MakeConfigurePage, ConfigurePageHelpIds(), page, message, wParam, lParam);
    if (message == WM_INITDIALOG) SetOptionTabStop(page);
    return result;
  });
}

// Needs less than the Configure page: apart from the printer view, every message goes straight to
// the shared page procedure.
extern "C" INT_PTR CALLBACK Prc_PrnSettingsProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_PrnSettingsProc", 0, [&]() -> INT_PTR {
    if (DrawPrinterView(kSettingsPageId, page, message, lParam)) return TRUE;
    return RunDocPage(kSettingsPageId, &MakeSettingsPage, SettingsPageHelpIds(), page, message, wParam, lParam);
  });
}

namespace {

// The fields the Acquisition Setting dialog found on opening, one for each open dialog.
constexpr WindowState<ACQUISITIONFIELDS> kAcquisitionAtOpen(L"ZeplorAcquisitionAtOpen");

// The dialog object is built anew for each step and holds nothing between messages; what must last
// is the ACQUISITIONFIELDS kept for the window.
AcquisitionSettingDialog AcquisitionDialog(PAGEENV& env) {
  return AcquisitionSettingDialog(env, *kAcquisitionAtOpen.Of(env.view.Window()));
}

// Gives RunSubDialogProc the dialog's steps in the order of SUBDIALOGSTEPS: opening, OK, commands,
// other messages and cancel. The lambdas capture nothing, so one static table serves every open
// dialog and each finds its state through env.
INT_PTR AcquisitionSettingDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) {
                                         // The common texts are put in before the dialog's own,
                                         // and both before Init runs.
                                         if (HWND window = env.view.Window()) {
                                           ReplaceDlgDispStringCmnItem(window, g_DispProperty0);
                                           ReplaceDlgDispString(window, g_DispAcquisitionSetting);
                                         }
                                         AcquisitionDialog(env).Init();
                                       },
                                       [](PAGEENV& env) { return AcquisitionDialog(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
                                         // The Help button arrives as a command, so WM_COMMAND is
                                         // rebuilt from id and code to let HelpOf treat it like
                                         // the other help messages.
                                         if (id == IDHELP)
                                           return HelpOf(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
                                         return AcquisitionDialog(env).Command(code, id);
                                       },
                                       [](PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
                                         // The fields kept for this window are dropped with it;
                                         // later steps must not ask for them again.
                                         if (message == WM_DESTROY) kAcquisitionAtOpen.Drop(env.view.Window());
                                         return HelpOf(env, message, wParam, lParam) ? 1 : 0;
                                       },
                                       [](PAGEENV& env) { AcquisitionDialog(env).Cancel(); }};
  return RunSubDialogProc(kAcquisitionSettingDialog, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK AcquisitionSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("AcquisitionSettingDlgProc", 0,
                 [&] { return AcquisitionSettingDlgProcWork(dialog, message, wParam, lParam); });
}

namespace {

// The level bars of the Consumables dialog's window.
class WindowSupplyBars final : public SupplyBars {
 public:
  explicit WindowSupplyBars(HWND dialog) : dialog_(dialog) {}
  // The range is set before the position, because a progress bar holds a position to the range it
  // has at that moment. With 0 to 100 in place, percent can be passed on unscaled.
  void Set(int barId, int percent, COLORREF colour) override {
    if (dialog_ == nullptr) return;
    SendDlgItemMessageW(dialog_, barId, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendDlgItemMessageW(dialog_, barId, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(colour));
    SendDlgItemMessageW(dialog_, barId, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  }

 private:
  HWND dialog_;
};

// The counterpart of HelpOf for the Consumables dialog, with its own table and topic.
bool ConsumablesHelp(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, ConsumablesHelpIds(), kConsumablesHelpTopic);
}

}  // namespace

namespace {

// Works like the Acquisition Setting procedure but keeps no state for the window and gives no
// cancel step. OK has nothing to store and simply answers true.
INT_PTR ConsumablesDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        if (HWND window = env.view.Window()) {
          ReplaceDlgDispStringCmnItem(window, g_DispProperty0);
          ReplaceDlgDispString(window, g_DispConsumables);
        }
        // The bars are a thin wrapper around the window handle, so a fresh one is made for each
        // step and needs to live only as long as the ConsumablesDialog that refers to it.
        WindowSupplyBars bars(env.view.Window());
        ConsumablesDialog(env, DDProc(), bars).Init();
        // The layout comes after Init, so it works on controls that are already filled.
        if (HWND window = env.view.Window()) LayOutConsumables(window);
      },
      [](PAGEENV&) { return true; },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        if (id == IDHELP) return ConsumablesHelp(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
        WindowSupplyBars bars(env.view.Window());
        return ConsumablesDialog(env, DDProc(), bars).Command(code, id);
      },
      [](PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        // Control 1015 is the hint icon and is painted here; its draw message must be caught
        // before the rest is offered to the help handler.
        if (message == WM_DRAWITEM && lParam != 0 && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID == 1015) {
          DrawHintIcon(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
          return TRUE;
        }
        return ConsumablesHelp(env, message, wParam, lParam) ? 1 : 0;
      }};
  return RunSubDialogProc(kConsumablesDialog, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK ConsumablesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ConsumablesDlgProc", 0, [&] { return ConsumablesDlgProcWork(dialog, message, wParam, lParam); });
}
