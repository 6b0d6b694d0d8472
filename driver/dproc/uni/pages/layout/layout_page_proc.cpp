// The Layout page's exported procedure and its Style Setting dialog.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

bool IsPropSheetNotification(UINT code) {
  return code == static_cast<UINT>(PSN_SETACTIVE) || code == static_cast<UINT>(PSN_KILLACTIVE) ||
         code == static_cast<UINT>(PSN_APPLY) || code == static_cast<UINT>(PSN_HELP);
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocPaper2Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(page, message, lParam, &DrawLayoutPageItem)) return TRUE;
  const INT_PTR result = RunDocPage(kLayoutPageId, &MakeLayoutPage, LayoutPageHelpIds(), page, message, wParam, lParam);
  if (message == WM_INITDIALOG) FitPictureLists(page, &MeasureLayoutListItem);
  // A notification of the page's own controls may have enabled one of them.
  if (message == WM_NOTIFY && lParam != 0 && !IsPropSheetNotification(reinterpret_cast<const NMHDR*>(lParam)->code)) {
    Win32DlgView view(page);
    WithholdLayoutControls(view, GetDlgContext(page));
  }
  return result;
}

INT_PTR CALLBACK StyleSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawStyleSettingItem)) return TRUE;
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) {
                                         // Its stop icons' tips and a tooltip window of its own; the
                                         // icons keep the places they have on the Layout page.
                                         if (HWND window = env.view.Window()) {
                                           CreateStopIconToolWnds(window);
                                           CreateKindTooltip(kStyleSettingDialog, window);
                                         }
                                         StyleSettingDialog(env).Init();
                                       },
                                       [](PAGEENV& env) { return StyleSettingDialog(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) { return StyleSettingDialog(env).Command(code, id); }};
  const INT_PTR result = RunSubDialogProc(kStyleSettingDialog, steps, dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) FitPictureLists(dialog, &MeasureLayoutListItem);
  return result;
}
