/*
 * Runs one dialog message through a fixed chain: clip test, page prologue, combo tips, then the
 * steps the dialog supplied, and last the shared help. The context arrives with WM_INITDIALOG and
 * is kept in DWLP_USER, from which later messages take it. The record is edited in place while the
 * dialog is open, so Cancel depends on the copy made at WM_INITDIALOG, either in the session's
 * scratch record or in a window property.
 */
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "common/cliptest/clip_test_dialog.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "common/help/dialog_help.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"

namespace {

// The window property holding a dialog's own copy of the record.
constexpr wchar_t kOwnCopyProperty[] = L"ZeplorSubDialogCopy";

// The window property owns this heap copy until DropOwnCopy takes it off the window and deletes
// it.
void TakeOwnCopy(HWND dialog, PAGECONTEXT* context) {
  const OEMDEV* current = GetCurOEMDev(context);
  if (current != nullptr) SetPropW(dialog, kOwnCopyProperty, new OEMDEV(*current));
}

void PutOwnCopyBack(HWND dialog, PAGECONTEXT* context) {
  const auto* copy = static_cast<const OEMDEV*>(GetPropW(dialog, kOwnCopyProperty));
  OEMDEV* current = GetCurOEMDev(context);
  if (copy != nullptr && current != nullptr) *current = *copy;
}

// RemovePropW gives null when no copy was stored, and deleting null does nothing, so a second call
// is harmless.
void DropOwnCopy(HWND dialog) { delete static_cast<OEMDEV*>(RemovePropW(dialog, kOwnCopyProperty)); }

}  // namespace

INT_PTR RunSubDialogProc(int templateId, const SUBDIALOGSTEPS& steps, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam, const SUBDIALOGHELP* help) {
  return Barrier("sub-dialog", INT_PTR{0}, [&]() -> INT_PTR {
    INT_PTR result = 0;
    if (message == WM_INITDIALOG) SetDialogTemplateId(dialog, templateId);
    // F1 or the Help button with the clip test asked for: the dialog measures its texts.
    if ((message == WM_HELP || (message == WM_COMMAND && LOWORD(wParam) == IDHELP)) &&
        RunClipTestIfAsked(dialog, HelpPrinter(reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER))).get())) {
      return 1;
    }
    if (RunPagePrologue(LibraryPrologueSteps(), PrologueShape::SubDialog, templateId, dialog, message, wParam, lParam,
                        &result)) {
      return result;
    }
    CmnDlgComboTipProc(dialog, message, wParam, lParam);
    // DWLP_USER is not filled yet during WM_INITDIALOG, so the context must come from lParam
    // there.
    auto* context = message == WM_INITDIALOG ? reinterpret_cast<PAGECONTEXT*>(lParam)
                                             : reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no context in DWLP_USER and end
    // here.
    if (context == nullptr || GetCurOEMDev(context) == nullptr || IsEmptyDevDesc(UiDevDesc())) return 0;
    Win32DlgView view(dialog);
    Win32PageServices services(dialog, context, templateId, &SubDialogProcedure);
    // The environment lives for this one message only, so no step may keep a pointer or reference
    // to it.
    PAGEENV env{view, services, context, GetCurOEMDev(context), UiDevDesc()};
    if (message == WM_INITDIALOG) {
      // Stored before init runs, because filling controls can send notifications back into this
      // procedure while init is still working.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      // The copy is taken before init, so Cancel also takes back whatever init or its rules write
      // to the record.
      if (steps.ownCopy) {
        TakeOwnCopy(dialog, context);
      } else {
        SnapshotForSubDialog(context);
      }
      // The device data may reword the common buttons; the dialog's own
      // table comes after and may reword them again.
      ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
      steps.init(env);
      return TRUE;
    }
    if (message == WM_DESTROY) {
      ClearDialogTemplateId(dialog);
      // Cancel has read the copy by now: EndDialog only marks the dialog for closing, and
      // WM_DESTROY follows once the procedure has returned. The message still goes on to the
      // dialog's own handler below.
      if (steps.ownCopy) DropOwnCopy(dialog);
    }
    const bool helpMessage = message == WM_HELP || message == WM_CONTEXTMENU ||
                             (message == WM_COMMAND && LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED);
    if (message != WM_COMMAND) {
      const INT_PTR answer = steps.message != nullptr ? steps.message(env, message, wParam, lParam) : 0;
      if (answer == 0 && helpMessage && help != nullptr) {
        return AnswerSubDialogHelp(env, message, wParam, lParam, help->helpIds, help->topic) ? TRUE : FALSE;
      }
      return answer;
    }
    if (LOWORD(wParam) == IDOK) {
      if (steps.ok(env)) EndDialog(dialog, IDOK);
      return 1;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      if (steps.ownCopy) {
        PutOwnCopyBack(dialog, context);
      } else {
        RestoreSubDialogSnapshot(context);
      }
      // Runs after the record is back, so the callback sees the old values.
      if (steps.cancel != nullptr) steps.cancel(env);
      EndDialog(dialog, IDCANCEL);
      return 1;
    }
    const INT_PTR answer = steps.command != nullptr ? steps.command(env, HIWORD(wParam), LOWORD(wParam)) : 0;
    if (answer == 0 && helpMessage && help != nullptr) {
      return AnswerSubDialogHelp(env, message, wParam, lParam, help->helpIds, help->topic) ? 1 : 0;
    }
    return answer;
  });
}

bool AnswerSubDialogHelp(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds, DWORD topic) {
  return AnswerDialogHelp(env.view.Window(), HelpPrinter(env.context).get(), message, wParam, lParam, helpIds, topic);
}
