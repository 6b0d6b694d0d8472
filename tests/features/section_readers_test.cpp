// The readers that fill display tables, message blocks and option tables.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "common/features/colour_lists.h"
#include "common/features/option_tables.h"
#include "dproc/uni/model/features/section_readers.h"

namespace {

struct Closer {
  // unique_ptr calls its deleter only for a non-null handle, so a failed open never reaches
  // XqfClose.
  void operator()(XQFHANDLE* h) const { XqfClose(h); }
};
using File = std::unique_ptr<XQFHANDLE, Closer>;

File OpenFixture() { return File(XqfOpen(L"FEATURES_FIXTURE.XQF")); }

std::wstring Slot(const MSGSTRBLOCK& b, size_t n) { return b.Text(n); }

TEST(ReadMsgStrSection, FillsSlotsByTheKeysFirstNumber) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  auto block = std::make_unique<MSGSTRBLOCK>();
  // Slot 5 gets a text before the read, because an empty slot could not show whether an item
  // without text clears it.
  wcscpy(block->Slot(5), L"kept");
  ASSERT_TRUE(ReadMsgStrSection(f.get(), "messagestr", block.get()));
  EXPECT_EQ(Slot(*block, 3), L"second three");
  EXPECT_EQ(Slot(*block, 0), L"slot zero");
  EXPECT_EQ(Slot(*block, 998), L"last slot");
  EXPECT_EQ(Slot(*block, 5), L"kept") << "an item without text leaves its slot";
  // Slot 120 is where 1200 would land if its number were cut after three digits.
  EXPECT_EQ(Slot(*block, 120), L"") << "1200 has no slot and writes nothing";
  EXPECT_FALSE(ReadMsgStrSection(f.get(), "HintStr", block.get()));
}

// A feature of its own for the list tests: P, Q, R.
OPTIONITEM144 MakeRow(const char* kw, int32_t v) {
  // Zeroing the row leaves its name empty, so a name found later came from a reader or from the
  // test itself. An empty keyword makes this the end row at which CountOptionRows stops.
  OPTIONITEM144 r{};
  r.head.rowSize = sizeof r;
  std::strcpy(r.head.keyword, kw);
  r.head.value = v;
  r.head.iconId = kConstrainedIconId;
  return r;
}

TEST(ReadOptionListSection, KeepsKnownOptionsInFileOrderEvenAfterUnknownOnes) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  OPTIONITEM144 table[4] = {MakeRow("P", 1), MakeRow("Q", 2), MakeRow("R", 3), MakeRow("", 0)};
  // The row size is passed along with the table because rows of different widths share the same
  // head; the narrow-name test below passes 240-byte rows to a reader of this family.
  ASSERT_TRUE(ReadOptionListSection(f.get(), "OptionList", table, sizeof(OPTIONITEM144)));
  EXPECT_STREQ(table[0].head.keyword, "R");
  // The value 3 is the one MakeRow gave to R, so a row takes its value along when the file's order
  // moves it from third to first place.
  EXPECT_EQ(table[0].head.value, 3);
  EXPECT_STREQ(table[0].name, L"Option R");
  EXPECT_STREQ(table[1].head.keyword, "P");
  EXPECT_STREQ(table[1].name, L"Option P");
  // Q is not listed and drops out: three options become two, and the end row moves up from index 3
  // to index 2.
  EXPECT_STREQ(table[2].head.keyword, "");
  EXPECT_EQ(CountOptionRows(table, sizeof(OPTIONITEM144)), 2u);
}

TEST(ReadOptionListSection, EmptySectionLeavesOnlyTheEndRowAndMissingLeavesTheTable) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  OPTIONITEM144 table[3] = {MakeRow("P", 1), MakeRow("Q", 2), MakeRow("", 0)};
  // The missing section has to be tried first. After the empty one the table has no options left,
  // and an untouched table could not be told from an emptied one.
  EXPECT_FALSE(ReadOptionListSection(f.get(), "NoSuchSection", table, sizeof(OPTIONITEM144)));
  EXPECT_EQ(CountOptionRows(table, sizeof(OPTIONITEM144)), 2u);
  ASSERT_TRUE(ReadOptionListSection(f.get(), "EmptyList", table, sizeof(OPTIONITEM144)));
  EXPECT_EQ(CountOptionRows(table, sizeof(OPTIONITEM144)), 0u);
}

TEST(ReadOptionDispStrings, NamesListedOptionsAndKeepsTheOthers) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  OPTIONITEM144 table[4] = {MakeRow("P", 1), MakeRow("Q", 2), MakeRow("r", 3), MakeRow("", 0)};
  std::wcscpy(table[1].name, L"compiled");
  // This is the section that reordered the table and dropped Q in the list test above. Here it
  // only supplies names: rows stay in their places, and Q keeps both its row and its name.
  ASSERT_TRUE(ReadOptionDispStrings(f.get(), "OptionList", table, sizeof(OPTIONITEM144)));
  EXPECT_STREQ(table[0].name, L"Option P");
  EXPECT_STREQ(table[1].name, L"compiled");
  EXPECT_STREQ(table[2].name, L"Option R") << "keywords match ignoring case";
  EXPECT_EQ(CountOptionRows(table, sizeof(OPTIONITEM144)), 3u);
}

