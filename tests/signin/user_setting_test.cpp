// The User Setting dialog's logic on a recording view over a document
// session of the model: the job name, the secure-print password stored
// enciphered, the hide flag, Default and Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cipher/setting_cipher.h"
#include "common/oemdev/oemdev.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/printer/usersetting/user_setting_dialog.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "page_fixture.h"
#include "signin_support.h"

namespace {

class UserSetting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(LoadModelCipher());
    XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(file, nullptr);
    LoadEditFieldDefs(file);  // the model's rules for the password edit
    XqfClose(file);
  }
  static void TearDownTestSuite() { FreeEditFieldDefs(); }

  UserSetting()
      : f({kUserNameLabel, kLogonName, kJobNameGroup, kJobNameAuto, kJobNameCustom, kJobName, kPasswordGroup,
           kSecurePassword, kPasswordDigits, kHidePassword, kUserSettingDefault}) {}

  UserSettingDialog Dialog() { return UserSettingDialog(*f.env, state); }
  void Click(int id) { Dialog().Command(BN_CLICKED, static_cast<WORD>(id)); }

  std::string StoredPassword() {
    OEMDEV& oem = f.oem();
    std::string plain(oem.szJobPassword, sizeof oem.szJobPassword);
    const int32_t n = DecryptSettingString(GetCurPrinter(&f.page), plain.data(),
                                           static_cast<uint32_t>(oem.nJobPasswordLen),
                                           static_cast<int32_t>(plain.size()));
    return n >= 0 ? std::string(plain.c_str()) : "<damaged>";
  }
  void StorePassword(const char* text) {
    OEMDEV& oem = f.oem();
    std::memset(oem.szJobPassword, 0, sizeof oem.szJobPassword);
    std::strcpy(oem.szJobPassword, text);
    oem.nJobPasswordLen = static_cast<int16_t>(
        EncryptSettingString(GetCurPrinter(&f.page), oem.szJobPassword, sizeof oem.szJobPassword));
  }

  PageFixture f;
  USERSETTINGSTATE state;
};

TEST_F(UserSetting, OkStoresTheJobNameAndThePasswordEnciphered) {
  f.oem().nJobNameMode = 0;
  Dialog().Init();
  EXPECT_FALSE(f.view.IsEnabled(kJobName)) << "an automatic job name leaves the name edit off";
  // The logon name is the session's own text, as the dialog shows it.
  WCHAR user[261] = {};
  DWORD size = 261;
  ASSERT_TRUE(GetUserNameW(user, &size));
  char ansi[81] = {};
  WideCharToMultiByte(CP_ACP, 0, user, -1, ansi, 80, nullptr, nullptr);
  ASSERT_NE(GetSessionWork(&f.page), nullptr);
  EXPECT_STREQ(GetSessionWork(&f.page)->logonName, ansi);
  EXPECT_EQ(f.view.GetText(kLogonName), std::wstring(user));
  f.view.SetCheck(kJobNameAuto, BST_UNCHECKED);
  f.view.SetCheck(kJobNameCustom, BST_CHECKED);
  Click(kJobNameCustom);
  EXPECT_TRUE(f.view.IsEnabled(kJobName));
  f.view.SetText(kJobName, L"Quarterly report");
  f.view.SetText(kSecurePassword, L"4711");
  f.view.SetCheck(kHidePassword, BST_CHECKED);
  ASSERT_TRUE(Dialog().Ok());
  EXPECT_EQ(f.oem().nJobNameMode, 1);
  EXPECT_STREQ(f.oem().szJobName, L"Quarterly report");
  EXPECT_EQ(f.oem().bHidePassword, 1);
  EXPECT_EQ(std::string(f.oem().szJobPassword, sizeof f.oem().szJobPassword).find("4711"), std::string::npos)
      << "stored in the clear";
  EXPECT_EQ(StoredPassword(), "4711");
}

