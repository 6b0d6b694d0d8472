/*
 * Gives the tab pages one shared dialog procedure. It runs the common prologue, builds a PAGEENV
 * for the message and hands it to the page's steps. The context arrives with WM_INITDIALOG and is
 * kept in the window's DWLP_USER slot for later messages. Help is tried only when a page leaves a
 * message unanswered.
 */
#include "dproc/uni/pages/stamps/copyprotect/tab_page_proc.h"

#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"

INT_PTR RunTabPageProc(int pageId, const TABPAGESTEPS& steps, HWND page, UINT message, WPARAM wParam, LPARAM lParam,
                       const SUBDIALOGHELP* help) {
  return Barrier("copy-protect tab page", INT_PTR{0}, [&]() -> INT_PTR {
    INT_PTR result = 0;
    // Set before the prologue runs, so the window already carries its template id there.
    if (message == WM_INITDIALOG) SetDialogTemplateId(page, pageId);
    if (RunPagePrologue(LibraryPrologueSteps(), PrologueShape::SubDialog, pageId, page, message, wParam, lParam,
                        &result)) {
      return result;
    }
    // The pages' combos tell why an item is unavailable while their list is dropped.
    CmnDlgComboTipProc(page, message, wParam, lParam);
    // The slot is still empty during WM_INITDIALOG, so the context comes from lParam then.
    // Messages that Windows sends even earlier, such as WM_SETFONT, find null and end at the check
    // below.
    auto* context = message == WM_INITDIALOG ? reinterpret_cast<PAGECONTEXT*>(lParam)
                                             : reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
    if (context == nullptr || GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
    Win32DlgView view(page);
    Win32PageServices services(page, context, pageId, &SubDialogProcedure);
    PAGEENV env{view, services, context, GetCurOEMDev(context), UiDevDesc()};
    switch (message) {
      case WM_INITDIALOG:
        SetWindowLongPtrW(page, DWLP_USER, lParam);
        // The device data's common texts first (Restore Defaults); the
        // page's own table comes after and may reword them again.
        ReplaceDlgDispStringCmnItem(page, g_DispProperty0);
        steps.init(env);
        return TRUE;
      case WM_DESTROY:
        ClearDialogTemplateId(page);
        return 0;
      case kTabPageEnter:
        steps.enter(env);
        return TRUE;
      case kTabPageLeave:
        // A dialog procedure's return value only says whether the message was handled; the sender
        // gets its answer through DWLP_MSGRESULT, and TRUE makes Windows use it.
        SetWindowLongPtrW(page, DWLP_MSGRESULT, steps.leave(env) ? 1 : 0);
        return TRUE;
      case WM_COMMAND: {
        const INT_PTR answer = steps.command(env, HIWORD(wParam), LOWORD(wParam));
        // Zero from the page means it did not know the command, which may still be a help request.
        if (answer != 0 || help == nullptr) return answer;
        return AnswerSubDialogHelp(env, message, wParam, lParam, help->helpIds, help->topic) ? 1 : 0;
      }
      default: {
        // The message step is optional. Its nonzero answer wins over the help handling, even for
        // WM_HELP and WM_CONTEXTMENU.
        const INT_PTR answer = steps.message != nullptr ? steps.message(env, message, wParam, lParam) : 0;
        if (answer == 0 && help != nullptr && (message == WM_HELP || message == WM_CONTEXTMENU)) {
          return AnswerSubDialogHelp(env, message, wParam, lParam, help->helpIds, help->topic) ? TRUE : FALSE;
        }
        return answer;
      }
    }
  });
}
