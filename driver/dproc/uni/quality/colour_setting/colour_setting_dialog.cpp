#include "dproc/uni/quality/colour_setting/colour_setting_dialog.h"

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

// The dialog opens and OK or Cancel closes it.
INT_PTR CALLBACK ColorSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession) {
  switch (dlgColorSetting) {
    case 1:
      return emptySession ? 123 : 122;
    case 3:
      return emptySession ? 123 : 128;
    case 4:
      return emptySession ? 2506 : 2505;
    case 5:
      return emptySession ? 2508 : 2507;
    case 6:
      return emptySession ? 2530 : 2529;
    default:
      return emptySession ? 125 : 124;
  }
}

INT_PTR PopupColorSettingDlg(HWND owner, PAGECONTEXT* context) {
  const DEVDESC* desc = UiLibrary().devDesc;
  const int kind = desc != nullptr ? desc->sw(DevSwitch::Dlg_ColorSetting) : 0;
  const bool empty = context != nullptr && IsEmptySession(context) != FALSE;
  return MyDialogBox(DialogModule(), owner, ColorSettingTemplateId(kind, empty), &ColorSettingDlgProc,
                     reinterpret_cast<LPARAM>(context));
}