TEST(ReadOptionDispStrings, NeverWritesPastANarrowNameField) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  // A 240-byte list row has a 32-character name followed by its command.
  struct Row240 {
    OPTIONITEM head;
    WCHAR name[32];
    char command[128];
  };
  // With 64 bytes of name and 128 of command, 48 remain for the head. No padding lies between name
  // and command, so a name written too long would run straight into the command checked below.
  static_assert(sizeof(Row240) == 240);
  // The second row keeps its empty keyword and so ends the list; only its row size is filled in.
  Row240 rows[2]{};
  rows[0].head.rowSize = rows[1].head.rowSize = sizeof(Row240);
  std::strcpy(rows[0].head.keyword, "Second");
  std::strcpy(rows[0].command, "command");
  // The "Dialog" section's "Second" text is longer than 32 characters.
  ASSERT_TRUE(ReadOptionDispStrings(f.get(), "Dialog", rows, sizeof(Row240)));
  // 31 characters and the terminator fill the 32-character field exactly.
  EXPECT_EQ(std::wcslen(rows[0].name), 31u);
  EXPECT_STREQ(rows[0].command, "command");
}

TEST(ReadDispStrSection, FillsRowsByKeyAndCutsLongTexts) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  DISPSTRTBL table[4] = {
      {{1}, L"", "Caption"}, {{1001}, L"", "SECOND"}, {{1002}, L"template", "Missing"}, {{0}, L"", ""}};
  ASSERT_TRUE(ReadDispStrSection(f.get(), "Dialog", table));
  EXPECT_STREQ(table[0].text, L"Dialog Caption");
  // The same "Second" text was cut to 31 characters in the 240-byte row, so the limit follows the
  // field that receives it.
  EXPECT_EQ(std::wcslen(table[1].text), 47u);
  EXPECT_EQ(std::wstring(table[1].text).substr(0, 14), L"A text of more");
  // A key that the section lacks leaves the row's text as it was, and the call still succeeds.
  EXPECT_STREQ(table[2].text, L"template");
  EXPECT_FALSE(ReadDispStrSection(f.get(), "NoDialog", table));
}

TEST(ReadRangeSection, GivesMinimumAndMaximumOrLeavesThem) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  // The starting values differ from the file's limits, so the failed read can be seen to leave
  // both alone.
  int32_t lo = 100, hi = 200;
  EXPECT_FALSE(ReadRangeSection(f.get(), "NoLimits", &lo, &hi));
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 200);
  ASSERT_TRUE(ReadRangeSection(f.get(), "LIMITS", &lo, &hi));
  EXPECT_EQ(lo, -5);
  EXPECT_EQ(hi, 25);
}

// The readers fill the process's own destination tables: the test puts them
// back as they were, so the tests after it see the compiled tables.
class DestinationTablesKept {
 public:
  // Each table is saved whole, its one option row and its end row: 2 x 144 = 288 bytes.
  DestinationTablesKept() {
    std::memcpy(text_, g_opt_Text_Destination, sizeof text_);
    std::memcpy(image_, g_opt_Img_Destination, sizeof image_);
    std::memcpy(graphics_, g_opt_Graph_Destination, sizeof graphics_);
  }
  // A destructor also runs when a failed ASSERT returns early from the test, which a restore at
  // the end of the test body would miss.
  ~DestinationTablesKept() {
    std::memcpy(g_opt_Text_Destination, text_, sizeof text_);
    std::memcpy(g_opt_Img_Destination, image_, sizeof image_);
    std::memcpy(g_opt_Graph_Destination, graphics_, sizeof graphics_);
  }
  // A copy would write the saved rows back a second time when it is destroyed, so copying is ruled
  // out.
  DestinationTablesKept(const DestinationTablesKept&) = delete;
  DestinationTablesKept& operator=(const DestinationTablesKept&) = delete;

 private:
  // The sizes must match the library's tables, because both copies take their length from these
  // arrays.
  OPTIONITEM144 text_[2], image_[2], graphics_[2];
};

