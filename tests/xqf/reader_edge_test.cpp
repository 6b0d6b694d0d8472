// The reader's behaviour at the edges its callers meet: name matching, the
// end offset of the section area, empty and long texts and keys, ranges cut
// by the end of the file, tiny files, and number parsing.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <string>

#include "fixture.h"

using namespace xqftest;

namespace {

// Shared by most tests below, which rely on its details: Copies is stored before Version, the
// second Version item has an empty text, and the two long keys lie on either side of a length
// limit.
const char* kSample = R"(
[Copies] range
range min=1 max=999 default=1
[Version] strings
Ver_Basic "6"
Empty     ""
[Keys] strings
ABCDEFGHIJKLMNOPQRSTUVWXYZ01234   "31 characters"
[Keys30] strings
ABCDEFGHIJKLMNOPQRSTUVWXYZ0123    "30 characters"
)";

TEST(ReaderNames, SectionFoundInAnyCaseButNotByLongerOrShorterName) {
  TempXqf f(CompileSource(kSample));
  ASSERT_TRUE(f.get());
  // The offset found by the exact spelling is the reference, so the other spellings must lead to
  // the same section and not merely to some section.
  DWORD copies = XqfFindSection(f, "Copies");
  EXPECT_NE(copies, 0u);
  EXPECT_EQ(XqfFindSection(f, "COPIES"), copies);
  EXPECT_EQ(XqfFindSection(f, "cOpIeS"), copies);
  EXPECT_EQ(XqfFindSection(f, "Copie"), 0u);
  EXPECT_EQ(XqfFindSection(f, "Copiess"), 0u);
  // An empty or null name is an ordinary miss, not an error.
  EXPECT_EQ(XqfFindSection(f, ""), 0u);
  EXPECT_EQ(XqfFindSection(f, nullptr), 0u);
}

TEST(ReaderNames, SectionAtOrBeyondTheEndOffsetIsNotFound) {
  auto bytes = CompileSource(kSample);
  TempXqf whole(bytes);
  DWORD version = XqfFindSection(whole, "Version");
  ASSERT_NE(version, 0u);
  // The limit is exclusive: a section that starts exactly at it is already outside, while Copies,
  // which lies before it, is still found.
  Poke<uint32_t>(bytes, 4, version);  // the section area now ends where "Version" starts
  TempXqf cut(bytes);
  EXPECT_EQ(XqfFindSection(cut, "Version"), 0u);
  EXPECT_NE(XqfFindSection(cut, "Copies"), 0u);
}

TEST(ReaderTexts, EmptyTextYieldsNoTextAndKeepsTheDestination) {
  TempXqf f(CompileSource(kSample));
  XqfItems items;
  ASSERT_TRUE(XqfOpenItems(f, "Version", &items));
  ASSERT_EQ(items.count, 2u);
  xqf::ItemHead head{};
  ASSERT_TRUE(XqfReadItemHead(f, XqfItemAt(f, items, 1), &head));
  // The old content makes visible whether a failed read touches the buffer.
  WCHAR text[8] = L"before";
  EXPECT_FALSE(XqfReadStringW(f, head.textW, text, 8));    // the compiler stores no text for ""
  // The key "Empty" ends after five characters, so eight bytes past its start there is only zero
  // filling left to read.
  EXPECT_FALSE(XqfReadStringW(f, head.key + 8, text, 8));  // a text whose first unit is 0
  EXPECT_STREQ(text, L"before");
  ASSERT_TRUE(XqfReadItemHead(f, XqfItemAt(f, items, 0), &head));
  EXPECT_TRUE(XqfReadStringW(f, head.textW, text, 8));
  EXPECT_STREQ(text, L"6");
}

