// The Basic page's exported procedure and its User Defined Paper dialog.
#include "common/contracts/dproc_funcs.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/paper/basic_pictures.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/pages/paper/user_paper_dialog.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

// The page's combo boxes drawn by the page: items with the icon of an
// option the rules mark unavailable.
bool IsOptionCombo(UINT id) {
  switch (id) {
    case IDC_BASIC_PAPER_SIZE:
    case IDC_BASIC_OUT_PAPER_SIZE:
    case IDC_BASIC_IN_TRAY:
    case IDC_BASIC_MEDIA_TYPE:
    case IDC_BASIC_JOB_RETENTION:
      return true;
    default:
      return false;
  }
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MEASUREITEM && lParam != 0 && IsOptionCombo(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    MeasureOptionComboItem(page, measure);
    // The job-retention items carry 32-pixel pictures.
    if (measure->CtlID == IDC_BASIC_JOB_RETENTION && measure->CtlType == ODT_COMBOBOX) {
      measure->itemHeight = kJobRetentionItemHeight;
    }
    SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const bool drawn = DrawBasicPageItem(item, GetCurOEMDev(GetDlgContext(page))) ||
                       (IsOptionCombo(item->CtlID) && DrawOptionComboItem(item) != FALSE);
    if (drawn) {
      SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
  }
  const INT_PTR result = RunDocPage(kBasicPageId, &MakeBasicPage, BasicPageHelpIds(), page, message, wParam, lParam);
  if (message == WM_INITDIALOG) ReplaceDlgDispString(page, g_DispProperty1);
  return result;
}

INT_PTR CALLBACK UserPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) {
                                         ReplaceDlgDispString(env.view.Window(), g_DispUserPaper);
                                         UserPaperDialog(env).Init();
                                       },
                                       [](PAGEENV& env) { return UserPaperDialog(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
                                         if (code != BN_CLICKED) return 0;
                                         if (id == IDC_USERPAPER_MM || id == IDC_USERPAPER_INCH) {
                                           UserPaperDialog(env).OnUnit(id);
                                         } else if (id == IDC_USERPAPER_DEFAULT) {
                                           UserPaperDialog(env).OnDefault();
                                         } else {
                                           return 0;
                                         }
                                         return 1;
                                       }};
  return RunSubDialogProc(kUserPaperDialog, steps, dialog, message, wParam, lParam);
}
