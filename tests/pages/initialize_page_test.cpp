// The Initialize page and its setting dialogs on a recording view, and the
// rules they check: the access number and the e-mail address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cipher/encrypt_setting.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/initialize/initialize_dialogs.h"
#include "dproc/uni/printer/initialize/initialize_page.h"
#include "dproc/uni/sheet/fields/email_address.h"
#include "page_fixture.h"

namespace {

TEST(InitializeRules, AccessNumbers) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},       {"0002", true},  {"9999", true},  {"0001", false}, {"0000", false},
      {"123", false},   {"2", false},    {"12345", false}, {"0100", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidAccessNumber(c.text), c.valid) << '"' << c.text << '"';
}

TEST(InitializeRules, EmailAddresses) {
  struct Case {
    const char* text;
    UINT codePage;
    int valid;
  } cases[] = {
      {"", 1252, 1},
      {"name@example.com", 1252, 1},
      {"@example.com", 1252, 0},
      {"name@", 1252, 0},
      {"name@host@example.com", 1252, 0},
      {"no-at-sign", 1252, 0},
      // In a double-byte code page the second byte of a character is no '@'.
      {"\x82\x40name@example.com", 932, 1},
      {"name\x82\x40", 932, 0},
      {"\x82\x40", 932, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidEmailAddressIn(c.text, c.codePage), c.valid) << '"' << c.text << '"';
  EXPECT_EQ(IsValidEmailAddress(nullptr), 1);
}

class InitializePageTest : public ::testing::Test {
 protected:
  InitializePageTest()
      : f({kAttestationBox, kAttestationButton, kDepartmentBox, kDepartmentButton, kAccessNumberLabel, kAccessNumber,
           kAccessNumberRange, kEmailNotifyBox, kEmailButton, kDriverVersionButton, kInitializeDefault}),
        page(*f.env) {}

  PageFixture f;
  InitializePage page;
};

TEST_F(InitializePageTest, AHiddenAccessNumberNeverHoldsTheUserOnThePage) {
  std::strcpy(f.oem().szAccessNumber, "0001");  // from an import: the rule refuses it
  f.oem().bAccountTracking = 1;
  page.Init();
  page.Refresh();
  EXPECT_FALSE(f.view.IsVisible(kAccessNumber)) << "the department controls are always hidden";
  EXPECT_FALSE(f.view.IsVisible(kDepartmentBox));
  EXPECT_FALSE(f.view.IsVisible(kDriverVersionButton)) << "the page's Driver Version has no action: not shown";
  EXPECT_EQ(page.Validate(), 0);
  EXPECT_TRUE(f.view.Boxes().empty());
  EXPECT_EQ(f.oem().bAccountTracking, 1) << "the hidden box keeps its flag";
  // Shown (a caller's own template), the same number is refused with the range message.
  f.view.Show(kAccessNumber, true);
  EXPECT_EQ(page.Validate(), kAccessNumber);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  f.view.SetText(kAccessNumber, L"0002");
  EXPECT_EQ(page.Validate(), 0);
  EXPECT_STREQ(f.oem().szAccessNumber, "0002");
}

TEST_F(InitializePageTest, DefaultResetsTheFlagsAndTheNumberOnly) {
  page.Init();
  f.oem().bUserAuthentication = 1;
  f.oem().bEmailNotify = 1;
  std::strcpy(f.oem().szAccessNumber, "1234");
  std::wcscpy(f.oem().szRecipientUserName, L"alice");
  std::strcpy(f.oem().szEmailAddress, "alice@example.com");
  page.Refresh();
  bool keep = false;
  page.Command(BN_CLICKED, kInitializeDefault, &keep);
  const OEMDEV& d = f.model.builtin();
  EXPECT_EQ(f.oem().bUserAuthentication, d.bUserAuthentication);
  EXPECT_EQ(f.oem().bEmailNotify, d.bEmailNotify);
  EXPECT_STREQ(f.oem().szAccessNumber, d.szAccessNumber);
  EXPECT_STREQ(f.oem().szRecipientUserName, L"alice");
  EXPECT_STREQ(f.oem().szEmailAddress, "alice@example.com");
}

// E-mail Notification ticked needs the address its dialog takes: without
// one the page warns, as the Other page does, and stays with the focus on
// the dialog's button; with one, or unticked, it may be left.
TEST_F(InitializePageTest, NotificationWithoutAnAddressIsRefused) {
  page.Init();
  page.Refresh();
  ASSERT_TRUE(f.view.IsVisible(kEmailNotifyBox)) << "the model notifies by e-mail";
  struct Case {
    int box;
    const char* address;
    int stays;
  } cases[] = {
      {BST_CHECKED, "", kEmailButton},
      {BST_CHECKED, "alice@example.com", 0},
      {BST_UNCHECKED, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box == BST_CHECKED ? "ticked, " : "not ticked, ") + '"' + c.address + '"');
    f.view.ClearCalls();
    std::strcpy(f.oem().szEmailAddress, c.address);
    f.view.SetCheck(kEmailNotifyBox, c.box);
    const size_t boxes = f.view.Boxes().size();
    EXPECT_EQ(page.Validate(), c.stays);
    EXPECT_EQ(f.view.Boxes().size(), boxes + (c.stays != 0 ? 1 : 0));
    if (c.stays != 0) {
      EXPECT_NE(f.view.Boxes().back().text.find(L"not complete"), std::wstring::npos);
    }
  }
}