TEST(ReaderTexts, KeyOf31CharactersIsReadWholeButFirstItemNameNeedsRoomToSpare) {
  TempXqf f(CompileSource(kSample));
  XqfItems items;
  ASSERT_TRUE(XqfOpenItems(f, "Keys", &items));
  xqf::ItemHead head{};
  ASSERT_TRUE(XqfReadItemHead(f, items.firstItem, &head));
  // Exactly enough for 31 characters and the terminator.
  char key[32];
  ASSERT_TRUE(XqfReadStringA(f, head.key, key, sizeof key));
  EXPECT_STREQ(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
  // One byte short. The read is refused as a whole; the key is not truncated to fit, and the
  // buffer keeps its content.
  char small[31] = "unchanged";
  EXPECT_FALSE(XqfReadStringA(f, head.key, small, sizeof small));
  EXPECT_STREQ(small, "unchanged");

  // The same key and buffer size as above, yet this call refuses: it wants a byte to spare beyond
  // the terminator, so 30 characters are the most that fit in 32 bytes. It also differs on
  // failure, clearing the buffer where XqfReadStringA leaves it alone.
  char name[32];
  EXPECT_FALSE(XqfReadFirstItemName(f, "Keys", name, sizeof name));
  EXPECT_EQ(name[0], '\0');  // zeroed
  EXPECT_TRUE(XqfReadFirstItemName(f, "Keys30", name, sizeof name));
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_FALSE(XqfReadFirstItemName(f, "Missing", name, sizeof name));
}

TEST(ReaderRanges, RangeReadAndRangeCutByTheEndOfFileIsAbsent) {
  auto bytes = CompileSource(kSample);
  TempXqf f(bytes);
  DWORD copies = XqfFindSection(f, "Copies");
  int32_t lo = 0, hi = 0, def = 0;
  ASSERT_TRUE(XqfReadRange(f, copies + xqf::kRangeOffset, &lo, &hi, &def));
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 999);
  EXPECT_EQ(def, 1);

  // Both cuts keep the start of the section but end before the range record is complete. The
  // offset comes from the uncut file, so the read is tried where the range would have been.
  for (size_t end : {size_t{copies} + 64, size_t{copies} + 64 + 40}) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    TempXqf c(cut);
    // A value that the file doesn't hold for any of the three, so a partial read into lo would
    // show.
    lo = hi = def = 77;
    EXPECT_FALSE(XqfReadRange(c, copies + xqf::kRangeOffset, &lo, &hi, &def)) << "file ends at " << end;
    EXPECT_EQ(lo, 77);
  }
}

TEST(ReaderFiles, FileShorterThanItsHeaderOpensAndFindsNothing) {
  // The end of the section area is a 4-byte number at offset 4, so 7 bytes is the longest file in
  // which it is still incomplete. Even an empty file must give a handle; only the lookups fail.
  for (size_t n : {0, 1, 7}) {
    TempXqf f(std::vector<uint8_t>(n, 0));
    ASSERT_TRUE(f.get()) << n;
    EXPECT_EQ(XqfFileSize(f), n);
    EXPECT_EQ(XqfFindSection(f, "Copies"), 0u);
    EXPECT_EQ(XqfFindSection(f, ""), 0u);
    char name[32];
    EXPECT_FALSE(XqfReadFirstItemName(f, "Copies", name, sizeof name));
  }
}

TEST(ReaderFiles, MissingFileGivesNoHandle) {
  EXPECT_EQ(XqfOpen(L"no such file.XQF"), nullptr);
  EXPECT_EQ(XqfOpen(nullptr), nullptr);
  // There is nothing to compare; the test passes if the call returns. The TempXqf destructor
  // depends on this when its file could not be opened.
  XqfClose(nullptr);
}

TEST(ReaderFiles, ReadCopiesWhatIsThereAndNothingBeyondTheEnd) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Both ways of opening a file must treat its end alike.
  for (bool readThrough : {false, true}) {
    TempXqf f(bytes, readThrough);
    uint8_t buf[16] = {};
    // The count comes before the offset: four bytes from offset 2, so the first is 3.
    EXPECT_EQ(XqfRead(f, buf, 4, 2), 4u);
    EXPECT_EQ(buf[0], 3);
    // Six bytes into a 10-byte file only four are left, and the return value says so. A start at
    // the end or far past it gives 0.
    EXPECT_EQ(XqfRead(f, buf, 16, 6), 4u);
    EXPECT_EQ(XqfRead(f, buf, 4, 10), 0u);
    EXPECT_EQ(XqfRead(f, buf, 4, 0xFFFFFFF0u), 0u);
    DWORD d = 0xAAAA;
    // Success here doesn't mean that a value was read, so a caller has to preset the variable to
    // notice.
    EXPECT_TRUE(XqfReadDword(f, 100, &d));  // past the end: nothing read, no error
    EXPECT_EQ(d, 0xAAAAu);
  }
}

