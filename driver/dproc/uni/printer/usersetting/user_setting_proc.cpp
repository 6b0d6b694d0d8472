// The User Setting dialog's procedure: the sub-dialog frame of the document
// pages around UserSettingDialog.
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/usersetting/user_setting_dialog.h"

inline constexpr int kUserSettingTemplate = 131;

INT_PTR CALLBACK UserSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) { UserSettingDialog(env).Init(); }, [](PAGEENV& env) { return UserSettingDialog(env).Ok(); },
      [](PAGEENV& env, WORD code, WORD id) { return UserSettingDialog(env).Command(code, id); }};
  return RunSubDialogProc(kUserSettingTemplate, steps, dialog, message, wParam, lParam);
}
