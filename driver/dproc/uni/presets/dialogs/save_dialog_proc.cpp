// Save Easy Set on its real window (template 167), opened from the bar's
// Save button with the page context.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/save_dialog.h"
#include "dproc/uni/presets/dialogs/save_dialog_open.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

PAGECONTEXT* ContextOf(HWND dialog) {
  return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

INT_PTR CALLBACK SaveEasySetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32DlgView view(dialog);
  switch (message) {
    case WM_INITDIALOG: {
      auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      ReplaceDlgDispString(dialog, g_DispSaveEasySet);
      InitSaveEasySet(view, SessionEasySets(context), IsSessionPrinterAdmin(context), GetPresetIconCount(ImageModule()));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSaveIconCheck:
          OnSaveIconChecked(view);
          return TRUE;
        case IDOK: {
          PAGECONTEXT* context = ContextOf(dialog);
          SessionPrinterNames names;
          PresetStoreTarget target{};
          if (!SessionStoreTarget(context, &names, &target)) return TRUE;
          if (OnSaveEasySetOk(view, context, SessionEasySets(context), target) == IDOK) EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR RunSaveEasySetDialog(HWND page, PAGECONTEXT* context) {
  return MyDialogBox(DialogModule(), page, IDD_SAVE_EASY_SET, &SaveEasySetDlgProc,
                     reinterpret_cast<LPARAM>(context));
}