TEST(ReadDestinationList, TakesTheOneOptionIntoItsOwnRowWhereverTheFileListsIt) {
  // Declared ahead of the file, this is destroyed after it: the file is closed first, then the
  // tables are put back.
  DestinationTablesKept kept;
  File f = OpenFixture();
  ASSERT_TRUE(f);
  ASSERT_TRUE(ReadDestinationList(f.get(), kDestinationText));
  EXPECT_STREQ(g_opt_Text_Destination[0].head.keyword, "Text_DestAuto");
  EXPECT_EQ(g_opt_Text_Destination[0].head.rowSize, 144);
  EXPECT_EQ(g_opt_Text_Destination[0].head.iconId, kConstrainedIconId);
  EXPECT_STREQ(g_opt_Text_Destination[0].name, L"Automatic");
  EXPECT_STREQ(g_opt_Text_Destination[1].head.keyword, "") << "the list still ends after its one option";

  // An item without a text keeps the compiled name.
  std::wcscpy(g_opt_Img_Destination[0].name, L"compiled");
  ASSERT_TRUE(ReadDestinationList(f.get(), kDestinationImage));
  EXPECT_STREQ(g_opt_Img_Destination[0].head.keyword, "Img_DestAuto");
  EXPECT_STREQ(g_opt_Img_Destination[0].name, L"compiled");

  // A missing section empties the list; other kinds are refused.
  EXPECT_FALSE(ReadDestinationList(f.get(), kDestinationGraphics));
  // ReadOptionListSection leaves its table alone when the section is missing. This reader also
  // returns false but empties the list, so its caller cannot count on the compiled row afterwards.
  EXPECT_STREQ(g_opt_Graph_Destination[0].head.keyword, "");
  EXPECT_FALSE(ReadDestinationList(f.get(), 3));
}

TEST(RebuildColourLists, ValuesFollowWholeKeywordsInAnyLetterCase) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  // The lists are the library's own: each one the rebuild changes is put back.
  OPTIONITEM144 match[5], graph[17], graphShort[3];
  // These copies are put back by hand at the end of the test. The checks after the rebuild are
  // therefore EXPECTs; an ASSERT there would return early and leave the rebuilt lists to later
  // tests.
  std::memcpy(match, g_opt_Img_RGBColorMatch, sizeof match);
  std::memcpy(graph, g_opt_Graph_RGBProf, sizeof graph);
  std::memcpy(graphShort, g_opt_Graph_RGBProf_Short, sizeof graphShort);
  RebuildColourLists(f.get());
  const struct {
    const char* keyword;
    int32_t value;
  } rows[] = {{"IMG_PROOF", 2}, {"img_photographic", 1}, {"Img_Match2", 0}, {"Img_Viv", 0}, {"", 0}};
  // The keywords are compared exactly, so the file's own spelling stays in the table, while the
  // values are found whatever the letter case: IMG_PROOF gets 2 and img_photographic 1. The fifth
  // entry is the end row.
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].keyword);
    EXPECT_STREQ(g_opt_Img_RGBColorMatch[i].head.keyword, rows[i].keyword);
    EXPECT_EQ(g_opt_Img_RGBColorMatch[i].head.value, rows[i].value);
  }
  std::memcpy(g_opt_Img_RGBColorMatch, match, sizeof match);
  std::memcpy(g_opt_Graph_RGBProf, graph, sizeof graph);
  std::memcpy(g_opt_Graph_RGBProf_Short, graphShort, sizeof graphShort);
}

// A model whose data have no graphics source list offers none: the list and
// its short form are emptied, while the other lists the data lack keep their
// compiled rows.
TEST(RebuildColourLists, AnAbsentGraphicsSourceListEmptiesItAndItsShortForm) {
  File f = OpenFixture();
  ASSERT_TRUE(f);
  OPTIONITEM144 match[5], graph[17], graphShort[3], text[std::size(g_opt_Text_RGBProf)];
  std::memcpy(match, g_opt_Img_RGBColorMatch, sizeof match);
  std::memcpy(graph, g_opt_Graph_RGBProf, sizeof graph);
  std::memcpy(graphShort, g_opt_Graph_RGBProf_Short, sizeof graphShort);
  std::memcpy(text, g_opt_Text_RGBProf, sizeof text);
  // Both lists must hold options beforehand, or finding them empty later would prove nothing.
  // Nothing has been changed yet, so an early return here leaves nothing to restore.
  ASSERT_NE(graph[0].head.keyword[0], '\0');
  ASSERT_NE(graphShort[0].head.keyword[0], '\0');
  RebuildColourLists(f.get());
  EXPECT_STREQ(g_opt_Graph_RGBProf[0].head.keyword, "");
  EXPECT_STREQ(g_opt_Graph_RGBProf_Short[0].head.keyword, "");
  EXPECT_EQ(g_opt_Graph_RGBProf[0].head.rowSize, sizeof(OPTIONITEM144)) << "an end row, as every list has";
  // The whole array is compared byte for byte, so a change behind the end row would show as well.
  EXPECT_EQ(std::memcmp(g_opt_Text_RGBProf, text, sizeof text), 0) << "a list that is not cleared when absent";
  std::memcpy(g_opt_Img_RGBColorMatch, match, sizeof match);
  std::memcpy(g_opt_Graph_RGBProf, graph, sizeof graph);
  std::memcpy(g_opt_Graph_RGBProf_Short, graphShort, sizeof graphShort);
}

}  // namespace
