// The Other page on a recording view (e-mail notification and its address,
// the spreadsheet job control and Default in and out of the shell), the
// address check and cut, the shell's image path, and the version texts of
// the Version page and dialog against tables of our own.
#include <gtest/gtest.h>

#include <cstring>

#include "common/facts/system_facts.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/layout/chapter_list.h"
#include "dproc/uni/pages/other/email_address.h"
#include "dproc/uni/pages/other/other_page.h"
#include "dproc/uni/pages/other/version_texts_view.h"
#include "page_fixture.h"

namespace {

bool LeadByte82(BYTE b) { return b == 0x82; }

TEST(EmailAddress, CheckTable) {
  struct CASE {
    const char* address;
    EmailCheck expected;
  };
  const CASE cases[] = {
      {"", EmailCheck::Valid},
      {"ann@example.com", EmailCheck::Valid},
      {"a@b", EmailCheck::Valid},
      {"@example.com", EmailCheck::Malformed},
      {"ann@", EmailCheck::Malformed},
      {"ann@@example.com", EmailCheck::Malformed},
      {"ann@example@com", EmailCheck::Malformed},
      {"annexample.com", EmailCheck::Malformed},
      {"ann smith@example.com", EmailCheck::Malformed},
      {"ann\"@example.com", EmailCheck::Malformed},
      {"ann@example.com\r\n@PJL SET X=1", EmailCheck::Malformed},
      {"ann@example.com\x7f", EmailCheck::Malformed},
      // 0x40 as the trail byte of a double-byte character is no at sign.
      {"\x82\x40" "ann@example.com", EmailCheck::Valid},
      {"ann\x82\x40", EmailCheck::Malformed},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(CheckEmailAddress(c.address, &LeadByte82), c.expected) << c.address;
  }
}

TEST(EmailAddress, CutNeverSplitsACharacter) {
  // 130 bytes with a double-byte character at bytes 127 and 128.
  std::string text(127, 'a');
  text += "\x82\x41";
  text += "b";
  ASSERT_EQ(text.size(), 130u);
  EXPECT_EQ(ChapterCutLength(text, kEmailAddressBytes, &LeadByte82), 127u);
  std::string plain(130, 'a');
  EXPECT_EQ(ChapterCutLength(plain, kEmailAddressBytes, &LeadByte82), 128u);
}

TEST(ShellImagePath, ExplorerIgnoringCaseOnly) {
  struct CASE {
    const wchar_t* path;
    bool shell;
  };
  const CASE cases[] = {
      {L"C:\\Windows\\explorer.exe", true},  {L"C:\\WINDOWS\\EXPLORER.EXE", true},
      {L"explorer.exe", true},               {L"D:/tools/Explorer.Exe", true},
      {L"C:\\x\\explorer.exe.bak", false},   {L"C:\\x\\iexplorer.exe", false},
      {L"C:\\explorer.exe\\app.exe", false}, {L"C:\\Windows\\explorer", false},
      {L"", false},                          {L"C:\\Office\\EXCEL.EXE", false},
  };
  for (const CASE& c : cases) EXPECT_EQ(IsExplorerImagePath(c.path), c.shell) << c.path;
  EXPECT_TRUE(IsExcelImagePath(L"C:\\Office\\excel.exe"));
}

class OtherPageTest : public ::testing::Test {
 protected:
  OtherPageTest()
      : f({IDC_OTHER_EXCEL_JOB_CTRL, IDC_OTHER_EXCEL_JOB_CTRL_STOP, IDC_OTHER_PPT_WHITE_BKG,
           IDC_OTHER_PPT_WHITE_BKG_STOP, IDC_OTHER_RECT_OUT_MODE, IDC_OTHER_RECT_OUT_MODE_STOP,
           IDC_OTHER_EMAIL_NOTIFY, IDC_OTHER_EMAIL_STOP, IDC_OTHER_EMAIL_ADDRESS, IDC_OTHER_VERSION,
           IDC_OTHER_DEFAULT}) {}

