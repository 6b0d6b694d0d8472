// The overlay form management dialog's procedure (templates 127 and 194):
// the device asked for its forms as the dialog opens, the dialog's copies
// kept with its window, its two report lists and its location list drawn
// with the shared row drawing (the device's icon on every available form and
// on the driver's forms the device holds), and its steps through the
// sub-dialog protocol.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/facts/printer_facts.h"
#include "common/netaddr/port_address.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/overlays/form_manage_dialog.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/controls/list_row_draw.h"

namespace {

// The dialog's hint area under the hint id the dialog asks for.
std::function<void(int)> HintArea(const PAGEENV& env) {
  return [window = env.view.Window(), context = env.context](int hintId) {
    DispHintControl(window, context, hintId);
  };
}

constexpr DWORD kHelpTopic = 4190;
const DWORD kHelpIds[] = {IDC_OFM_AVAILABLE_LABEL, 4300, IDC_OVERLAY_FORM_OTHER_LIST, 4300, IDC_OFM_ADD, 4310,
                          IDC_OFM_ADD_ALL, 4320, IDC_OFM_REMOVE, 4330, IDC_OFM_DRIVER_LABEL, 4340,
                          IDC_OVERLAY_FORM_LIST, 4340, IDC_OFM_NEW, 4350, IDC_OFM_EDIT_GROUP, 4260,
                          IDC_OFM_FILE_LABEL, 4380, IDC_OVERLAY_FORM_NAME, 4380, IDC_OFM_FORM_LABEL, 4360,
                          IDC_OFM_FORM, 4360, IDC_OFM_LOCATION_LABEL, 4370, IDC_OFM_LOCATION_STOP, 4370,
                          IDC_OFM_LOCATION, 4370, IDC_HINT_TEXT, kNoHelpTopic, IDC_HINT_ICON, kNoHelpTopic,
                          1069, kNoHelpTopic, 0, 0};
constexpr const WCHAR* kStateProperty = L"ZeplorFormManageLists";

// The location list: items as high as the report lists' rows, drawn as the
// profile management dialogs draw theirs (asked for before the dialog's
// state exists).
bool MeasureLocation(HWND, MEASUREITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(IDC_OFM_LOCATION)) return false;
  item->itemHeight = kListRowHeight;
  return true;
}

bool DrawLocation(HWND, const DRAWITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(IDC_OFM_LOCATION)) return false;
  DrawLocationItem(item);
  return true;
}
constexpr DWORD kAddressChars = 64;

bool IsFormList(UINT id) { return id == IDC_OVERLAY_FORM_LIST || id == IDC_OVERLAY_FORM_OTHER_LIST; }

FormManageLists* State(HWND dialog) { return static_cast<FormManageLists*>(GetPropW(dialog, kStateProperty)); }

// The device's forms: its address from the printer's port, the model
// check, then the overlay request; null when any of them fails.
struct DeviceAnswer {
  OverlayInfo* info = nullptr;
  ~DeviceAnswer() {
    if (info != nullptr && DDProc().MIB_FreeOverlayInfo != nullptr) DDProc().MIB_FreeOverlayInfo(info);
  }
};

void AskDevice(PAGECONTEXT* context, DeviceAnswer* answer) {
  const DDPROCFUNCS& d = DDProc();
  HANDLE printer = GetCurPrinter(context);
  WCHAR printerName[260] = {};
  if (printer == nullptr || d.MIB_IsModelOK == nullptr || d.MIB_OverlayRequest == nullptr ||
      !QueryPrinterName(printer, printerName, 260)) {
    return;
  }
  char address[kAddressChars + 1] = {};
  DWORD size = 0;
  if (!GetPortIPAddress(printerName, address, kAddressChars, &size) || address[0] == '\0') return;
  if (!d.MIB_IsModelOK(address)) return;
  answer->info = d.MIB_OverlayRequest(address, 1);
}

