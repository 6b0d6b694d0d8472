// Save Easy Set on its real window (template 167), opened from the bar's
// Save button with the page context.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/controls/window_state.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/preset_dialog_frame.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_help.h"
#include "dproc/uni/presets/dialogs/save_dialog.h"
#include "dproc/uni/presets/dialogs/save_dialog_open.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"

namespace {

// The name and comment fields of an open dialog: a text longer than they
// take is told once.
struct SAVEFIELDLIMITS {
  // Each field has its own notice, so a message told for the name does not use up the one for the
  // comment.
  FieldLimitNotice name;
  FieldLimitNotice comment;
};
// Ties the notices to the dialog's window, so they last from message to message; WM_DESTROY drops
// them.
constexpr WindowState<SAVEFIELDLIMITS> kFieldLimits(L"ZeplorSaveEasySetLimits");

// Gives null until WM_INITDIALOG has stored the pointer.
PAGECONTEXT* ContextOf(HWND dialog) {
  return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The sharing choice is settled here from the list as it is on opening; OK later asks the session
// for the list again.
void OnSaveDialogInit(HWND dialog, Win32DlgView& view, PAGECONTEXT* context) {
  ApplyPresetDialogTexts(dialog, g_DispSaveEasySet);
  InitPresetDialogFrame(dialog);
  RefreshPresetDialogMarks(dialog, 0, IDD_SAVE_EASY_SET);
  InitSaveEasySet(view, SessionEasySets(context), IsSessionPrinterAdmin(context), GetPresetIconCount(ImageModule()));
}

// Without a store target nothing is saved and the dialog stays open. It closes only on IDOK, since
// any other answer means the user still has something to correct or may cancel.
void OnOk(HWND dialog, Win32DlgView& view) {
  PAGECONTEXT* context = ContextOf(dialog);
  SessionPrinterNames names;
  PresetStoreTarget target{};
  if (!SessionStoreTarget(context, &names, &target)) return;
  if (OnSaveEasySetOk(view, context, SessionEasySets(context), target) == IDOK) EndDialog(dialog, IDOK);
}

INT_PTR HandleSaveDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32DlgView view(dialog);
  switch (message) {
    case WM_INITDIALOG:
      // Stored before the fields are filled, because later messages no longer carry the context
      // and read it from the window.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      OnSaveDialogInit(dialog, view, reinterpret_cast<PAGECONTEXT*>(lParam));
      return TRUE;
    case WM_MEASUREITEM:
      return MeasurePresetDialogItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_DRAWITEM:
      return DrawPresetDialogItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSaveIconCheck:
          // The notification code is not looked at: the handler only derives the list's state from
          // the box, so an extra call changes nothing.
          OnSaveIconChecked(view);
          return TRUE;
        case kSaveName:
        case kSaveComment:
          // Both fields share this path, the control number choosing the limit and the notice.
          // Without window state the length check is left out, but the message still counts as
          // handled.
          if (SAVEFIELDLIMITS* limits = kFieldLimits.Of(dialog)) {
            const bool name = LOWORD(wParam) == kSaveName;
            CheckTypedText(view, HIWORD(wParam), LOWORD(wParam), name ? kPresetNameChars : kSaveCommentChars,
                           name ? limits->name : limits->comment);
          }
          return TRUE;
        case IDOK:
          OnOk(dialog, view);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      // FALSE lets the system go on with its own handling of the message after the state is gone.
      kFieldLimits.Drop(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SaveEasySetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("SaveEasySetDlgProc", FALSE, [&]() -> INT_PTR {
    // The model's own hook sees every message first and may take it.
    INT_PTR answer = 0;
    if (OfferToModelHook(IDD_SAVE_EASY_SET, dialog, message, wParam, lParam, &answer)) return answer;
    // Help comes after the model's hook and before the dialog's own handling, so a message
    // answered by either does not reach the code below.
    if (AnswerPresetDialogHelp(dialog, message, wParam, lParam, SaveEasySetHelpIds(), kSaveEasySetHelpTopic))
      return TRUE;
    return HandleSaveDialogMessage(dialog, message, wParam, lParam);
  });
}

}  // namespace

// Runs modally and returns what EndDialog was given. The context is passed as a bare pointer, so
// it has to stay valid until this call returns.
INT_PTR RunSaveEasySetDialog(HWND page, PAGECONTEXT* context) {
  return MyDialogBox(DialogModule(), page, IDD_SAVE_EASY_SET, &SaveEasySetDlgProc,
                     reinterpret_cast<LPARAM>(context));
}
