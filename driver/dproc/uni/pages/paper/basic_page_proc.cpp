// The Basic page's exported procedure: its own pictures and combo items,
// then the document page protocol.
#include "common/contracts/dproc_funcs.h"
#include "common/controls/window_state.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/paper/basic_pictures.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

// The page's combo boxes drawn by the page: items with the icon of an
// option the rules mark unavailable.
bool IsOptionList(UINT id) {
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

// The job-retention list's selection field and items are as tall as its
// pictures.
bool MeasurePictureList(MEASUREITEMSTRUCT* item) {
  if (item->CtlID != IDC_BASIC_JOB_RETENTION || item->CtlType != ODT_COMBOBOX) return false;
  item->itemHeight = kJobRetentionItemHeight;
  return true;
}

// What each open Basic page keeps with its window.
constexpr WindowState<BasicPageKeep> kPageKeep(L"ZeplorBasicPageKeep");

}  // namespace

std::unique_ptr<DocPage> MakeBasicPage(PAGEENV& env) {
  BasicPageKeep* keep = kPageKeep.Of(env.view.Window());
  return std::make_unique<BasicPage>(env, keep != nullptr ? &keep->guards : nullptr,
                                     keep != nullptr ? &keep->copiesLimit : nullptr);
}

namespace {

INT_PTR Prc_DocPaper1ProcWork(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MEASUREITEM && lParam != 0 && IsOptionList(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    MeasureOptionComboItem(page, measure);
    MeasurePictureList(measure);
    SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    PAGECONTEXT* context = GetDlgContext(page);
    const bool drawn = DrawBasicPageItem(item, GetCurOEMDev(context), GetSessionWork(context)) ||
                       (IsOptionList(item->CtlID) && DrawOptionComboItem(item) != FALSE);
    if (drawn) {
      SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
  }
  const INT_PTR result = RunDocPage(kBasicPageId, &MakeBasicPage, BasicPageHelpIds(), page, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    ReplaceDlgDispString(page, g_DispProperty1);
    // The field the window made at the font's height grows to the pictures'.
    FitPictureLists(page, &MeasurePictureList);
  }
  // Gone with the window (again at its last message, should a child's
  // notification while it is destroyed have made them anew).
  if (message == WM_DESTROY || message == WM_NCDESTROY) kPageKeep.Drop(page);
  return result;
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocPaper1Proc", 0, [&] { return Prc_DocPaper1ProcWork(page, message, wParam, lParam); });
}
