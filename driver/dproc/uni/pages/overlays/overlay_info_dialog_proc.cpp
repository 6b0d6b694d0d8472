// The Overlay Information dialog's procedure (templates 119 and 195): the
// dialog's steps through the sub-dialog protocol, the pages and placement
// combo boxes drawn with their rows, and the information field's tab stop
// after the widest of its labels.
#include <windows.h>

#include "common/resid/control_ids.h"
#include "common/handles/handles.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/pages/overlays/overlay_group.h"
#include "dproc/uni/pages/overlays/overlay_info_dialog.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

namespace {

constexpr DWORD kInfoHelpTopic = 4010;
const DWORD kInfoHelpIds[] = {IDC_OVI_SELECT_GROUP, 4052, IDC_WO_FORMS, 4052, IDC_OVI_PRINT_GROUP, 4022,
                          IDC_OVI_INFO_LABEL, 4100, IDC_OVI_INFO, 4100, 1437, 4110, 1438, 4120,
                          IDC_OVI_DELETE, 4070, IDC_OVI_IMPORT, 4060, IDC_OVI_PAGES_LABEL, 4030,
                          IDC_OVI_PAGES, 4030, IDC_OVI_PLACEMENT_LABEL, 4040, IDC_OVI_PLACEMENT, 4040,
                          IDC_OVI_MANAGE, 4142, IDC_OVI_DOWNLOAD, 4144, IDC_WO_DEFAULT, 4130,
                          1069, kNoHelpTopic, 0, 0};

bool IsOptionCombo(UINT id) { return id == IDC_OVI_PAGES || id == IDC_OVI_PLACEMENT; }

// One tab stop after the widest label, in dialog units.
void SetInformationTabStop(HWND dialog) {
  HWND field = GetDlgItem(dialog, IDC_OVI_INFO);
  if (field == nullptr) return;
  const WindowDc dcOwner(field);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return;
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
  LONG widest = 0;
  for (const WCHAR* label : g_OverlayTexts.infoLabels) {
    SIZE size{};
    if (GetTextExtentPoint32W(dc, label, static_cast<int>(wcsnlen(label, 48)), &size) && size.cx > widest)
      widest = size.cx;
  }
  SelectObject(dc, old);
  RECT unit{0, 0, 4, 8};
  MapDialogRect(dialog, &unit);
  const int base = unit.right > 0 ? unit.right : 1;
  const int stop = widest * 4 / base + 4;
  SendMessageW(field, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

bool OverlayListChangedIn(HWND dialog) {
  const SessionForms* forms = GetSessionForms(reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)));
  return forms != nullptr && forms->dialogChanged;
}

// The record is back as it was when the dialog opened; its choice follows
// its form in the changed list, and the dialog ends as OK does.
void FollowChoice(HWND dialog) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (OEMDEV* oem = GetCurOEMDev(context); oem != nullptr && !IsEmptyDevDesc(UiDevDesc())) {
    Win32DlgView view(dialog);
    Win32PageServices services(dialog, context, 0, &SubDialogProcedure);
    PAGEENV env{view, services, context, oem, UiDevDesc()};
    OverlayInfoDialog(env).FollowChoiceAfterCancel();
  }
  EndDialog(dialog, IDOK);
}

INT_PTR OnInfoMessage(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  HWND dialog = env.view.Window();
  if (message == WM_MEASUREITEM && lParam != 0) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (!IsOptionCombo(measure->CtlID)) return 0;
    measure->itemHeight = 16;
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // The hint icon and the stop icons of Manage Form File and Download Manager.
    if (!IsOptionCombo(item->CtlID)) {
      if (!DrawCommonPageItem(PageOrDialogId(dialog), dialog, item)) return 0;
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    DrawOptionComboItem(item);
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  return 0;
}

INT_PTR RunOverlayInfo(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        if (HWND window = env.view.Window()) {
          ReplaceDlgDispString(window, g_DispOverlayInfo);
          // The stop icons' tip windows and places, before the rules run.
          CreatePageTooltips(PageOrDialogId(window), window);
          SetInformationTabStop(window);
        }
        OverlayInfoDialog(env).Init();
      },
      [](PAGEENV& env) { return OverlayInfoDialog(env).Ok(); },
      [](PAGEENV& env, WORD code, WORD id) { return OverlayInfoDialog(env).Command(code, id); },
      &OnInfoMessage};
  static const SUBDIALOGHELP help = {kInfoHelpIds, kInfoHelpTopic};
  // Cancel after the list changed ends as OK does, so the page takes the
  // list that is written already (a second EndDialog sets the end code).
  const bool cancel = message == WM_COMMAND && LOWORD(wParam) == IDCANCEL;
  const bool listChanged = cancel && OverlayListChangedIn(dialog);
  const INT_PTR answer = RunSubDialogProc(templateId, steps, dialog, message, wParam, lParam, &help);
  if (listChanged) FollowChoice(dialog);
  return answer;
}

}  // namespace

INT_PTR CALLBACK OverlayInfoSoftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("OverlayInfoSoftDlgProc", 0,
                 [&]() -> INT_PTR { return RunOverlayInfo(kOverlayInfoSoftDialog, dialog, message, wParam, lParam); });
}

INT_PTR CALLBACK OverlayInfoDeviceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("OverlayInfoDeviceDlgProc", 0, [&]() -> INT_PTR {
    return RunOverlayInfo(kOverlayInfoDeviceDialog, dialog, message, wParam, lParam);
  });
}