// Opened for secure print, only the password may be edited, and it must
// pass its rule even when empty.
TEST_F(UserSetting, EntriesThatKeepTheDialogOpen) {
  struct Case {
    const char* what;
    bool custom;
    const wchar_t* name;
    uint8_t output;
    const wchar_t* password;
    bool secureOpening;
  };
  const Case cases[] = {
      {"custom job name left empty", true, L"", 0, L"", false},
      {"secure print with no password", false, L"", 3, L"", true},
      {"a password shorter than its rule", false, L"", 0, L"12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageFixture g({kLogonName, kJobNameGroup, kJobNameAuto, kJobNameCustom, kJobName, kPasswordGroup,
                   kSecurePassword, kPasswordDigits, kHidePassword, kUserSettingDefault});
    g.oem().nOutputMethod = c.output;
    g.oem().nJobNameMode = c.custom ? 1 : 0;
    if (c.secureOpening) g.work().flags |= kWorkUserSettingOpen;
    const OEMDEV before = g.oem();
    USERSETTINGSTATE state;
    UserSettingDialog(*g.env, state).Init();
    if (c.secureOpening) {
      EXPECT_FALSE(g.view.IsEnabled(kJobNameAuto));
      EXPECT_FALSE(g.view.IsEnabled(kJobName));
      EXPECT_TRUE(g.view.IsEnabled(kSecurePassword));
    }
    g.view.SetText(kJobName, c.name);
    g.view.SetText(kSecurePassword, c.password);
    EXPECT_FALSE(UserSettingDialog(*g.env, state).Ok());
    EXPECT_FALSE(g.view.Boxes().empty()) << "the user is told why";
    EXPECT_EQ(std::memcmp(&g.oem(), &before, sizeof before), 0);
  }
}

TEST_F(UserSetting, ThePasswordTakesDigitsOnlyAsTyped) {
  Dialog().Init();
  f.view.SetText(kSecurePassword, L"12ab3");
  Dialog().Command(EN_UPDATE, kSecurePassword);
  EXPECT_EQ(f.view.GetText(kSecurePassword), L"123");
}

// A password the field cannot keep whole is not held under what is left of
// it: the user is told as it is typed, and OK refuses it until it is typed
// again.
TEST_F(UserSetting, APasswordTheFieldCutsIsToldAndRefused) {
  struct Case {
    const char* what;
    const wchar_t* typed;
    const wchar_t* kept;
  };
  const Case cases[] = {
      {"nine digits", L"123456789", L"12345678"},
      {"a line feed inside", L"12\n34", L"1234"},
      {"a letter inside", L"12a34", L"1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageFixture g({kLogonName, kJobNameGroup, kJobNameAuto, kJobNameCustom, kJobName, kPasswordGroup,
                   kSecurePassword, kPasswordDigits, kHidePassword, kUserSettingDefault});
    g.oem().nOutputMethod = 3;
    g.work().flags |= kWorkUserSettingOpen;
    const OEMDEV before = g.oem();
    USERSETTINGSTATE state;
    UserSettingDialog(*g.env, state).Init();
    g.view.SetText(kSecurePassword, c.typed);
    UserSettingDialog(*g.env, state).Command(EN_UPDATE, kSecurePassword);
    EXPECT_EQ(g.view.GetText(kSecurePassword), c.kept);
    ASSERT_EQ(g.view.Boxes().size(), 1u) << "the user is told as it is typed";
    EXPECT_FALSE(UserSettingDialog(*g.env, state).Ok());
    EXPECT_EQ(g.view.Boxes().size(), 2u) << "and again at OK";
    EXPECT_EQ(std::memcmp(&g.oem(), &before, sizeof before), 0);
    // Typed again as the field keeps it, it is taken.
    g.view.SetText(kSecurePassword, L"4711");
    UserSettingDialog(*g.env, state).Command(EN_UPDATE, kSecurePassword);
    EXPECT_TRUE(UserSettingDialog(*g.env, state).Ok());
  }
  // Nine digits pasted: the edit itself keeps eight (its text limit) and says
  // it was full; the user is told the rule at once.
  PageFixture g({kLogonName, kJobNameGroup, kJobNameAuto, kJobNameCustom, kJobName, kPasswordGroup, kSecurePassword,
                 kPasswordDigits, kHidePassword, kUserSettingDefault});
  USERSETTINGSTATE state;
  UserSettingDialog(*g.env, state).Init();
  // The edit says it was full before the paste's text is in it.
  g.view.SetText(kSecurePassword, L"");
  UserSettingDialog(*g.env, state).Command(EN_MAXTEXT, kSecurePassword);
  g.view.SetText(kSecurePassword, L"12345678");
  UserSettingDialog(*g.env, state).Command(EN_UPDATE, kSecurePassword);
  EXPECT_EQ(g.view.Boxes().size(), 1u) << "a paste the edit cut is told";
  // Once: further keys into the full field say nothing more.
  UserSettingDialog(*g.env, state).Command(EN_MAXTEXT, kSecurePassword);
  EXPECT_EQ(g.view.Boxes().size(), 1u) << "a further key is not told again";
  // The cut eight digits are not the password typed: OK refuses them until
  // the text is shortened and typed again.
  EXPECT_FALSE(UserSettingDialog(*g.env, state).Ok());
  g.view.SetText(kSecurePassword, L"1234");
  UserSettingDialog(*g.env, state).Command(EN_UPDATE, kSecurePassword);
  EXPECT_TRUE(UserSettingDialog(*g.env, state).Ok());
}

