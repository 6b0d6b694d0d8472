/*
 * Handles the dialog messages that the colour-adjust pages have in common and hands the rest to
 * the page's table of steps. WM_INITDIALOG stores the context in the window, and each later
 * message rebuilds the view, services and environment from it. Refresh and validate arrive as
 * messages of the view's own and return their answers through DWLP_MSGRESULT. Steps a page leaves
 * null are skipped, except refresh and validate, which are called without a test.
 */
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"

#include "common/help/dialog_help.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// No topic for the Help button: the view's host answers it.
constexpr DWORD kNoPageTopic = 0;
constexpr UINT kListItemHeight = 16;

}  // namespace

INT_PTR RunColAdjPageProc(const COLADJPAGESTEPS& steps, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("colour-adjust page", INT_PTR{0}, [&]() -> INT_PTR {
    // WM_INITDIALOG carries the context in lParam; later messages find it in DWLP_USER. Messages
    // such as WM_SETFONT arrive earlier still, when that field is null.
    auto* context = message == WM_INITDIALOG ? reinterpret_cast<PAGECONTEXT*>(lParam)
                                             : reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
    // Before WM_INITDIALOG, or without a record, nothing is answered.
    if (context == nullptr || GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
    Win32DlgView view(page);
    Win32PageServices services(page, context, steps.pageId, &SubDialogProcedure);
    PAGEENV env{view, services, context, GetCurOEMDev(context), UiDevDesc()};
    switch (message) {
      case WM_INITDIALOG:
        // Has to be done during this message, or the later ones would find no context and go
        // unanswered.
        SetWindowLongPtrW(page, DWLP_USER, lParam);
        SetDialogTemplateId(page, steps.pageId);
        RecordColAdjPage(context, steps.pageId, page);
        // Where each stop icon sits, and their tooltip window.
        StoreStopIconRect(page);
        CreateStopIconToolWnds(page);
        if (steps.init != nullptr) steps.init(env);
        return TRUE;
      case WM_DESTROY:
        ClearDialogTemplateId(page);
        if (steps.message != nullptr) steps.message(env, message, wParam, lParam);
        return 0;
      case WM_COLADJ_REFRESH:
        // The common texts of the device data first; the page's own table,
        // which the refresh applies, may reword them again.
        ReplaceDlgDispStringCmnItem(page, g_DispProperty0);
        steps.refresh(env);
        // A dialog procedure's TRUE only says the message was handled; the sender gets this value.
        // It is set last because messages handled during the refresh could overwrite it.
        SetWindowLongPtrW(page, DWLP_MSGRESULT, 1);
        return TRUE;
      case WM_COLADJ_VALIDATE:
        // A failed check still returns TRUE here; the sender sees the failure as the 0 stored in
        // DWLP_MSGRESULT.
        SetWindowLongPtrW(page, DWLP_MSGRESULT, steps.validate(env) ? 1 : 0);
        return TRUE;
      case WM_HELP:
      case WM_CONTEXTMENU:
        return AnswerDialogHelp(page, HelpPrinter(context).get(), message, wParam, lParam, steps.helpIds, kNoPageTopic)
                   ? TRUE
                   : FALSE;
      case WM_COMMAND:
        return steps.command != nullptr ? steps.command(env, HIWORD(wParam), LOWORD(wParam)) : 0;
      case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // Controls the page does not claim keep the height Windows gives them.
        if (item == nullptr || steps.measures == nullptr || !steps.measures(static_cast<int>(item->CtlID))) return 0;
        item->itemHeight = kListItemHeight;
        return TRUE;
      }
      case WM_DRAWITEM:
        return lParam != 0 && steps.draw != nullptr &&
                       steps.draw(env, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))
                   ? TRUE
                   : FALSE;
      default:
        // WM_HSCROLL from the sliders reaches the page this way.
        return steps.message != nullptr ? steps.message(env, message, wParam, lParam) : 0;
    }
  });
}
