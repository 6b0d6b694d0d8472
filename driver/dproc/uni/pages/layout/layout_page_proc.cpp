// The Layout page's exported procedure and its Style Setting dialog.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "common/contracts/dproc_funcs.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// Pairs of control id and help topic, closed by 0, 0. kStyleSettingHelp passes the array without a
// count, so the zero pair is its only end mark and has to stay last. A label and its control carry
// the same topic, as IDC_STYLE_NUP_LABEL and IDC_STYLE_NUP do with 2230.
const DWORD kStyleSettingHelpIds[] = {1112, 2230, IDC_STYLE_NUP_LABEL, 2230, IDC_STYLE_NUP, 2230,
                                      IDC_STYLE_POSTER_MARGIN, 2240, IDC_STYLE_PAGE_ORDER_LABEL, 2210,
                                      IDC_STYLE_PAGE_ORDER, 2210, IDC_STYLE_BORDER_STOP, 2220, IDC_STYLE_BORDER, 2220,
                                      IDC_STYLE_BORDER_KIND, 2220, IDC_PREVIEW, kNoHelpTopic, 1069, kNoHelpTopic,
                                      1032, 9510, 0, 0};
constexpr DWORD kStyleSettingHelpTopic = 2200;
constexpr SUBDIALOGHELP kStyleSettingHelp = {kStyleSettingHelpIds, kStyleSettingHelpTopic};

// The stop icons of Style Setting beside its lists.
bool DrawStyleSettingControl(HWND dialog, const DRAWITEMSTRUCT* item) {
  // Stop icons are taken out before the lists are tried. A null item skips this branch, and
  // DrawStyleSettingItem then answers it with false.
  if (item != nullptr && IsStopIconControl(static_cast<int>(item->CtlID))) {
    ReqDrawStopInfoIcon(dialog, static_cast<int>(item->CtlID), item);
    return true;
  }
  return DrawStyleSettingItem(dialog, item);
}

// Tells four property sheet codes from the rest. Any other code gives false, and the page
// procedure then treats it like a notification from one of its own controls.
bool IsPropSheetNotification(UINT code) {
  return code == static_cast<UINT>(PSN_SETACTIVE) || code == static_cast<UINT>(PSN_KILLACTIVE) ||
         code == static_cast<UINT>(PSN_APPLY) || code == static_cast<UINT>(PSN_HELP);
}

}  // namespace

namespace {

INT_PTR Prc_DocPaper2ProcWork(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // A drawing message that is answered ends here and does not reach RunDocPage; one that is not
  // answered goes on to it.
  if (AnswerListDrawing(page, message, lParam, &DrawLayoutPageItem)) return TRUE;
  const INT_PTR result = RunDocPage(kLayoutPageId, &MakeLayoutPage, LayoutPageHelpIds(), page, message, wParam, lParam);
  // Runs after RunDocPage has handled WM_INITDIALOG. It is given the function that also answers
  // WM_MEASUREITEM, so both work with the same item height.
  if (message == WM_INITDIALOG) FitPictureLists(page, &MeasureLayoutListItem);
  // A notification of the page's own controls may have enabled one of them.
  if (message == WM_NOTIFY && lParam != 0 && !IsPropSheetNotification(reinterpret_cast<const NMHDR*>(lParam)->code)) {
    // Has to follow RunDocPage, because that call is where the controls get enabled. The result of
    // RunDocPage is returned unchanged.
    Win32DlgView view(page);
    WithholdLayoutControls(view, GetDlgContext(page));
  }
  return result;
}

}  // namespace

// kLayoutPageRow holds this name as a string, and extern "C" keeps C++ mangling off it, so a
// rename has to change both places.
extern "C" INT_PTR CALLBACK Prc_DocPaper2Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocPaper2Proc", 0, [&] { return Prc_DocPaper2ProcWork(page, message, wParam, lParam); });
}

namespace {

INT_PTR StyleSettingDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawStyleSettingControl)) return TRUE;
  // The steps capture nothing and build a new StyleSettingDialog for each call. A value kept in a
  // member of that object is gone by the next message; what must last belongs in what env refers
  // to.
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) {
                                         // Its stop icons' tips and a tooltip window of its own; the
                                         // icons keep the places they have on the Layout page.
                                         if (HWND window = env.view.Window()) {
                                           CreateStopIconToolWnds(window);
                                           CreateKindTooltip(kStyleSettingDialog, window);
                                           StoreStopIconRect(window);
                                         }
                                         // Runs even when the view has no window; only the three
                                         // window calls above are skipped then.
                                         StyleSettingDialog(env).Init();
                                       },
                                       [](PAGEENV& env) { return StyleSettingDialog(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) { return StyleSettingDialog(env).Command(code, id); }};
  const INT_PTR result =
      RunSubDialogProc(kStyleSettingDialog, steps, dialog, message, wParam, lParam, &kStyleSettingHelp);
  // WM_MEASUREITEM was answered while the dialog's controls were being created; this second pass
  // starts once RunSubDialogProc has finished Init.
  if (message == WM_INITDIALOG) FitPictureLists(dialog, &MeasureLayoutListItem);
  return result;
}

}  // namespace

INT_PTR CALLBACK StyleSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("StyleSettingDlgProc", 0, [&] { return StyleSettingDlgProcWork(dialog, message, wParam, lParam); });
}
