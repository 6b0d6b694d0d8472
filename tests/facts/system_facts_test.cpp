// Windows version, process and locale facts, against what Wine reports.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/oemdev/default_paper.h"
#include "common/facts/system_facts.h"
#include "common/oemdev/oemdev_builtin.h"

namespace {

// Checks the version, process, locale and default paper facts. Pure functions such as
// ClassifyOSVersion and IsExcelImagePath get fixed inputs, while the functions that read the
// running system are compared with a direct Win32 call. The DefaultPaper tests build small paper
// lists with PaperList and check which row the user's country selects and what is copied from it
// into an OEMDEV. Their expected values are worked out from the locale at run time, so they hold
// in Letter and in A4 countries.
struct VersionCase {
  DWORD platform, major, minor;
  int expected;
};

class OsVersionClass : public ::testing::TestWithParam<VersionCase> {};

TEST_P(OsVersionClass, ClassifiesTheVersion) {
  EXPECT_EQ(ClassifyOSVersion(GetParam().platform, GetParam().major, GetParam().minor), GetParam().expected);
}

// On the NT platform everything listed above 5.2 counts as Vista or later, even 5.3. The last row
// has major version 4 like NT 4 but another platform, so the platform has to be looked at as well
// as the numbers.
INSTANTIATE_TEST_SUITE_P(Versions, OsVersionClass,
                         ::testing::Values(VersionCase{VER_PLATFORM_WIN32_NT, 4, 0, kOsNT4},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 5, 0, kOs2000},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 5, 1, kOsXP},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 5, 2, kOsServer2003},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 5, 3, kOsVistaOrLater},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 6, 0, kOsVistaOrLater},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 10, 0, kOsVistaOrLater},
                                           VersionCase{VER_PLATFORM_WIN32_NT, 3, 51, kOsUnknown},
                                           VersionCase{VER_PLATFORM_WIN32_WINDOWS, 4, 10, kOsUnknown}));

TEST(SystemFacts, VersionMatchesWhatWineReports) {
  OSVERSIONINFOW wine{};
  // GetVersionExW fails unless the structure's size is filled in first.
  wine.dwOSVersionInfoSize = sizeof wine;
  ASSERT_TRUE(GetVersionExW(&wine));
  EXPECT_EQ(GetOSVersionClass(), ClassifyOSVersion(wine.dwPlatformId, wine.dwMajorVersion, wine.dwMinorVersion));
  EXPECT_EQ(IsNT6OrLater() != FALSE, wine.dwMajorVersion >= 6);
  // This also ties the test to a system that reports a version above 5.2.
  EXPECT_EQ(GetOSVersionClass(), kOsVistaOrLater);
}

// Only the last path component counts, in any letter case and as a whole: a folder named
// excel.exe, a longer name or a further extension does not match. The final check asks about the
// test program itself.
TEST(SystemFacts, ExcelIsTheSpreadsheetImageOnly) {
  EXPECT_TRUE(IsExcelImagePath(L"C:\\Program Files\\Office\\EXCEL.EXE"));
  EXPECT_TRUE(IsExcelImagePath(L"c:\\office\\excel.exe"));
  EXPECT_TRUE(IsExcelImagePath(L"Excel.Exe"));
  EXPECT_FALSE(IsExcelImagePath(L"C:\\excel.exe\\WINWORD.EXE"));
  EXPECT_FALSE(IsExcelImagePath(L"C:\\Office\\EXCEL2.EXE"));
  EXPECT_FALSE(IsExcelImagePath(L"C:\\Office\\EXCEL.EXE.BAK"));
  EXPECT_FALSE(IsExcelImagePath(L"C:\\Office\\EXCEL"));
  EXPECT_FALSE(IsExcelImagePath(L""));
  EXPECT_FALSE(IsExcelProcess());
}

TEST(SystemFacts, LocaleMatchesWhatWineReports) {
  DWORD country = 0;
  // With LOCALE_RETURN_NUMBER the answer is a binary DWORD written into the text buffer. The size
  // is still given in WCHARs, so a DWORD counts as 4 / 2 = 2.
  ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_ICOUNTRY | LOCALE_RETURN_NUMBER,
                            reinterpret_cast<WCHAR*>(&country), sizeof country / sizeof(WCHAR)),
            0);
  EXPECT_EQ(GetLocaleCountry(), static_cast<int>(country));
  DWORD measure = 0;
  ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IMEASURE | LOCALE_RETURN_NUMBER,
                            reinterpret_cast<WCHAR*>(&measure), sizeof measure / sizeof(WCHAR)),
            0);
  // Windows reports 1 for the U.S. system and 0 for metric; whatever is not 1 is expected as 0.
  EXPECT_EQ(GetLocaleMeasure(), measure == 1 ? 1 : 0);
}

TEST(DefaultPaper, LetterForTheUsAndCanadaElseA4) {
  EXPECT_EQ(DefaultPaperIdForCountry(1), kPaperLetter);
  EXPECT_EQ(DefaultPaperIdForCountry(2), kPaperLetter);
  for (int other : {0, 7, 33, 44, 49, 81, 86, 351}) EXPECT_EQ(DefaultPaperIdForCountry(other), kPaperA4) << other;
}

