// The device option list, its choices and the default DEVOPTION, built from
// the model's data file and from fixtures derived from it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"

namespace {

// Builds option lists from XQF files and checks them together with the DEVOPTION that the build
// fills. A test opens a file, puts the built-in values into a DEVOPTION and passes both to the
// builder, which returns the rows and stores the default choice indexes and the option count in
// the record. Look-ups by keyword then need the list and the record as a pair, because the record
// holds bare indexes into the list's choices. The list is separate from the file handle and is
// released with FreeDevOptionList, while the handle closes itself at the end of the test.
struct XqfCloser {
  void operator()(XQFHANDLE* h) const { XqfClose(h); }
};
using Xqf = std::unique_ptr<XQFHANDLE, XqfCloser>;

// A failed open yields an empty pointer, which the tests assert on; unique_ptr does not call the
// closer for null.
Xqf Open(const wchar_t* name) { return Xqf(XqfOpen(name)); }

// Taking the array by reference restricts this to fields of exactly 48 characters. The text must
// be terminated, since the string is read up to its first null.
std::wstring Name(const WCHAR (&text)[48]) { return reinterpret_cast<const wchar_t*>(text); }

TEST(DevOptionList, ModelOptionsAndDefaultChoices) {
  Xqf file = Open(L"ZEPLOR_D.XQF");
  ASSERT_TRUE(file);
  DEVOPTION defaults;
  InitBuiltinDevOption(&defaults);
  // Starts at a value no list can have, so a count left unwritten would show.
  int count = -1;
  DEVOPTITEM* list = BuildDevOptionList(file.get(), false, &defaults, &count);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(count, CountDevOptionRows(list));
  EXPECT_EQ(defaults.OptionCount, count);
  EXPECT_STREQ(list[0].head.keyword, "OpMachine");
  EXPECT_EQ(Name(list[0].name), L"Machine Type");
  EXPECT_EQ(list[0].head.rowSize, 152);
  // The end row carries the row size like the others but has an empty keyword, and it is not
  // included in the count.
  EXPECT_EQ(list[count].head.rowSize, 152);
  EXPECT_EQ(list[count].head.keyword[0], 0);
  // The value of a row is its own index, the same index that selects its place in the record's
  // Option array.
  for (int i = 0; i < count; ++i) EXPECT_EQ(list[i].head.value, i);

  // These defaults were stored by the build above; InitBuiltinDevOption alone leaves the option
  // count at 0, with which no look-up succeeds.
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpDuplex", "EnaOpDuplex"), 1);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpHDD", "DisOpHDD"), 1);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpMemoryCard1", "DisOpMemoryCard1"), 1);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpOutTray1", "DisOpOutTray1"), 1);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "DevUserAuthentication", "DevUserAuthentic_Dis"), 1);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "DevAccountTrack", "DevAccountTrack_Dis"), 1);
  const int memory = FindDevOption(list, "OpMemory");
  ASSERT_GE(memory, 0);
  EXPECT_EQ(CountDevOptChoices(list[memory].pChoices), 9);
  const DEVOPTCHOICE& c = list[memory].pChoices[3];
  EXPECT_EQ(c.head.rowSize, 144);
  EXPECT_EQ(c.head.value, 3);
  EXPECT_EQ(c.head.iconId, 32515);
  EXPECT_EQ(c.head.constrained, 0);
  EXPECT_STREQ(c.head.keyword, "384MB");  // the device's own answer
  EXPECT_EQ(Name(c.name), L"384 MB");
  FreeDevOptionList(list);
}

TEST(DevOptionList, InterimServerChoiceOnlyWhenOffered) {
  Xqf file = Open(L"ZEPLOR_D.XQF");
  ASSERT_TRUE(file);
  for (bool offered : {false, true}) {
    SCOPED_TRACE(offered);
    int32_t def = -1;
    // Returns one option's choices without a list around them and gives the index of the default
    // choice through the last argument.
    DEVOPTCHOICE* choices = BuildDevOptionChoices(file.get(), offered, "DevUserAuthentication", &def);
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(def, 0);
    EXPECT_EQ(CountDevOptChoices(choices), offered ? 4 : 3);
    EXPECT_EQ(FindDevOptChoice(choices, "DevUserAuthentic_InterSV"), offered ? 2 : -1);
    // The choice behind the dropped one moves up by one.
    const int general = FindDevOptChoice(choices, "DevUserAuthentic_GeneralSV");
    EXPECT_EQ(general, offered ? 3 : 2);
    // Values are renumbered after a choice is dropped: this one has value 3 with the interim
    // choice and 2 without it, so value and index stay equal.
    EXPECT_EQ(choices[general].head.value, general);
    // An array of choices built on its own belongs to the caller and is freed directly, not
    // through FreeDevOptionList.
    delete[] choices;
  }
  // For an unknown option the result is null and the default index is not written, so the caller's
  // 7 survives.
  int32_t untouched = 7;
  EXPECT_EQ(BuildDevOptionChoices(file.get(), true, "NoSuchOption", &untouched), nullptr);
  EXPECT_EQ(untouched, 7);
}