TEST_F(UserSetting, NoPasswordTypedAndAnotherOutputStoresAnEmptyPassword) {
  StorePassword("9999");
  f.oem().nOutputMethod = 0;
  Dialog().Init();
  EXPECT_EQ(f.view.GetText(kSecurePassword), L"9999");
  f.view.SetText(kSecurePassword, L"");
  ASSERT_TRUE(Dialog().Ok());
  EXPECT_TRUE(f.view.Boxes().empty());
  EXPECT_EQ(StoredPassword(), "");
  // No password at all, so choosing secure print later asks for one.
  EXPECT_EQ(f.oem().nJobPasswordLen, 0);
}

TEST_F(UserSetting, UnhidingEmptiesThePasswordAndARefusedChangeKeepsTheFlag) {
  StorePassword("2468");
  f.oem().bHidePassword = 1;
  Dialog().Init();
  EXPECT_EQ(f.view.GetCheck(kHidePassword), BST_CHECKED);
  EXPECT_EQ(f.view.GetText(kSecurePassword), L"2468");
  f.view.SetCheck(kHidePassword, BST_UNCHECKED);
  f.services.answers = {101};  // the rules refuse the change
  Click(kHidePassword);
  EXPECT_EQ(f.view.GetText(kSecurePassword), L"") << "a hidden password is never shown";
  EXPECT_EQ(f.oem().bHidePassword, 1);
  EXPECT_EQ(f.view.GetCheck(kHidePassword), BST_CHECKED);
  f.view.SetCheck(kHidePassword, BST_UNCHECKED);
  Click(kHidePassword);
  EXPECT_EQ(f.oem().bHidePassword, 0);
}

TEST_F(UserSetting, CancelAfterDefaultPutsEverythingBack) {
  f.oem().nJobNameMode = 1;
  std::wcscpy(f.oem().szJobName, L"Mine");
  f.oem().bHidePassword = 1;
  StorePassword("1357");
  const OEMDEV before = f.oem();
  SnapshotForSubDialog(&f.page);  // as the sub-dialog frame does when the dialog opens
  Dialog().Init();
  Click(kUserSettingDefault);
  EXPECT_EQ(f.view.FocusedControl(), kUserSettingDefault);
  EXPECT_NE(std::memcmp(&f.oem(), &before, sizeof before), 0) << "Default changed nothing to test";
  RestoreSubDialogSnapshot(&f.page);
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
}

TEST_F(UserSetting, WithoutPermissionOnlyTheNameIsShown) {
  f.RevokePermission();
  f.oem().nJobNameMode = 1;
  Dialog().Init();
  EXPECT_FALSE(f.view.GetText(kLogonName).empty());
  for (int id : {kJobNameGroup, kJobNameAuto, kJobNameCustom, kPasswordGroup, kSecurePassword, kPasswordDigits,
                 kHidePassword, kUserSettingDefault}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
}

TEST(UserSettingJobName, LongNamesAreCutToTheirBytes) {
  EXPECT_EQ(CutToAnsiBytes(std::wstring(70, L'x'), 64), std::wstring(64, L'x'));
  EXPECT_EQ(CutToAnsiBytes(L"short", 64), L"short");
  EXPECT_EQ(CutToAnsiBytes(L"", 64), L"");
  PageFixture f({kJobNameAuto, kJobNameCustom, kJobName, kSecurePassword, kHidePassword});
  USERSETTINGSTATE state;
  UserSettingDialog(*f.env, state).Init();
  f.view.SetText(kJobName, std::wstring(70, L'y'));
  f.view.SetEditSel(kJobName, 70, 70);
  UserSettingDialog(*f.env, state).Command(EN_UPDATE, kJobName);
  EXPECT_EQ(f.view.GetText(kJobName), std::wstring(64, L'y'));
  int start = 0;
  int end = 0;
  f.view.GetEditSel(kJobName, &start, &end);
  EXPECT_EQ(start, 64);
  EXPECT_EQ(end, 64);
}

}  // namespace