INT_PTR OnMessage(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  HWND dialog = env.view.Window();
  FormManageLists* state = State(dialog);
  if (state == nullptr) return 0;
  Win32ReportList lists(dialog);
  FormManageDialog d(env, lists, *state, HintArea(env));
  switch (message) {
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (measure == nullptr || !IsFormList(measure->CtlID)) return 0;
      measure->itemHeight = kListRowHeight;
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item == nullptr) return 0;
      // The hint icon and the location's stop icon.
      if (!IsFormList(item->CtlID)) {
        if (!DrawCommonPageItem(PageOrDialogId(dialog), dialog, item)) return 0;
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      const FormInfoEntry* row = d.Row(static_cast<int>(item->CtlID), static_cast<int>(item->itemID));
      const bool icon = item->CtlID == static_cast<UINT>(IDC_OVERLAY_FORM_OTHER_LIST) ||
                        (row != nullptr && row->deviceFlag != 0);
      DrawListRow(item, 3, icon);
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header == nullptr || !IsFormList(static_cast<UINT>(header->idFrom)) || header->code != LVN_ITEMCHANGED)
        return 0;
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      if ((change->uChanged & LVIF_STATE) != 0) d.RowChanged(static_cast<int>(header->idFrom));
      return 0;
    }
    case WM_DESTROY:
      d.Destroy();
      RemovePropW(dialog, kStateProperty);
      delete state;
      return 0;
    default:
      return 0;
  }
}

INT_PTR RunFormManage(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerOwnerItems(dialog, message, lParam, &MeasureLocation, &DrawLocation)) return TRUE;
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        HWND window = env.view.Window();
        auto* state = new FormManageLists;
        SetPropW(window, kStateProperty, state);
        ReplaceDlgDispString(window, g_DispManageOvlForm);
        // The location's stop icon: its tip window and its place, before the rules run.
        CreatePageTooltips(PageOrDialogId(window), window);
        // The list views' headings are labels, not buttons; their first
        // column holds the device's 16 x 16 icon before the text (an empty
        // image list of that size tells the column fitting so; the rows
        // draw the icon themselves).
        for (int id : {IDC_OVERLAY_FORM_OTHER_LIST, IDC_OVERLAY_FORM_LIST}) {
          HWND list = GetDlgItem(window, id);
          if (HWND header = ListView_GetHeader(list))
            SetWindowLongPtrW(header, GWL_STYLE, GetWindowLongPtrW(header, GWL_STYLE) & ~HDS_BUTTONS);
          if (list != nullptr) ListView_SetImageList(list, ImageList_Create(16, 16, ILC_COLOR32, 0, 1), LVSIL_SMALL);
        }
        DeviceAnswer answer;
        AskDevice(env.context, &answer);
        Win32ReportList lists(window);
        FormManageDialog(env, lists, *state, HintArea(env)).Init(GetDefaultOEMDev(env.context), answer.info);
      },
      [](PAGEENV& env) {
        FormManageLists* state = State(env.view.Window());
        Win32ReportList lists(env.view.Window());
        return state != nullptr && FormManageDialog(env, lists, *state, HintArea(env)).Ok();
      },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        FormManageLists* state = State(env.view.Window());
        if (state == nullptr) return 0;
        Win32ReportList lists(env.view.Window());
        return FormManageDialog(env, lists, *state, HintArea(env)).Command(code, id);
      },
      &OnMessage,
      // Opened from Overlay Information: its Cancel puts back the record as
      // it opened (the location it set for new forms included) and leaves
      // the opener's copy, which the opener's Cancel needs, alone.
      nullptr,
      true};
  static const SUBDIALOGHELP help = {kHelpIds, kHelpTopic};
  return RunSubDialogProc(templateId, steps, dialog, message, wParam, lParam, &help);
}

}  // namespace

INT_PTR CALLBACK FormManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("FormManageDlgProc", 0,
                 [&]() -> INT_PTR { return RunFormManage(kFormManageDialog, dialog, message, wParam, lParam); });
}

INT_PTR CALLBACK FormManageDriverDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("FormManageDriverDlgProc", 0,
                 [&]() -> INT_PTR { return RunFormManage(kFormManageDriverDialog, dialog, message, wParam, lParam); });
}
