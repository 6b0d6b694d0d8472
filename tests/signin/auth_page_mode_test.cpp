// The authentication dialogs opened from the Basic page work on the page's
// session: its OEMDEV, DEVOPTION and printer, its permission; Cancel puts the
// session's record back. Without the right to change the document settings
// every entry of both dialogs is greyed, whatever the authentication kinds.
#include <gtest/gtest.h>

#include <memory>

#include "common/session/session_accessors.h"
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
  UpdateUserAuthControls(user, {true, 1, 1}, nullptr, 1, 1);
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
    UpdateUserAuthControls(view, {true, c.auth, c.account}, nullptr, c.auth, c.account);
    const std::wstring hint = view.GetText(kAuthHintText);
    EXPECT_EQ(!hint.empty(), c.explained) << c.auth << " " << c.account;
    if (c.explained) {
      EXPECT_NE(hint.find(L"neither user authentication nor department management"), std::wstring::npos);
      EXPECT_FALSE(view.IsEnabled(kAuthUserName));
      EXPECT_FALSE(view.IsEnabled(kAuthDepartment));
    }
  }
}

}  // namespace
