// The procedure shared by the document pages: prologue, the common messages,
// then the page object's own steps inside the property-sheet notifications.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "common/contracts/dproc_funcs.h"
#include "common/facts/printer_facts.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/win32/return_pass.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/protocol/apply_refusal.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"

namespace {

// What one message needs to run a page object. `env` holds references to `view` and `services` of
// the same object, so both must stay declared before it, and a page object made from `env` must
// not outlive the PageRun.
struct PageRun {
  PageRun(int pageId, HWND page, PAGECONTEXT* context)
      : view(page),
        services(page, context, pageId, &SubDialogProcedure),
        env{view, services, context, GetCurOEMDev(context), UiDevDesc()} {}
  Win32DlgView view;
  Win32PageServices services;
  PAGEENV env;
};

// Posted rather than sent, so the focus moves after the sheet has finished the activation under
// way. The last argument 1 tells WM_NEXTDLGCTL that wParam is a window handle, not a direction.
void FocusTabControl(HWND page) {
  HWND sheet = GetParent(page);
  if (sheet == nullptr) return;
  auto tab = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  if (tab != nullptr) PostMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tab), 1);
}

INT_PTR Notify(int pageId, DocPageFactory make, HWND page, const NMHDR* header) {
  PAGECONTEXT* context = GetDlgContext(page);
  const UINT code = header->code;
  if (code != static_cast<UINT>(PSN_SETACTIVE) && code != static_cast<UINT>(PSN_KILLACTIVE) &&
      code != static_cast<UINT>(PSN_APPLY)) return 0;
  // PAGEENV promises the page a model description, so without one, or without a current record, no
  // page object is made and the notification gets the default answer.
  if (GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
  PageRun run(pageId, page, context);
  std::unique_ptr<DocPage> p = make(run.env);
  if (code == static_cast<UINT>(PSN_SETACTIVE)) {
    FocusTabControl(page);
    // The order matters: the page takes back its own marks, the rules mark the rows afresh, the
    // hints follow those marks, and Refresh then fills the controls from the settled state.
    p->BeforeRules();
    const int option = p->WholePageOption();
    // Option value 0 is a real option, so only a negative answer selects the pass over the whole
    // page.
    if (option >= 0) {
      run.services.RunDeviceOptionConstraints(0, option);
    } else {
      RunPageConstraintsOnReturn(page);
    }
    DispHintControl(page, context, pageId);
    p->Refresh();
    return 0;
  }
  if (code == static_cast<UINT>(PSN_KILLACTIVE)) {
    const int failing = p->Validate();
    if (failing == 0) {
      SetWindowLongPtrW(page, DWLP_MSGRESULT, 0);
      return 0;
    }
    // A negative answer such as kStayWithoutFocus skips the focus move but still reaches the
    // refusal below.
    if (failing > 0) {
      HWND control = GetDlgItem(page, failing);
      if (control != nullptr) PostMessageW(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), 1);
    }
    // The sheet reads the refusal from DWLP_MSGRESULT; the return value 1 only tells the dialog
    // manager that the message was handled.
    SetWindowLongPtrW(page, DWLP_MSGRESULT, 1);
    return 1;
  }
  // Taking the refusal also clears it, so it stops this one Apply and the next gets through. It is
  // tested first, so a refused page neither runs its own Apply nor tells the sheet to apply.
  if (TakeApplyRefused(page)) {
    SetWindowLongPtrW(page, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
    return TRUE;
  }
  p->Apply();
  SendApplyNow(context);
  return 0;
}

}  // namespace

// Runs each message through the prologue, then the common handler, then the page's own steps;
// either of the first two can finish the message with its own result. An unknown page id answers 0
// before anything else runs.
INT_PTR RunDocPage(int pageId, DocPageFactory make, const DWORD* helpIds, HWND page, UINT message, WPARAM wParam,
                   LPARAM lParam) {
  const PAGEIDROW* row = FindPageRow(pageId);
  if (row == nullptr) return 0;
  return Barrier(row->procedure, INT_PTR{0}, [&]() -> INT_PTR {
    INT_PTR result = 0;
    // One reading of the page's controls serves the whole message.
    const SharedPageControls sharedControls(page);
    // So does one reading of the session printer's spooler records.
    auto* session = reinterpret_cast<PAGECONTEXT*>(message == WM_INITDIALOG ? lParam
                                                                            : GetWindowLongPtrW(page, DWLP_USER));
    const PrinterRecordsScope printerRecords(session != nullptr ? GetCurPrinter(session) : nullptr);
    if (RunPagePrologue(LibraryPrologueSteps(), row->shape, pageId, page, message, wParam, lParam, &result)) {
      return result;
    }
    if (HandleCommonPageMessage(*row, helpIds, page, message, wParam, lParam, &result)) return result;
    switch (message) {
      case WM_INITDIALOG: {
        auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
        SetWindowLongPtrW(page, DWLP_USER, lParam);
        ForgetPagePass(page);
        // The constraint rules know the page by its window identifier.
        SetWindowLongPtrW(page, GWLP_ID, pageId);
        ReplaceDlgDispStringCmnItem(page, g_DispProperty0);
        CreatePageTooltips(pageId, page, PropSheetTabTooltip(page));
        DispHintControl(page, context, pageId);
        if (GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
        PageRun run(pageId, page, context);
        // The page object lives only for this statement, and Notify and WM_COMMAND make new ones.
        // What must last between messages belongs in the controls, the context or the record, not
        // in a DocPage member.
        make(run.env)->Init();
        return 0;
      }
      case WM_DRAWITEM:
        if (!DrawCommonPageItem(pageId, page, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return 0;
        SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
        return TRUE;
      case WM_NOTIFY:
        return lParam != 0 ? Notify(pageId, make, page, reinterpret_cast<const NMHDR*>(lParam)) : 0;
      case WM_COMMAND: {
        auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
        // Controls can send WM_COMMAND while the dialog is still being set up, before the context
        // is stored, so null is expected here.
        if (context == nullptr || GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
        PageRun run(pageId, page, context);
        bool keepFocus = false;
        const INT_PTR answer = make(run.env)->Command(HIWORD(wParam), LOWORD(wParam), &keepFocus);
        if (keepFocus) SetWindowLongPtrW(page, DWLP_MSGRESULT, 1);
        return answer;
      }
      default:
        return 0;
    }
  });
}
