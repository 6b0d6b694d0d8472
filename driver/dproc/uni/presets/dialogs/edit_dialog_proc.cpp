// Edit Easy Set on its real window (template 168), opened from the bar's
// Edit button with the page context.
#include <windows.h>

#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/dialogs/edit_dialog_open.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

constexpr const WCHAR* kRowsProp = L"ZeplorEditEasySetRows";

EditEasySetRows* RowsOf(HWND dialog) { return static_cast<EditEasySetRows*>(GetPropW(dialog, kRowsProp)); }

void OnOk(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  SessionPrinterNames names;
  PresetStoreTarget target{};
  if (!SessionStoreTarget(context, &names, &target)) return;
  if (OnEditEasySetOk(view, rows, SessionEasySets(context), target) == IDOK) EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK EditEasySetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32DlgView view(dialog);
  EditEasySetRows* rows = RowsOf(dialog);
  switch (message) {
    case WM_INITDIALOG: {
      auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      auto owned = std::make_unique<EditEasySetRows>();
      if (!InitEditEasySet(view, *owned, SessionEasySets(context), IsSessionPrinterAdmin(context))) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      SetPropW(dialog, kRowsProp, owned.release());
      return TRUE;
    }
    case WM_COMMAND:
      if (rows == nullptr) return FALSE;
      switch (LOWORD(wParam)) {
        case kEditList:
          if (HIWORD(wParam) == LBN_SELCHANGE) OnEditRowSelected(view, *rows);
          return TRUE;
        case kEditUp:
        case kEditDown:
          MoveEditRow(view, *rows, LOWORD(wParam) == kEditUp ? -1 : 1);
          return TRUE;
        case kEditDelete:
          DeleteEditRow(view, *rows);
          return TRUE;
        case IDOK:
          OnOk(dialog, view, *rows);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      delete static_cast<EditEasySetRows*>(RemovePropW(dialog, kRowsProp));
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR RunEditEasySetDialog(HWND page, PAGECONTEXT* context) {
  return MyDialogBox(UiLibrary().dialogModule, page, IDD_EDIT_EASY_SET, &EditEasySetDlgProc,
                     reinterpret_cast<LPARAM>(context));
}
