#include "dproc/uni/printer/auth/dialog_help.h"

#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/sheet/cliptest/clip_test_dialog.h"
#include "dproc/uni/sheet/controls/control_helpers.h"

namespace {

constexpr DWORD kHintIcon = 1015;
constexpr DWORD kHintText = 1016;
constexpr DWORD kSeparator = 1069;

// Pairs of control and topic, one pair to a line.
// clang-format off
const DWORD kUserAuthIds[] = {
    kAuthGroupUser, 13012,
    kAuthPublicUser, 13100,
    kAuthRecordUser, 13110,
    kAuthUserNameLabel, 13120,
    kAuthUserName, 13120,
    kAuthPasswordLabel, 13130,
    kAuthPassword, 13130,
    kAuthServerButton, 13132,
    kAuthGroupDepartment, 13032,
    kAuthDepartmentLabel, 13150,
    kAuthDepartment, 13150,
    kAuthDepartmentPasswordLabel, 13160,
    kAuthDepartmentPassword, 13160,
    kAuthVerify, 13180,
    kHintIcon, kNoHelp,
    kHintText, kNoHelp,
    kSeparator, kNoHelp,
    0, 0};

const DWORD kServerSettingIds[] = {
    kServerLabel, 13210,
    kServerList, 13210,
    kTreeDomainLabel, 13220,
    kTreeDomain, 13220,
    kExpenseCodeLabel, 13230,
    kExpenseCode, 13230,
    kExpensePasswordLabel, 13240,
    kExpensePassword, 13240,
    kSeparator, kNoHelp,
    0, 0};
// clang-format on

}  // namespace

const DWORD* UserAuthHelpIds() { return kUserAuthIds; }
const DWORD* ServerSettingHelpIds() { return kServerSettingIds; }

DWORD HelpTopicOf(const DWORD* helpIds, int control) {
  for (const DWORD* pair = helpIds; pair != nullptr && pair[0] != 0; pair += 2) {
    if (pair[0] == static_cast<DWORD>(control)) return pair[1];
  }
  return 0;
}

DIALOGHELPCALL DialogHelpFor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                             DWORD topic) {
  const auto table = reinterpret_cast<ULONG_PTR>(helpIds);
  if (message == WM_HELP && lParam != 0) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    if (info->iContextType != HELPINFO_WINDOW) return {true, nullptr, 0, 0};
    return {true, static_cast<HWND>(info->hItemHandle), HELP_WM_HELP, table};
  }
  if (message == WM_CONTEXTMENU) return {true, reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, table};
  if (message == WM_COMMAND && LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
    return {true, dialog, HELP_CONTEXT, topic};
  }
  return {false, nullptr, 0, 0};
}

bool AnswerDialogHelp(HWND dialog, HANDLE printer, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                      DWORD topic) {
  const DIALOGHELPCALL call = DialogHelpFor(dialog, message, wParam, lParam, helpIds, topic);
  if (!call.handled) return false;
  // The Help button with the clip test asked for measures the texts instead.
  if (call.command == HELP_CONTEXT && RunClipTestIfAsked(dialog, printer)) return true;
  if (call.window != nullptr) ShowDriverHelp(call.window, call.command, call.data);
  return true;
}