// A file held whole is lent in place up to its end; one read through the
// handle lends nothing and its callers copy.
TEST(ReaderFiles, BytesLentInPlaceOnlyFromAFileHeldWholeAndOnlyUpToItsEnd) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  TempXqf memory(bytes), through(bytes, true);
  // Neither a valid count nor 0, so the checks below show that the call really sets it, also when
  // it lends nothing.
  DWORD available = 99;
  const BYTE* at = XqfBytesFrom(memory, 6, &available);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(available, 4u);
  EXPECT_EQ(at[0], 7);
  EXPECT_EQ(at[3], 10);
  // Offset 10 is the first one past the last byte, and is refused just like one far beyond.
  for (DWORD offset : {10u, 0xFFFFFFF0u}) {
    EXPECT_EQ(XqfBytesFrom(memory, offset, &available), nullptr) << offset;
    EXPECT_EQ(available, 0u);
  }
  EXPECT_EQ(XqfBytesFrom(through, 0, &available), nullptr);
  EXPECT_EQ(available, 0u);
  EXPECT_EQ(XqfBytesFrom(nullptr, 0, &available), nullptr);
}

TEST(ReaderFiles, ReadThroughModeGivesTheSameResults) {
  auto bytes = CompileSource(kSample);
  // Two temporary files with the same bytes, so offsets found in one can be compared with those of
  // the other. For "Missing" both must give 0.
  TempXqf memory(bytes), through(bytes, true);
  for (const char* name : {"Copies", "Version", "Keys", "Missing"}) {
    EXPECT_EQ(XqfFindSection(memory, name), XqfFindSection(through, name)) << name;
  }
  int32_t lo = 0, hi = 0, def = 0;
  EXPECT_TRUE(XqfReadRange(through, XqfFindSection(through, "Copies") + xqf::kRangeOffset, &lo, &hi, &def));
  EXPECT_EQ(hi, 999);
  char name[32];
  EXPECT_TRUE(XqfReadFirstItemName(through, "Version", name, sizeof name));
  EXPECT_STREQ(name, "Ver_Basic");
}

// One input with the results expected from XqfParseInt (`parsed`) and XqfNumberInText (`inText`).
struct ParseCase {
  const char* text;
  int32_t parsed;
  int32_t inText;
};

TEST(ReaderNumbers, ParseIntAndNumberInText) {
  // XqfParseInt wants the number at the start, after blanks and an optional sign, and otherwise
  // gives 0. XqfNumberInText takes the first run of digits wherever it stands, so "Res600x600"
  // gives 600. Both clamp instead of wrapping: the digits of "-2147483648" without their sign are
  // one more than INT32_MAX, hence the two different limits in that row.
  const ParseCase cases[] = {
      {"", 0, 0},
      {"42", 42, 42},
      {"   -17x", -17, 17},  // NumberInText starts at the first digit: the sign is not part of it
      {"+5", 5, 5},
      {"\t5", 0, 5},  // only blanks are skipped
      {"- 5", 0, 5},
      {"abc007", 0, 7},
      {"NME_Density", 0, 0},
      {"Res600x600", 0, 600},
      {"2147483647", INT32_MAX, INT32_MAX},
      {"99999999999999999999", INT32_MAX, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MAX},
      {"-99999999999999999999", INT32_MIN, INT32_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XqfParseInt(c.text), c.parsed) << '"' << c.text << '"';
    EXPECT_EQ(XqfNumberInText(c.text), c.inText) << '"' << c.text << '"';
  }
  EXPECT_EQ(XqfParseInt(nullptr), 0);
  EXPECT_EQ(XqfNumberInText(nullptr), 0);
}