TEST(DevOptionList, MoreThanSixtyFourOptions) {
  Xqf file = Open(L"OEMDEV_MANYOPTIONS.XQF");
  ASSERT_TRUE(file);
  DEVOPTION defaults;
  InitBuiltinDevOption(&defaults);
  int count = 0;
  DEVOPTITEM* list = BuildDevOptionList(file.get(), false, &defaults, &count);
  ASSERT_NE(list, nullptr);
  // The list keeps 70 rows while the count stops at 64, the number of places in the record. Code
  // that walks the Option array must go by the count, not by the rows.
  EXPECT_EQ(CountDevOptionRows(list), 70);  // every row is listed
  EXPECT_EQ(count, 64);
  EXPECT_EQ(defaults.OptionCount, 64);
  EXPECT_STREQ(list[69].head.keyword, "OpExtra54");
  EXPECT_NE(list[69].pChoices, nullptr);
  // Options past the 64 places have no chosen choice.
  EXPECT_EQ(GetChosenDevOptChoice(&defaults, list, 69), nullptr);
  // OpExtra54 is row 69, beyond the last place, so even its first choice does not count as chosen.
  // OpExtra48 is row 63, the last one with a place.
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpExtra54", "DisOpExtra54"), 0);
  EXPECT_EQ(IsDevOptionValue(&defaults, list, "OpExtra48", "DisOpExtra48"), 1);  // row 63
  FreeDevOptionList(list);
}

TEST(DevOptionList, MissingChoiceSectionOrFileGivesNoList) {
  Xqf file = Open(L"OEMDEV_NOCHOICES.XQF");
  ASSERT_TRUE(file);
  DEVOPTION defaults;
  InitBuiltinDevOption(&defaults);
  // Stale values are planted here to show that a failed build clears the count and the indexes
  // instead of leaving them to be used without a list.
  defaults.OptionCount = 5;
  defaults.Option[1] = 3;
  int count = -1;
  EXPECT_EQ(BuildDevOptionList(file.get(), false, &defaults, &count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(defaults.OptionCount, 0);
  EXPECT_EQ(defaults.Option[1], 0);
  EXPECT_EQ(BuildDevOptionList(nullptr, false, &defaults, &count), nullptr);
}

TEST(DefaultDevOption, PaperMediaAndAcquisitionFromTheFile) {
  Xqf file = Open(L"OEMDEV_DEFAULTS_A.XQF");
  ASSERT_TRUE(file);
  struct Case {
    const char* paperKeyword;
    int16_t paper;
  } cases[] = {{"A4", 9}, {"a4", 9}, {"B5", 1}, {nullptr, 1}};  // no such paper: the first item
  for (const Case& c : cases) {
    // The null keyword is replaced for the trace, since it can't be printed as text.
    SCOPED_TRACE(c.paperKeyword ? c.paperKeyword : "(none)");
    DEVOPTION opt;
    InitBuiltinDevOption(&opt);
    BuildDefaultDevOption(file.get(), c.paperKeyword, &opt);
    // The paper is looked up once and applied to every tray. The keyword ignores case, so "a4"
    // finds 9 like "A4", while "B5" and null fall back to 1.
    for (const DEVOPTTRAY& t : opt.Tray) {
      EXPECT_EQ(t.nPaperSize, c.paper);
      EXPECT_EQ(t.nPaperType, 260);
      EXPECT_EQ(t.nPaperWeight, 257);  // the file's 0 keeps the built-in value
      EXPECT_EQ(t.nPaperColor, 300);
      EXPECT_EQ(t.nPaperPrePunched, 1);
      EXPECT_EQ(t.nPaperDir, 1);
    }
    // The file overrides the built-in values here: AutoAcquisition goes from 1 to 0 and EMFSpool
    // from 0 to 1.
    EXPECT_EQ(opt.AutoAcquisition, 0);
    EXPECT_EQ(opt.EMFSpool, 1);
    EXPECT_EQ(opt.nKeyState, 0);  // no "EncryptionKey" section
    EXPECT_EQ(opt.DisplayConstMsg, 1);
  }
  DEVOPTION untouched, builtin;
  InitBuiltinDevOption(&untouched);
  InitBuiltinDevOption(&builtin);
  // Without a file the record must stay as it was, byte for byte, so a caller can go on with the
  // built-in defaults.
  BuildDefaultDevOption(nullptr, "A4", &untouched);
  EXPECT_EQ(std::memcmp(&untouched, &builtin, sizeof builtin), 0);
}

}  // namespace
