/*
 * Ties the view's host window to its pages. Pages record their windows in the view state of the
 * session's work area, and after a change the update hands that state, the current record and the
 * device description to the routine that sets the host's controls. The page table pairs each
 * dialog procedure with its enable routine, so that routine can reach a page by its id alone.
 */
#include "dproc/uni/pages/coladjust/coladjust_view.h"

#include "common/contracts/dproc_funcs.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/coladjust/balance_page.h"
#include "dproc/uni/pages/coladjust/brightness_page.h"
#include "dproc/uni/pages/coladjust/combo_pages.h"
#include "dproc/uni/pages/coladjust/profile_page.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

struct PAGEENTRY {
  COLADJPAGEROW row;
  ColAdjPageEnable enable;
};

// The view's pages, in the order a host creates them.
const PAGEENTRY kPages[] = {
    {{147, &ColAdjBrightnessPageProc}, &BrightnessPageEnable},
    {{189, &ColAdjProfilePageProc}, &ProfilePageEnable},
    {{148, &ColAdjBalancePageProc}, &BalancePageEnable},
    {{149, &ColAdjOthersPageProc}, &OthersPageEnable},
    {{162, &ColAdjEachEtcPageProc}, &EachEtcPageEnable},
};

void ShowPage(HWND page, bool show) { ShowEnableWindow(page, show ? TRUE : FALSE); }

// Null for an id that is not in kPages.
ColAdjPageEnable EnableOf(int pageId) {
  for (const PAGEENTRY& p : kPages) {
    if (p.row.templateId == pageId) return p.enable;
  }
  return nullptr;
}

}  // namespace

bool IsColAdjFullView(PAGECONTEXT* context) { return GetSheetDocSession(context) == nullptr; }

ColAdjViewState* ColAdjViewOf(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  return work != nullptr ? &work->colAdjView : nullptr;
}

void RecordColAdjPage(PAGECONTEXT* context, int pageId, HWND page) {
  ColAdjViewState* state = ColAdjViewOf(context);
  if (state == nullptr) return;
  // The slot is the id's position in kColAdjPages, not in kPages, which has its own order.
  for (size_t i = 0; i < kColAdjPageCount; ++i) {
    if (kColAdjPages[i] == pageId) state->pages[i] = page;
  }
}

void UpdateColAdjView(PAGECONTEXT* context) {
  ColAdjViewState* state = ColAdjViewOf(context);
  const OEMDEV* oem = GetCurOEMDev(context);
  const DEVDESC& desc = UiDevDesc();
  if (state == nullptr || oem == nullptr || IsEmptyDevDesc(desc) || state->host == nullptr) return;
  Win32DlgView host(state->host);
  const COLADJVIEW view{host, *state, IsColAdjFullView(context), IsInstalledDLManager() != 0, &ShowPage, &EnableOf};
  UpdateColAdjObjectControls(view, desc, *oem);
}

bool SelectedColAdjObject(PAGECONTEXT* context, int* object) {
  ColAdjViewState* state = ColAdjViewOf(context);
  if (state == nullptr || state->host == nullptr) return false;
  Win32DlgView host(state->host);
  const int selected = host.GetSel(kColAdjObjectList);
  // The item data is the address of the item's option row. With no selection (a negative index) or
  // no data the row is null, and *object is left untouched.
  const auto* row = selected >= 0 ? reinterpret_cast<const OPTIONITEM*>(host.ItemData(kColAdjObjectList, selected))
                                  : nullptr;
  if (row == nullptr) return false;
  *object = row->value;
  return true;
}

void ShowColAdjObjectChoice(PAGECONTEXT* context) {
  ColAdjViewState* state = ColAdjViewOf(context);
  const OEMDEV* oem = GetCurOEMDev(context);
  if (state == nullptr || state->host == nullptr || oem == nullptr) return;
  Win32DlgView host(state->host);
  SetColAdjObjectRadios(host, *oem);
  SelectColAdjObjectRow(host, *oem);
}

const COLADJPAGEROW* ColAdjViewPages(int32_t* count) {
  // Static, so the pointer stays valid after the call. The rows are picked from kPages one by one:
  // a page added there must be added here too, or a host will not create it.
  static const COLADJPAGEROW rows[] = {kPages[0].row, kPages[1].row, kPages[2].row, kPages[3].row, kPages[4].row};
  if (count != nullptr) *count = static_cast<int32_t>(std::size(rows));
  return rows;
}
