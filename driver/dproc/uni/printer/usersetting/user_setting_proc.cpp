// The User Setting dialog's procedure: the sub-dialog frame of the document
// pages around UserSettingDialog, with the dialog's display texts, stop
// icon, tooltip window, hint icon and help.
#include "common/handles/handles.h"
#include "common/controls/window_state.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/usersetting/user_setting_dialog.h"
#include "dproc/uni/printer/usersetting/user_setting_texts.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

inline constexpr int kUserSettingTemplate = 131;

namespace {

constexpr int kHintIcon = 1015;

// The dialog's tooltip window, kept with the dialog and destroyed with it.
constexpr WindowState<WindowHandle> kTooltip(L"ZeplorUserSettingTip");
// Looked up by window, so each open dialog has its own state.
constexpr WindowState<USERSETTINGSTATE> kState(L"ZeplorUserSettingState");

// The dialog object is a temporary made afresh for each message; whatever must outlast one message
// belongs in USERSETTINGSTATE. The state is dereferenced unchecked, so it must exist for the
// window before this is called.
UserSettingDialog DialogOf(PAGEENV& env) { return UserSettingDialog(env, *kState.Of(env.view.Window())); }

void OpenUserSetting(PAGEENV& env) {
  // The texts and tool windows are put in place before Init runs the rules and fills the controls.
  HWND tip = DressUserSettingWindow(env.view.Window());
  if (WindowHandle* kept = kTooltip.Of(env.view.Window())) kept->reset(tip);
  DialogOf(env).Init();
}

bool AnswerHelp(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, UserSettingHelpIds(), kUserSettingHelpTopic);
}

INT_PTR UserSettingMessage(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  // Both entries go with the window; after this DialogOf has no state to work on, so nothing may
  // call it.
  if (message == WM_DESTROY) {
    kTooltip.Drop(env.view.Window());
    kState.Drop(env.view.Window());
    return 0;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // The two icons have different painters. Any other owner-drawn item is also answered TRUE,
    // with nothing drawn for it here.
    if (item->CtlID == kHintIcon) DrawHintIcon(item);
    if (item->CtlID == kPasswordStopIcon) ReqDrawStopInfoIcon(env.view.Window(), kPasswordStopIcon, item);
    return TRUE;
  }
  return AnswerHelp(env, message, wParam, lParam) ? 1 : 0;
}

}  // namespace

namespace {

INT_PTR UserSettingDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // One static table serves every open dialog, so the steps capture nothing and reach their dialog
  // only through env.
  static const SUBDIALOGSTEPS steps = {&OpenUserSetting, [](PAGEENV& env) { return DialogOf(env).Ok(); },
                                       [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
                                         // The Help button arrives as a command, so it is packed
                                         // back into a WM_COMMAND, id in the low word and code in
                                         // the high word, to share AnswerHelp with the other help
                                         // messages.
                                         if (id == IDHELP)
                                           return AnswerHelp(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
                                         return DialogOf(env).Command(code, id);
                                       },
                                       &UserSettingMessage};
  return RunSubDialogProc(kUserSettingTemplate, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK UserSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("UserSettingDlgProc", 0, [&] { return UserSettingDlgProcWork(dialog, message, wParam, lParam); });
}
