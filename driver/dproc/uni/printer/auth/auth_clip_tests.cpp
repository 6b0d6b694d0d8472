#include "dproc/uni/printer/auth/auth_clip_tests.h"

#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/sheet/cliptest/clip_test.h"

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

template <size_t N>
void MeasureRows(HWND dialog, const CLIPROW (&rows)[N], int mode) {
  for (const CLIPROW& row : rows) ClipTestControl(dialog, row.control, row.kind, mode);
}

}  // namespace

bool ClipTestUserAuthenticDlg(HWND dialog, HANDLE printer) {
  const int mode = IsClipTestMode(dialog, printer);
  if (mode == 0) return false;
  const WCHAR* name = L"User Authentication/Account Track Dialog";
  ClipTestBanner(name, true);
  MeasureRows(dialog, kUserAuthRows, mode);
  ClipTestBanner(name, false);
  return true;
}

bool ClipTestServerSettingDlg(HWND dialog, HANDLE printer) {
  const int mode = IsClipTestMode(dialog, printer);
  if (mode == 0) return false;
  const WCHAR* name = L"User Authentication Server Settings Dialog";
  ClipTestBanner(name, true);
  MeasureRows(dialog, kServerSettingRows, mode);
  ClipTestComboControl(dialog, kServerList, L"ServerSetting Combo", kServerItemRoom, mode);
  ClipTestBanner(name, false);
  return true;
}