TEST(ReaderTables, RowsAndLastRowWins) {
  TempXqf f(CompileSource(R"(
[DevInfo] table
PrintRate   "35"
ColorDevice TRUE
[ConsumSetting] values
URL "https://shop.example/a-long-address-that-does-not-fit-in-thirty-two-bytes"
)"));
  char value[256];
  // Section and row names both match in any case.
  EXPECT_TRUE(XqfFindTableValue(f, "devinfo", "colordevice", value, sizeof value));
  EXPECT_STREQ(value, "TRUE");
  EXPECT_FALSE(XqfFindTableValue(f, "DevInfo", "Staple", value, sizeof value));
  // "TRUE" needs five bytes with its terminator.
  char small[4];
  EXPECT_FALSE(XqfFindTableValue(f, "DevInfo", "ColorDevice", small, sizeof small));  // does not fit
  // Sections of the values kind have a lookup of their own, and the value must come back whole.
  EXPECT_TRUE(XqfFindValueRowValue(f, "ConsumSetting", "URL", value, sizeof value));
  EXPECT_STREQ(value, "https://shop.example/a-long-address-that-does-not-fit-in-thirty-two-bytes");
}

TEST(ReaderTables, LaterRowOfTheSameNameWins) {
  auto bytes = CompileSource("[DevInfo] table\nPrintRate 35\nColorDevice TRUE\n");
  // Declared outside the block because it is needed after the handle is closed. What it holds is
  // file offsets, which apply equally to the bytes in memory.
  XqfRows rows;
  {
    TempXqf f(bytes);
    ASSERT_TRUE(XqfOpenRows(f, "DevInfo", sizeof(xqf::TableRow), &rows));
    ASSERT_EQ(rows.count, 2u);
  }
  // Renames the second row, 64 bytes after the first, from ColorDevice to a variant of the first
  // row's name. The tenth byte is the terminator that cuts off the rest of the longer old name.
  // The table now holds 35 and TRUE under one name, and TRUE comes later.
  std::memcpy(bytes.data() + rows.rows + 64, "printrate\0", 10);
  TempXqf f(bytes);
  char value[32];
  EXPECT_TRUE(XqfFindTableValue(f, "DevInfo", "PrintRate", value, sizeof value));
  EXPECT_STREQ(value, "TRUE");
}

}  // namespace

namespace {

// Every section name of a file and its case variants are found where the
// chain walk finds them; a name the file lacks is not.
void ExpectLookUpsAsTheWalk(XQFHANDLE* h) {
  XqfSectionWalk walk = XqfSections(h);
  DWORD at = 0;
  char name[33];
  size_t names = 0;
  while (XqfNextSection(h, &walk, &at, name)) {
    std::string upper = name, lower = name;
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // values, which a plain char can have.
    for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    // Searches again from the start instead of using `at`. When a name occurs twice, the walk also
    // arrives at the second section, but a lookup must give the first.
    const DWORD walked = SectionAt(h, name);
    EXPECT_EQ(XqfFindSection(h, name), walked) << name;
    EXPECT_EQ(XqfFindSection(h, upper.c_str()), walked) << upper;
    EXPECT_EQ(XqfFindSection(h, lower.c_str()), walked) << lower;
    ++names;
  }
  // Without this, a walk that finds no section at all would pass unnoticed.
  EXPECT_GT(names, 0u);
  EXPECT_EQ(XqfFindSection(h, "NoSuchSectionInAnyFile"), 0u);
}

}  // namespace

TEST(ReaderNames, LookUpsOfTheModelFileAnswerAsTheChainWalk) {
  for (bool readThrough : {false, true}) {
    // The name has no path, so the test must run in the directory that holds this file.
    XQFHANDLE* h = readThrough ? XqfOpenReadThrough(L"ZEPLOR_D.XQF") : XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    ExpectLookUpsAsTheWalk(h);
    XqfClose(h);
  }
}

TEST(ReaderNames, OfTwoSectionsOfOneNameTheFirstInTheChainIsFound) {
  auto bytes = CompileSource(kSample);
  DWORD keys = 0, keys30 = 0;
  {
    TempXqf f(bytes);
    keys = XqfFindSection(f, "Keys");
    keys30 = XqfFindSection(f, "Keys30");
  }
  ASSERT_NE(keys, 0u);
  ASSERT_NE(keys30, 0u);
  // The rest of the array is zero, so copying all 32 bytes also wipes the "30" of the old name.
  // The capitals make the two names equal only when case is ignored.
  const char renamed[32] = "KEYS";  // the later section takes the earlier one's name
  std::memcpy(bytes.data() + keys30, renamed, sizeof renamed);
  TempXqf twice(bytes);
  // The smaller offset is expected, as sections follow each other in the chain in file order.
  EXPECT_EQ(XqfFindSection(twice, "keys"), keys < keys30 ? keys : keys30);
  EXPECT_EQ(XqfFindSection(twice, "Keys30"), 0u);
  // The walk now meets the shared name twice, and both times the lookup must lead to the first
  // section.
  ExpectLookUpsAsTheWalk(twice);
}
