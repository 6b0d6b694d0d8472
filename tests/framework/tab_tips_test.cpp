// Tab captions and tips read from device data: the model's and a fixture's.
#include <gtest/gtest.h>

#include <string>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"

namespace {

// Fills the table that TabTipTable() returns with tab captions and tips from a data file, then
// checks its rows by index or looks a tip up by its caption. The tests work on that one table, so
// each calls Load first, which empties the rows before filling them. A row with an empty section
// ends the table.
class TabTips : public ::testing::Test {
 protected:
  void Load(const wchar_t* file) {
    for (TABTIPROW* row = TabTipTable(); row->section[0] != '\0'; ++row) {
      row->caption[0] = L'\0';
      row->tip[0] = L'\0';
    }
    XQFHANDLE* h = XqfOpen(file);
    // A failed assertion here leaves only Load; the calling test goes on, with the rows already
    // emptied.
    ASSERT_NE(h, nullptr);
    LoadPropSheetTabTips(h);
    XqfClose(h);
  }
  static const TABTIPROW& Row(int i) { return TabTipTable()[i]; }
};

TEST_F(TabTips, TheModelsTabsHaveCaptionsAndTips) {
  Load(L"ZEPLOR_D.XQF");
  int rows = 0;
  for (const TABTIPROW* row = TabTipTable(); row->section[0] != '\0'; ++row, ++rows) {
    EXPECT_NE(row->caption[0], L'\0') << row->section;
    EXPECT_NE(row->tip[0], L'\0') << row->tipSection;
  }
  EXPECT_EQ(rows, 8);
  EXPECT_STREQ(Row(0).caption, L"Basics");
  EXPECT_EQ(std::wstring(Row(0).tip), L"Paper size, orientation, paper source and copies.\r\n"
                                      L"Output method: normal print, secure print, user box and hold.");
  // Compares addresses, not text: the lookup must return the row's own tip buffer.
  EXPECT_EQ(FindTabTip(L"Layout"), Row(1).tip);
  EXPECT_EQ(FindTabTip(L"layout"), nullptr) << "tab texts match exactly";
}

// A tab's tip names what its page offers on this model: the Cover Page has
// covers and separator pages, no transparency interleaving.
TEST_F(TabTips, TheCoverPageTabNamesWhatThePageOffers) {
  Load(L"ZEPLOR_D.XQF");
  const WCHAR* tip = FindTabTip(L"Cover Page");
  // Ends the test before a null pointer could reach the std::wstring constructor below.
  ASSERT_NE(tip, nullptr);
  const std::wstring text = tip;
  EXPECT_NE(text.find(L"separator pages"), std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"interleav"), std::wstring::npos) << text;
}

TEST_F(TabTips, EdgeCasesOfTheData) {
  Load(L"FRAMEWORK_FIXTURE.XQF");
  EXPECT_STREQ(Row(0).caption, L"Basics") << "the item key matched in any case";
  const std::wstring tip = Row(0).tip;
  // The first line, 150 letters and CR LF, takes 152 of these 511 characters, which leaves 359 for
  // the rest.
  EXPECT_EQ(tip.size(), 511u);
  EXPECT_EQ(tip.substr(0, 152), std::wstring(150, L'A') + L"\r\n");
  EXPECT_STREQ(Row(1).caption, L"") << "no item key: no caption, so no tab gets the tip";
  EXPECT_STREQ(Row(1).tip, L"The only line") << "empty lines are left out";
  EXPECT_STREQ(Row(2).caption, L"");
  EXPECT_STREQ(Row(2).tip, L"") << "a missing section leaves the row empty";
}

}  // namespace