  void Open(bool inShell = false) {
    OtherPage page(*f.env, inShell);
    page.Init();
    page.Refresh();
  }
  int Leave() { return OtherPage(*f.env, false).Validate(); }

  PageFixture f;
};

TEST_F(OtherPageTest, AddressCheckedWhenThePageIsLeft) {
  Open();
  EXPECT_TRUE(f.view.IsVisible(IDC_OTHER_EMAIL_ADDRESS));
  EXPECT_FALSE(f.view.IsEnabled(IDC_OTHER_EMAIL_ADDRESS));
  f.view.SetCheck(IDC_OTHER_EMAIL_NOTIFY, BST_CHECKED);
  OtherPage(*f.env, false).Command(BN_CLICKED, IDC_OTHER_EMAIL_NOTIFY, nullptr);
  EXPECT_EQ(f.oem().bEmailNotify, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_OTHER_EMAIL_ADDRESS));

  // Notification without an address.
  EXPECT_EQ(Leave(), IDC_OTHER_EMAIL_ADDRESS);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.view.Boxes().back().text, L"The entry is not complete.\nEnter the e-mail address to notify.");

  // An address that is not one: its own message; the fields are kept.
  f.view.SetText(IDC_OTHER_EMAIL_ADDRESS, L"ann@@example.com");
  EXPECT_EQ(Leave(), IDC_OTHER_EMAIL_ADDRESS);
  EXPECT_NE(f.view.Boxes().back().text.find(L"not valid"), std::wstring::npos);
  EXPECT_STREQ(f.oem().szEmailAddress, "ann@@example.com");

  f.view.SetText(IDC_OTHER_EMAIL_ADDRESS, L"ann@example.com");
  EXPECT_EQ(Leave(), 0);
  EXPECT_STREQ(f.oem().szEmailAddress, "ann@example.com");
  EXPECT_EQ(f.view.Boxes().size(), 2u);

  // Notification off: an empty address passes, a bad one is still refused.
  f.view.SetCheck(IDC_OTHER_EMAIL_NOTIFY, BST_UNCHECKED);
  f.view.SetText(IDC_OTHER_EMAIL_ADDRESS, L"");
  EXPECT_EQ(Leave(), 0);
  EXPECT_EQ(f.oem().bEmailNotify, 0);
  f.view.SetText(IDC_OTHER_EMAIL_ADDRESS, L"@example.com");
  EXPECT_EQ(Leave(), IDC_OTHER_EMAIL_ADDRESS);
}

TEST_F(OtherPageTest, PastedAddressCutToTheRecord) {
  Open();
  f.view.SetText(IDC_OTHER_EMAIL_ADDRESS, std::wstring(140, L'x'));
  OtherPage(*f.env, false).Command(EN_UPDATE, IDC_OTHER_EMAIL_ADDRESS, nullptr);
  EXPECT_EQ(f.view.GetText(IDC_OTHER_EMAIL_ADDRESS).size(), kEmailAddressBytes);
  EXPECT_EQ(f.SheetChanges(), 1);
  // A record whose address fills the field and lacks its end is shown whole
  // but no further.
  std::memset(f.oem().szEmailAddress, 'y', sizeof f.oem().szEmailAddress);
  Open();
  EXPECT_EQ(f.view.GetText(IDC_OTHER_EMAIL_ADDRESS), std::wstring(kEmailAddressBytes, L'y'));
}