// A description whose paper list holds the given rows and the end row.
struct PaperList {
  struct Row {
    const char* keyword;
    int32_t id, width, length, margin;
  };
  // desc points into this vector's storage, so the rows must not be resized once the constructor
  // has run and must live as long as desc is read.
  std::vector<PAPERROW> rows;
  std::unique_ptr<DEVDESC> desc = std::make_unique<DEVDESC>();

  // The one extra row is never filled in; it stays zeroed and serves as the end row.
  explicit PaperList(std::initializer_list<Row> list) : rows(list.size() + 1) {
    size_t i = 0;
    for (const Row& r : list) {
      PAPERROW& row = rows[i++];
      strcpy(row.head.keyword, r.keyword);
      row.head.value = r.id;
      row.width = r.width;
      row.length = r.length;
      // Each side gets its own value, so mixed-up sides would show: a margin of 50 gives 50, 51,
      // 52, 53, and the bottom margin is expected to be 53.
      for (int m = 0; m < 4; ++m) row.margins[m] = r.margin + m;
    }
    desc->PaperSizeRows = rows.data();
  }
};

// Legal stands first to show that the list's first row is not simply taken, and A4Second repeats
// id 9 to show that the earlier of two matching rows wins.
TEST(DefaultPaper, KeywordIsTheLocalesFirstRow) {
  const PaperList papers{
      {"Legal", 5, 2159, 3556, 42}, {"A4", 9, 2100, 2970, 40}, {"Letter", 1, 2159, 2794, 50}, {"A4Second", 9, 1, 1, 0}};
  const bool letter = DefaultPaperIdForCountry(GetLocaleCountry()) == kPaperLetter;
  char key[32] = "x";
  ASSERT_TRUE(GetDefaultPaperKey(*papers.desc, key, sizeof key));
  EXPECT_STREQ(key, letter ? "Letter" : "A4");

  char small[3] = "x";
  EXPECT_FALSE(GetDefaultPaperKey(*papers.desc, small, sizeof small));
  EXPECT_EQ(small[0], '\0');
  // key still holds the name found above, so an empty string afterwards proves that a failed
  // search clears it.
  const PaperList legalOnly{{"Legal", 5, 2159, 3556, 42}};
  EXPECT_FALSE(GetDefaultPaperKey(*legalOnly.desc, key, sizeof key));
  EXPECT_EQ(key[0], '\0');
  EXPECT_FALSE(GetDefaultPaperKey(EmptyDevDesc(), key, sizeof key));
  // Here the description has no list at all, unlike one whose list lacks the paper.
  DEVDESC noList{};
  EXPECT_FALSE(GetDefaultPaperKey(noList, key, sizeof key));
}

TEST(DefaultPaper, BuiltInDefaultTakesTheLocalesPaperAndUnit) {
  const PaperList papers{{"A4", 9, 2100, 2970, 40}, {"Letter", 1, 2159, 2794, 50}};
  const bool letter = DefaultPaperIdForCountry(GetLocaleCountry()) == kPaperLetter;
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  // 5 is neither Letter nor A4, so the checks below can't pass on a value that was left alone.
  oem->nPaperSize = 5;
  EXPECT_EQ(SetDefaultPaperGlobals(*papers.desc, oem.get()), letter ? kPaperLetter : kPaperA4);
  EXPECT_EQ(oem->nPaperSize, letter ? kPaperLetter : kPaperA4);
  EXPECT_EQ(oem->sizPaper.cx, letter ? 2159 : 2100);
  EXPECT_EQ(oem->sizPaper.cy, letter ? 2794 : 2970);
  EXPECT_EQ(oem->rcMargin.left, letter ? 50 : 40);
  EXPECT_EQ(oem->rcMargin.bottom, letter ? 53 : 43);
  const uint8_t unit = static_cast<uint8_t>(GetLocaleMeasure());
  for (uint8_t field : {oem->byUnitInUserDefPaper, oem->byUnitOutUserDefPaper, oem->byBindingUnit,
                        oem->byImageShiftUnit, oem->byPBUnit, oem->byTabImageShiftUnit}) {
    EXPECT_EQ(field, unit);
  }

  // Without the locale's paper the paper stays; the units are still set.
  const PaperList other{{letter ? "A4" : "Letter", letter ? 9 : 1, 1, 1, 0}};
  oem->nPaperSize = 5;
  // The unit is 0 or 1, so a leftover 7 would show that the units were skipped when the paper was
  // not found.
  oem->byPBUnit = 7;
  EXPECT_EQ(SetDefaultPaperGlobals(*other.desc, oem.get()), 5);
  EXPECT_EQ(oem->byPBUnit, unit);
  EXPECT_EQ(SetDefaultPaperGlobals(EmptyDevDesc(), oem.get()), 5);
}

}  // namespace
