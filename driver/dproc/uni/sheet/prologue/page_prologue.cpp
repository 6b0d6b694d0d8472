/*
 * Runs a page message through a table of step functions, then answers the messages that pages have
 * in common. RunPagePrologue picks the steps and their order by shape: some run only on
 * WM_INITDIALOG, others on each message that gets as far as them. The device library's hook can
 * end the run early, and the steps after it are then skipped. HandleCommonPageMessage is for
 * messages the hook left alone and finds the page's context through the window, as lParam carries
 * it only at initialisation.
 */
#include "dproc/uni/sheet/prologue/page_prologue.h"
#include "dproc/uni/sheet/prologue/sheet_help.h"

#include <commctrl.h>
#include <prsht.h>

#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/cliptest/clip_test.h"
#include "common/cliptest/clip_test_dialog.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/page_paper_lists.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/prologue/imported_settings.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

void InitPaperListStep(PAGECONTEXT* context) { InitPagePaperList(context); }

// The list is built on WM_INITDIALOG and freed on WM_DESTROY; other messages pass without effect,
// as does either one when its entry is null.
void PaperListStep(const PROLOGUESTEPS& s, HWND page, UINT message, LPARAM lParam) {
  if (message == WM_DESTROY && s.freePaperList != nullptr) {
    s.freePaperList(page);
  } else if (message == WM_INITDIALOG && s.initPaperList != nullptr) {
    s.initPaperList(reinterpret_cast<PAGECONTEXT*>(lParam));
  }
}

// The handled flag decides, not the answer: a hook that returns 5 but leaves handled at 0 lets the
// page go on with *result untouched, while one that returns 0 with handled set to 1 stops it with
// *result 0.
bool Hook(const PROLOGUESTEPS& s, int pageId, HWND page, UINT message, WPARAM wParam, LPARAM lParam,
          INT_PTR* result) {
  if (s.hook == nullptr) return false;
  int32_t handled = 0;
  const INT_PTR answer = s.hook(pageId, page, message, wParam, lParam, &handled);
  if (handled == 0) return false;
  if (result != nullptr) *result = answer;
  return true;
}

}  // namespace

PROLOGUESTEPS LibraryPrologueSteps() {
  PROLOGUESTEPS s{};
  s.commitImported = &CommitImportedSettings;
  s.createTabTips = &CreatePropSheetTabTips;
  s.easySetBar = &RunPageMessageServices;
  s.viewProc = &CmnPageViewProc;
  s.initPaperList = &InitPaperListStep;
  s.freePaperList = &FreePagePaperList;
  // Copies the pointer as it stands at this call; a table built earlier does not follow a later
  // change of the binding.
  s.hook = DDProc().DDProc_DlgProc;
  s.comboTips = &CmnDlgComboTipProc;
  s.checkAuthentication = &RunPageOpenedServices;
  return s;
}

bool RunPagePrologue(const PROLOGUESTEPS& s, PrologueShape shape, int pageId, HWND page, UINT message, WPARAM wParam,
                     LPARAM lParam, INT_PTR* result) {
  const bool init = message == WM_INITDIALOG;
  // Only meaningful on WM_INITDIALOG. For other messages lParam is something else, so this pointer
  // may be used in the init branches alone.
  auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
  // Comes before the hook, so the sheet's help forwarding is still switched on or off when the
  // hook takes the message.
  if (shape != PrologueShape::SubDialog) FollowSheetHelp(page, message, lParam);
  switch (shape) {
    case PrologueShape::DocViewFirst:
    case PrologueShape::DocPaperListFirst:
    case PrologueShape::DocInitialize: {
      if (init) {
        s.commitImported(page, wParam, context);
        s.createTabTips(page);
      }
      s.easySetBar(page, message, wParam, lParam);
      // The two orders differ only on WM_INITDIALOG and WM_DESTROY, since PaperListStep ignores
      // the rest.
      if (shape == PrologueShape::DocViewFirst) {
        s.viewProc(pageId, page, message, wParam, lParam);
        PaperListStep(s, page, message, lParam);
      } else {
        PaperListStep(s, page, message, lParam);
        s.viewProc(pageId, page, message, wParam, lParam);
      }
      // The paper list step has already run, so a hook that takes WM_DESTROY cannot keep the list
      // from being freed. It does suppress the combo tips and the authentication check.
      if (Hook(s, pageId, page, message, wParam, lParam, result)) return true;
      if (shape != PrologueShape::DocInitialize) s.comboTips(page, message, wParam, lParam);
      if (init) s.checkAuthentication(page, wParam, lParam);
      return false;
    }
    case PrologueShape::PrinterConfigure:
    case PrologueShape::PrinterSettings:
      if (init) s.commitImported(page, wParam, context);
      if (Hook(s, pageId, page, message, wParam, lParam, result)) return true;
      if (shape == PrologueShape::PrinterConfigure) s.comboTips(page, message, wParam, lParam);
      return false;
    case PrologueShape::Version:
      if (init) s.createTabTips(page);
      if (Hook(s, pageId, page, message, wParam, lParam, result)) return true;
      if (init) s.checkAuthentication(page, wParam, lParam);
      return false;
    case PrologueShape::SubDialog:
      return Hook(s, pageId, page, message, wParam, lParam, result);
  }
  return false;
}

// Unlike in Hook, result must not be null here. It is written only when the message is answered.
bool HandleCommonPageMessage(const PAGEIDROW& row, const DWORD* helpIds, HWND page, UINT message, WPARAM wParam,
                             LPARAM lParam, INT_PTR* result) {
  if (message == WM_HELP && lParam != 0 && helpIds != nullptr) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    ShowDriverHelp(static_cast<HWND>(info->hItemHandle), HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(helpIds));
    *result = 1;
    return true;
  }
  if (message == WM_CONTEXTMENU && helpIds != nullptr) {
    ShowDriverHelp(reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, reinterpret_cast<ULONG_PTR>(helpIds));
    *result = 1;
    return true;
  }
  // The conditions are tested before BeginPaint because that call validates the update region: a
  // page without a logo must leave WM_PAINT untouched for the default handling.
  if (message == WM_PAINT && row.logo != 0 && DDProc().DrawLogoImage != nullptr) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(page, &paint);
    RECT client{};
    GetClientRect(page, &client);
    DDProc().DrawLogoImage(dc, page, &client, row.logo);
    EndPaint(page, &paint);
    *result = 1;
    return true;
  }
  if (message != WM_NOTIFY || lParam == 0) return false;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code == static_cast<UINT>(PSN_HELP)) {
    // Read from the page's user data, since lParam points at the notification header here.
    PAGECONTEXT* context = GetDlgContext(page);
    // With the clip test asked for, the page measures its texts instead.
    if (!RunClipTestIfAsked(page, HelpPrinter(context).get())) {
      ShowDriverHelp(page, HELP_CONTEXT, static_cast<ULONG_PTR>(row.helpTopic));
    }
    *result = 0;
    return true;
  }
  return false;
}
