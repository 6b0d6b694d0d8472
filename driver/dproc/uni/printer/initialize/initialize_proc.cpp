// The Initialize page's exported procedure and the procedures of its three
// setting dialogs.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/controls/window_state.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/initialize/initialize_dialogs.h"
#include "dproc/uni/printer/initialize/initialize_page.h"
#include "dproc/uni/printer/initialize/initialize_texts.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// What differs between the three setting dialogs.
struct AttestationTraits {
  using Dialog = AttestationSettingDialog;
  static constexpr int kTemplate = kAttestationDialog;
  static constexpr DWORD kHelpTopic = 13090;
  // The edit whose length limit is watched, and the limit used when the model's data defines none.
  static constexpr int kPassword = kRecipientPassword, kPasswordChars = kUserPasswordChars;
  static const DISPSTRTBL* Texts() { return g_DispAttestationSetting; }
  static const DWORD* HelpIds() { return AttestationSettingHelpIds(); }
};
struct DepartmentTraits {
  using Dialog = DepartmentSettingDialog;
  static constexpr int kTemplate = kDepartmentDialog;
  static constexpr DWORD kHelpTopic = 13140;
  static constexpr int kPassword = kDepartmentPassword, kPasswordChars = kDepartmentPasswordChars;
  static const DISPSTRTBL* Texts() { return g_DispDepartmentSetting; }
  static const DWORD* HelpIds() { return DepartmentSettingHelpIds(); }
};
struct EmailTraits {
  using Dialog = EmailSettingDialog;
  static constexpr int kTemplate = kEmailDialog;
  static constexpr DWORD kHelpTopic = 13170;
  // The id 0 makes WatchPassword skip this dialog, so no limit is watched in it.
  static constexpr int kPassword = 0, kPasswordChars = 0;  // no password
  static const DISPSTRTBL* Texts() { return g_DispEmailSetting; }
  static const DWORD* HelpIds() { return EmailSettingHelpIds(); }
};

// Answers help requests with the control topics and the dialog topic of the traits given. The
// result tells whether the message was a help request that has been handled.
template <typename T>
bool Help(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, T::HelpIds(), T::kHelpTopic);
}

// The password edit of an open setting dialog, its limit told once.
constexpr WindowState<WATCHEDFIELD> kPasswordLimit(L"ZeplorInitializePasswordLimit");

// Attaches the limit watch to the dialog's window. The state has to hang on the window because the
// dialog objects live only for a single call. Assigning the whole structure also resets what an
// earlier watch may have left in it.
template <typename T>
void WatchPassword(PAGEENV& env) {
  WATCHEDFIELD* field = T::kPassword != 0 ? kPasswordLimit.Of(env.view.Window()) : nullptr;
  if (field != nullptr) *field = {T::kPassword, EditFieldLimit(T::kPassword, T::kPasswordChars), {}};
}

// The sub-dialog frame around one setting dialog: its texts (the common
// table, then its own), stop-icon tips, hint icon and help.
template <typename T>
INT_PTR RunSettingDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Being static inside a template, the steps exist once for each traits type. The lambdas capture
  // nothing: what they need comes through PAGEENV, the traits or the window's own state.
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        if (HWND window = env.view.Window()) {
          // The dialog's own table comes second, so its text wins where both tables name the same
          // control.
          ReplaceDlgDispStringCmnItem(window, g_DispProperty0);
          ReplaceDlgDispString(window, T::Texts());
          CreateStopIconToolWnds(window);
        }
        // A dialog object holds only a reference to the environment, so a fresh one for each step
        // loses nothing between messages.
        typename T::Dialog(env).Init();
        // Comes after Init, so the first filling of the password edit happens before there is a
        // watch to notice it.
        WatchPassword<T>(env);
      },
      [](PAGEENV& env) { return typename T::Dialog(env).Ok(); },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        // Help is answered here and does not reach the dialog's Command. MAKEWPARAM rebuilds the
        // WM_COMMAND parameter, with the id in the low word and the code in the high word.
        if (id == IDHELP) return Help<T>(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
        // Find gives null where no watch was attached, as in the e-mail dialog. Otherwise the
        // watch sees the notification before the dialog does; the 1 is the number of watched
        // fields.
        if (WATCHEDFIELD* field = kPasswordLimit.Find(env.view.Window())) {
          WatchFieldLimit(env.view, code, id, field, 1);
        }
        return typename T::Dialog(env).Command(code, id);
      },
      [](PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        // The state is dropped with the window, so it cannot outlive the window or be found under
        // a reused handle. The message still goes on to Help below.
        if (message == WM_DESTROY) kPasswordLimit.Drop(env.view.Window());
        // Control 1015 is the owner-drawn hint icon. lParam is tested before it is read as a
        // structure, and TRUE tells the system that the drawing is done.
        if (message == WM_DRAWITEM && lParam != 0 && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID == 1015) {
          DrawHintIcon(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
          return TRUE;
        }
        return Help<T>(env, message, wParam, lParam) ? 1 : 0;
      }};
  return RunSubDialogProc(T::kTemplate, steps, dialog, message, wParam, lParam);
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocInitializeProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // The whole body runs inside Barrier. The 0 handed to it is what a dialog procedure returns for
  // a message it has not handled.
  return Barrier("Prc_DocInitializeProc", 0, [&]() -> INT_PTR {
    return RunDocPage(kInitializePageId, &MakeInitializePage, InitializePageHelpIds(), page, message, wParam, lParam);
  });
}

// The three procedures below differ only in their traits type, which picks the template, texts,
// help topics and dialog class. A further setting dialog would need its own traits and a procedure
// like these.
INT_PTR CALLBACK AttestationSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("AttestationSettingDlgProc", 0,
                 [&]() -> INT_PTR { return RunSettingDialog<AttestationTraits>(dialog, message, wParam, lParam); });
}
INT_PTR CALLBACK DepartmentSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DepartmentSettingDlgProc", 0,
                 [&]() -> INT_PTR { return RunSettingDialog<DepartmentTraits>(dialog, message, wParam, lParam); });
}
INT_PTR CALLBACK EmailSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("EmailSettingDlgProc", 0,
                 [&]() -> INT_PTR { return RunSettingDialog<EmailTraits>(dialog, message, wParam, lParam); });
}
