#include "dproc/uni/printer/auth/auth_clip_tests.h"

#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "common/cliptest/clip_test.h"

namespace {

struct CLIPROW {
  int control;
  int kind;
};

// Group boxes and labels are measured as static texts, the radio buttons
// with their circles' room, the buttons with their frames'.
constexpr CLIPROW kUserAuthRows[] = {
    {kAuthGroupUser, kClipStatic},         {kAuthGroupDepartment, kClipStatic},
    {kAuthPublicUser, kClipCheck},         {kAuthRecordUser, kClipCheck},
    {kAuthUserNameLabel, kClipStatic},     {kAuthPasswordLabel, kClipStatic},
    {kAuthDepartmentLabel, kClipStatic},   {kAuthDepartmentPasswordLabel, kClipStatic},
    {kAuthServerButton, kClipButton},      {kAuthVerify, kClipButton},
    {IDOK, kClipButton},                   {IDCANCEL, kClipButton},
    {IDHELP, kClipButton},
};

constexpr CLIPROW kServerSettingRows[] = {
    {kServerLabel, kClipStatic},       {kTreeDomainLabel, kClipStatic}, {kExpenseCodeLabel, kClipStatic},
    {kExpensePasswordLabel, kClipStatic}, {IDOK, kClipButton},        {IDCANCEL, kClipButton},
    {IDHELP, kClipButton},
};

// The server list draws its items behind the room of their mark.
constexpr int kServerItemRoom = 20;

// Measures the rows' controls, and the server list's items when `list` is
// not 0, between the dialog's banners; false when no clip test was asked for.
template <size_t N>
bool RunClipList(HWND dialog, HANDLE printer, const WCHAR* name, const CLIPROW (&rows)[N], int list) {
  const int mode = IsClipTestMode(dialog, printer);
  if (mode == 0) return false;
  ClipTestBanner(name, true);
  for (const CLIPROW& row : rows) ClipTestControl(dialog, row.control, row.kind, mode);
  if (list != 0) ClipTestComboControl(dialog, list, L"ServerSetting Combo", kServerItemRoom, mode);
  ClipTestBanner(name, false);
  return true;
}

}  // namespace

bool ClipTestUserAuthenticDlg(HWND dialog, HANDLE printer) {
  return RunClipList(dialog, printer, L"User Authentication/Account Track Dialog", kUserAuthRows, 0);
}

bool ClipTestServerSettingDlg(HWND dialog, HANDLE printer) {
  return RunClipList(dialog, printer, L"User Authentication Server Settings Dialog", kServerSettingRows, kServerList);
}