TEST_F(OtherPageTest, SpreadsheetJobControlChangesOnlyByDefaultInTheShell) {
  f.work().excelJobCtrl = f.model.desc()->ExcelJobCtrlDefault != 0 ? 0 : 1;
  const int32_t user = f.work().excelJobCtrl;
  for (bool shell : {false, true}) {
    Open(shell);
    EXPECT_FALSE(f.view.IsEnabled(IDC_OTHER_EXCEL_JOB_CTRL)) << shell;
    EXPECT_EQ(f.view.GetCheck(IDC_OTHER_EXCEL_JOB_CTRL), f.work().excelJobCtrl != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  // An application's sheet: Default leaves it.
  OtherPage(*f.env, false).Command(BN_CLICKED, IDC_OTHER_DEFAULT, nullptr);
  EXPECT_EQ(f.work().excelJobCtrl, user);
  // The printer's own preferences (the shell): Default resets it.
  OtherPage(*f.env, true).Command(BN_CLICKED, IDC_OTHER_DEFAULT, nullptr);
  EXPECT_EQ(f.work().excelJobCtrl, f.model.desc()->ExcelJobCtrlDefault);
  EXPECT_FALSE(f.view.IsEnabled(IDC_OTHER_EXCEL_JOB_CTRL));
}

TEST_F(OtherPageTest, VersionButtonOpensTheDialogAndChangesNothing) {
  Open();
  const OEMDEV before = f.oem();
  OtherPage(*f.env, false).Command(BN_CLICKED, IDC_OTHER_VERSION, nullptr);
  EXPECT_EQ(f.services.dialogsRun, (std::vector<int>{kVersionInfoDialog}));
  EXPECT_EQ(std::memcmp(&before, &f.oem(), sizeof before), 0);
  EXPECT_EQ(f.SheetChanges(), 0);
}

// A table of rows with the given texts ("" for a row without text, null to
// leave the row out).
struct FakeTable {
  explicit FakeTable(std::initializer_list<std::pair<const char*, const wchar_t*>> rows) {
    for (const auto& [key, text] : rows) {
      if (text == nullptr) continue;
      DISPSTRTBL row{};
      row.ids[0] = kDispCodeOnly;
      std::strncpy(row.key, key, sizeof row.key - 1);
      std::wcsncpy(row.text, text, kDispTextChars - 1);
      table.push_back(row);
    }
    table.push_back(DISPSTRTBL{});
  }
  std::vector<DISPSTRTBL> table;
};

TEST(VersionTexts, ComponentBlockAndLines) {
  const VERSIONVALUES values{L"lumero M5X", L"1.2.6", L"6.6.6.5.7"};
  FakeTable all({{"Version_Driver", L"Version"},
                 {"Version_Core", L"Core Module:"},
                 {"Version_Sub", L"Model Module:"},
                 {"Version_XQF", L"Model Data:"},
                 {"Copyright1", L"Copyright line"},
                 {"Copyright3", L"Third line"}});
  VERSIONTEXTS t = BuildVersionTexts(all.table.data(), values);
  EXPECT_EQ(t.driverName, L"lumero M5X");
  EXPECT_EQ(t.versionLine, L"Version 1.2.6");
  EXPECT_EQ(t.components,
            L"Core Module:\t: 2.03.32-0.07e\r\nModel Module:\t: 1.0.0\r\nModel Data:\t: 6.6.6.5.7");
  EXPECT_EQ(t.tabStop, 4 * 13 + 4);
  EXPECT_EQ(t.lines[0], L"Copyright line");
  EXPECT_EQ(t.lines[1], L"");
  EXPECT_EQ(t.lines[2], L"Third line");

  FakeTable dataOnly({{"version_xqf", L"Data:"}});
  t = BuildVersionTexts(dataOnly.table.data(), values);
  EXPECT_EQ(t.components, L"Data:\t: 6.6.6.5.7");
  EXPECT_EQ(t.versionLine, L"Version 1.2.6");

  // Rows without texts: the values alone behind the tab, at a tab stop of 4.
  FakeTable empty({{"Version", L""}, {"Version_Core", L""}, {"Version_Sub", L""}, {"Version_XQF", L""}});
  t = BuildVersionTexts(empty.table.data(), values);
  EXPECT_EQ(t.components, L"\t: 2.03.32-0.07e\r\n\t: 1.0.0\r\n\t: 6.6.6.5.7");
  EXPECT_EQ(t.tabStop, 4);

  // A 31-character driver version still fits the line.
  const std::wstring longVersion(31, L'9');
  t = BuildVersionTexts(all.table.data(), {L"d", longVersion, L""});
  EXPECT_EQ(t.versionLine, L"Version " + longVersion);
}

}  // namespace
