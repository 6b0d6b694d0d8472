// The Layout page's exported procedure and its Style Setting dialog.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

extern "C" INT_PTR CALLBACK Prc_DocPaper2Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunDocPage(kLayoutPageId, &MakeLayoutPage, LayoutPageHelpIds(), page, message, wParam, lParam);
}

INT_PTR CALLBACK StyleSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) { StyleSettingDialog(env).Init(); },
                                       [](PAGEENV& env) { return StyleSettingDialog(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) { return StyleSettingDialog(env).Command(code, id); }};
  return RunSubDialogProc(kStyleSettingDialog, steps, dialog, message, wParam, lParam);
}
