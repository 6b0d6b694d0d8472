// The authentication dialogs opened from the Basic page work on the page's
// session: its OEMDEV, DEVOPTION and printer, its permission; Cancel puts the
// session's record back. Without the right to change the document settings
// every entry of both dialogs is greyed, whatever the authentication kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/auth/auth_dialog_record.h"
#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "framework/message_rows.h"
#include "page_fixture.h"

namespace {

constexpr int kUserAuthControls[] = {kAuthGroupUser,       kAuthPublicUser,       kAuthRecordUser,
                                     kAuthUserNameLabel,   kAuthUserName,         kAuthPasswordLabel,
                                     kAuthPassword,        kAuthGroupDepartment,  kAuthDepartmentLabel,
                                     kAuthDepartment,      kAuthDepartmentPasswordLabel, kAuthDepartmentPassword,
                                     kAuthVerify};

TEST(AuthPageMode, TheRecordIsTheSessionsAndCancelPutsItBack) {
  PageFixture f({});
  AUTHDIALOGRECORD record(std::make_unique<PAGEAUTHARGS>(&f.page));
  EXPECT_TRUE(record.PageMode());
  EXPECT_EQ(record.args->oem, &f.oem());
  EXPECT_EQ(record.args->devOption, GetCurDevOption(&f.page));
  EXPECT_EQ(record.printer, GetCurPrinter(&f.page));
  EXPECT_FALSE(record.Locked());
  f.RevokePermission();
  EXPECT_TRUE(record.Locked());

  const uint8_t before = f.oem().nUserAuthType;
  f.oem().nUserAuthType = before == 0 ? 1 : 0;
  CancelAuthDialog(nullptr, record);
  EXPECT_EQ(f.oem().nUserAuthType, before);

  // Popup mode has no page behind it: nothing is ever locked there.
  AUTHPROMPTARGS args{&f.oem(), nullptr, nullptr};
  AUTHDIALOGRECORD popup(&args);
  EXPECT_FALSE(popup.PageMode());
  EXPECT_FALSE(popup.Locked());
}

TEST(AuthPageMode, WithoutPermissionEveryEntryIsGreyed) {
  RecordingDlgView user;
  for (int id : kUserAuthControls) user.Add(id);
  user.SetCheck(kAuthRecordUser, BST_CHECKED);
  // Device authentication with account track: every entry would be on.
  UpdateUserAuthControls(user, {true, 1, 1}, EmptyDevDesc(), 1, 1);
  EXPECT_TRUE(user.IsEnabled(kAuthUserName));
  LockUserAuthControls(user);
  for (int id : kUserAuthControls) EXPECT_FALSE(user.IsEnabled(id)) << id;

  RecordingDlgView server;
  for (int id = kServerLabel; id <= kExpensePassword; ++id) server.Add(id);
  LockServerSettingControls(server);
  for (int id = kServerLabel; id <= kExpensePassword; ++id) EXPECT_FALSE(server.IsEnabled(id)) << id;
}

// A printer with neither user authentication nor department management
// leaves every entry grey: the hint area says why, and only then.
TEST(AuthPageMode, NothingToEnterIsExplained) {
  MessageRows rows;
  rows.Set(MsgBlock::Hint, kNothingToSetHint,
           L"This printer uses neither user authentication nor department management, so there is nothing to enter here.");
  struct Case {
    int16_t auth, account;
    bool explained;
  } cases[] = {{0, 0, true}, {0, 4, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    RecordingDlgView view;
    for (int id : kUserAuthControls) view.Add(id);
    view.Add(kAuthHintText);
    view.SetCheck(kAuthPublicUser, BST_CHECKED);
    UpdateUserAuthControls(view, {true, c.auth, c.account}, EmptyDevDesc(), c.auth, c.account);
    const std::wstring hint = view.GetText(kAuthHintText);
    EXPECT_EQ(!hint.empty(), c.explained) << c.auth << " " << c.account;
    if (c.explained) {
      EXPECT_NE(hint.find(L"neither user authentication nor department management"), std::wstring::npos);
      EXPECT_FALSE(view.IsEnabled(kAuthUserName));
      EXPECT_FALSE(view.IsEnabled(kAuthDepartment));
    }
  }
}

// The sign-in dialogs offer every message to the model's dialog hook under
// their template ids: their own set-up runs first, and a message the hook
// takes goes no further.
std::vector<std::string> g_hookCalls;
int32_t g_hookTakes = 0;

TEST(AuthDialogHook, EveryMessageIsOfferedAfterTheDialogsOwnSetUp) {
  DDPROCFUNCS& dd = UiLibrary().ddproc;
  const PFN_DDProc_DlgProc saved = dd.DDProc_DlgProc;
  dd.DDProc_DlgProc = [](int id, HWND, UINT message, WPARAM, LPARAM, int32_t* handled) -> INT_PTR {
    g_hookCalls.push_back("hook " + std::to_string(id) + " " + std::to_string(message));
    *handled = g_hookTakes;
    return 77;
  };
  auto init = [](HWND, LPARAM) -> INT_PTR {
    g_hookCalls.push_back("init");
    return TRUE;
  };
  auto own = [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR {
    g_hookCalls.push_back("own " + std::to_string(message));
    return 5;
  };
  const struct {
    UINT message;
    int32_t takes;
    INT_PTR answer;
    std::vector<std::string> calls;  // with the template id in place of %
  } cases[] = {
      {WM_INITDIALOG, 0, TRUE, {"init", "hook % 272"}},
      {WM_INITDIALOG, 1, TRUE, {"init", "hook % 272"}},
      {WM_COMMAND, 0, 5, {"hook % 273", "own 273"}},
      {WM_COMMAND, 1, 77, {"hook % 273"}},
  };
  for (int id : {2171, 2178}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << id << " message " << c.message << " taken " << c.takes);
      g_hookCalls.clear();
      g_hookTakes = c.takes;
      // As the dialog procedures run it: the dialog's own handling only for
      // a message neither the set-up nor the hook answered.
      INT_PTR answer = 0;
      if (!AnswerAuthDialogFirst(id, nullptr, c.message, 0, 0, init, &answer)) answer = own(nullptr, c.message, 0, 0);
      EXPECT_EQ(answer, c.answer);
      std::vector<std::string> expected;
      for (std::string call : c.calls) {
        if (const size_t at = call.find('%'); at != std::string::npos) call.replace(at, 1, std::to_string(id));
        expected.push_back(call);
      }
      EXPECT_EQ(g_hookCalls, expected);
    }
  }
  dd.DDProc_DlgProc = saved;
}

}  // namespace