TEST_F(InitializePageTest, ARefusedFlagComesBackAndAChangeIsTold) {
  page.Init();
  page.Refresh();
  const uint8_t before = f.oem().bUserAuthentication;
  f.view.SetCheck(kAttestationBox, before ? BST_UNCHECKED : BST_CHECKED);
  f.services.answers.push_back(101);
  bool keep = false;
  page.Command(BN_CLICKED, kAttestationBox, &keep);
  EXPECT_EQ(f.oem().bUserAuthentication, before);
  EXPECT_EQ(f.view.GetCheck(kAttestationBox), before ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_EQ(f.SheetChanges(), 0);
  f.view.SetCheck(kAttestationBox, before ? BST_UNCHECKED : BST_CHECKED);
  page.Command(BN_CLICKED, kAttestationBox, &keep);
  EXPECT_NE(f.oem().bUserAuthentication, before);
  EXPECT_EQ(f.SheetChanges(), 1);
  EXPECT_EQ(f.view.IsEnabled(kAttestationButton), f.oem().bUserAuthentication != 0 && f.view.IsVisible(kAttestationButton));
}

TEST(InitializeDialogs, AttestationKeepsAPublicUsersEntriesAndStoresARegisteredOne) {
  // The model's cipher for stored passwords, as the library reads it at attach.
  XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(LoadEncryptionSetting(h));
  XqfClose(h);
  PageFixture f({kPublicUser, kRecordUser, kRecipientUserName, kRecipientPassword, kSettingDefault});
  std::wcscpy(f.oem().szRecipientUserName, L"bob");
  f.oem().nUserAuthType = 0;
  AttestationSettingDialog dialog(*f.env);
  dialog.Init();
  EXPECT_EQ(f.view.GetCheck(kPublicUser), BST_CHECKED);
  EXPECT_FALSE(f.view.IsEnabled(kRecipientUserName));
  EXPECT_FALSE(f.view.IsEnabled(kRecipientPassword));
  EXPECT_EQ(f.view.GetText(kRecipientUserName), L"bob") << "disabled, the name is kept";
  f.view.SetCheck(kPublicUser, BST_UNCHECKED);
  f.view.SetCheck(kRecordUser, BST_CHECKED);
  dialog.Command(BN_CLICKED, kRecordUser);
  EXPECT_EQ(f.oem().nUserAuthType, 1);
  EXPECT_TRUE(f.view.IsEnabled(kRecipientUserName));
  f.view.SetText(kRecipientUserName, L"carol");
  f.view.SetText(kRecipientPassword, L"s3cret");
  ASSERT_TRUE(dialog.Ok());
  EXPECT_STREQ(f.oem().szRecipientUserName, L"carol");
  EXPECT_GT(f.oem().nRecipientPasswordLen, 0);
  EXPECT_EQ(std::memcmp(f.oem().szRecipientPassword, "s3cret", 6) == 0, false) << "the password is kept enciphered";
  // Shown again, it deciphers to what was typed.
  AttestationSettingDialog(*f.env).Init();
  EXPECT_EQ(f.view.GetText(kRecipientPassword), L"s3cret");
}

// While the model's rules hold the public user (the pass greys its button),
// the registered user is not offered either, and OK closes the dialog with
// the public user's entries kept as they were, empty ones included.
TEST(InitializeDialogs, AHeldPublicUserOffersNeitherChoiceAndClosesWithOk) {
  PageFixture f({kPublicUser, kRecordUser, kRecipientUserName, kRecipientPassword, kSettingDefault});
  f.oem().nUserAuthType = 0;
  f.oem().szRecipientUserName[0] = L'\0';
  f.view.Enable(kPublicUser, false);
  AttestationSettingDialog dialog(*f.env);
  dialog.Init();
  EXPECT_EQ(f.view.GetCheck(kPublicUser), BST_CHECKED);
  for (int id : {kPublicUser, kRecordUser, kRecipientUserName, kRecipientPassword}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
  EXPECT_TRUE(dialog.Ok());
  EXPECT_EQ(f.oem().nUserAuthType, 0);
}

// The Department Setting dialog, which no caller can open today (the page
// hides its opener), still keeps what it is given: the name, and the
// password stored enciphered and shown deciphered again.
TEST(InitializeDialogs, DepartmentKeepsItsNameAndItsPasswordEnciphered) {
  XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(LoadEncryptionSetting(h));
  XqfClose(h);
  PageFixture f({kDepartmentNameLabel, kDepartmentName, kDepartmentPassword, kSettingDefault});
  DepartmentSettingDialog dialog(*f.env);
  dialog.Init();
  f.view.SetText(kDepartmentName, L"Sales");
  f.view.SetText(kDepartmentPassword, L"4711");
  ASSERT_TRUE(dialog.Ok());
  EXPECT_STREQ(f.oem().szDepartmentName, "Sales");
  EXPECT_GT(f.oem().nDepartmentPasswordLen, 0);
  EXPECT_NE(std::memcmp(f.oem().szDepartmentPassword, "4711", 4), 0) << "the password is kept enciphered";
  DepartmentSettingDialog(*f.env).Init();
  EXPECT_EQ(f.view.GetText(kDepartmentName), L"Sales");
  EXPECT_EQ(f.view.GetText(kDepartmentPassword), L"4711");
}

TEST(InitializeDialogs, EmailNeedsAnAddressWhileNotifyingAndAValidOne) {
  struct Case {
    uint8_t notify;
    const wchar_t* address;
    bool ok;
  } cases[] = {
      {1, L"", false}, {0, L"", true}, {1, L"@example.com", false}, {0, L"x@", false}, {1, L"me@example.com", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.notify) << " " << std::string(c.address, c.address + wcslen(c.address)));
    PageFixture f({kEmailLabel, kEmailAddress, kSettingDefault});
    f.oem().bEmailNotify = c.notify;
    EmailSettingDialog dialog(*f.env);
    dialog.Init();
    f.view.SetText(kEmailAddress, c.address);
    EXPECT_EQ(dialog.Ok(), c.ok);
    EXPECT_EQ(f.view.Boxes().size(), c.ok ? 0u : 1u);
    if (!c.ok) {
      EXPECT_EQ(f.view.FocusedControl(), kEmailAddress);
    }
  }
}

}  // namespace
