// The Layout page's exported procedure and its Style Setting dialog.
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

extern "C" INT_PTR CALLBACK Prc_DocPaper2Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(page, message, lParam, &DrawLayoutPageItem)) return TRUE;
  const INT_PTR result = RunDocPage(kLayoutPageId, &MakeLayoutPage, LayoutPageHelpIds(), page, message, wParam, lParam);
  if (message == WM_INITDIALOG) FitPictureLists(page, &MeasureLayoutListItem);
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
