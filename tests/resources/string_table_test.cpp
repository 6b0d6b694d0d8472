// The string table of ZEPLOR_R: the texts that code loads by id, and a
// text for every id of the table's blocks, and no string besides them.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <utility>

#include "resource_library.h"

namespace {

using zeplor_test::FindJapanese;

// Checks the string table from two sides. Loading by id shows that known texts come back exactly
// and that each id in the ranges has a visible text. Parsing the raw string blocks then shows
// which ids really hold a string, and none may lie outside the same ranges. TableIds expands the
// ranges for both of the latter tests, so a string added to the library needs its id there and a
// new total in the count.
struct StringRow {
  UINT id;
  const wchar_t* text;
};

constexpr StringRow kGivenTexts[] = {
    {9001, L"なし"},
    {9002, L"InstalledMemory"},
    {9004, L"OptionalDuplexer"},
    {9005, L"ManualFeeder"},
    {9006, L"HardDisk"},
    {9007, L"給紙トレイの数"},
    {9008, L"両面プリントユニット"},
    {9009, L"給紙トレイ1"},
    {9010, L"給紙トレイ2"},
    {9011, L"給紙トレイ3"},
    {9012, L"給紙トレイ4"},
    {9013, L"給紙トレイ"},
    {9014, L"手差しトレイ"},
    {9015, L"None"},
    {9016, L"DuplexNoTumble"},
    {9017, L"DuplexTumble"},
    {9058, L"PostScript Pass through"},
    {9059, L"Enable"},
    {9060, L"Disable"},
    {9061, L"給紙トレイ5"},
    {9062, L"MemoryCard1"},
    {9950, L"PaperCassette1"},
    {9951, L"PaperCassette2"},
    {9952, L"PaperCassette3"},
    {9953, L"PaperCassette4"},
    {9955, L"PaperCassette5"},
};

class StringTable : public zeplor_test::WithImageLibrary {};

TEST_F(StringTable, LoadStringGivesTheTextsCodeLoadsById) {
  for (const StringRow& row : kGivenTexts) {
    SCOPED_TRACE(row.id);
    wchar_t text[260] = {};
    int length = LoadStringW(library_.get(), row.id, text, 260);
    // The length excludes the terminator and is compared as well, because STREQ stops at the first
    // null character.
    EXPECT_EQ(length, static_cast<int>(wcslen(row.text)));
    EXPECT_STREQ(text, row.text);
  }
}

// Every id of the string table, as inclusive ranges.
constexpr std::pair<int, int> kTableIds[] = {
    {1, 17},       {2001, 2051}, {4008, 4009}, {4026, 4029}, {4039, 4047}, {6027, 6039}, {6054, 6058},
    {6061, 6061},  {6063, 6065}, {6073, 6076}, {6078, 6088}, {6101, 6111}, {6201, 6215}, {7227, 7231},
    {7237, 7237},  {7245, 7247}, {7301, 7308}, {7501, 7505}, {7507, 7523}, {7900, 7901}, {8001, 8013},
    {8021, 8029},  {8041, 8049}, {8061, 8074}, {8081, 8088}, {8101, 8102}, {8121, 8129}, {8141, 8148},
    {8161, 8165},  {8181, 8199}, {8201, 8202}, {8221, 8222}, {8241, 8242}, {8261, 8267}, {8281, 8283},
    {8301, 8303},  {8321, 8322}, {8341, 8344}, {8361, 8364}, {8381, 8382}, {8401, 8404}, {8421, 8422},
    {8441, 8442},  {8461, 8462}, {8481, 8487}, {8501, 8504}, {8521, 8528}, {8541, 8545}, {8563, 8563},
    {8581, 8583},  {8601, 8603}, {8621, 8623}, {8641, 8643}, {8661, 8663}, {8681, 8683}, {8701, 8703},
    {8721, 8721},  {8741, 8749}, {8761, 8763}, {8771, 8773}, {8781, 8783}, {8791, 8793}, {8801, 8803},
    {8811, 8813},  {8821, 8823}, {8831, 8833}, {8841, 8843}, {8851, 8853}, {8861, 8863}, {8871, 8873},
    {8881, 8883},  {8891, 8893}, {8901, 8903}, {8911, 8913}, {8951, 8963}, {8971, 8975}, {9001, 9002},
    {9004, 9062},  {9950, 9953}, {9955, 9955},
};

// Both ends of a range belong to it: {9001, 9002} gives two ids, and 9003 is in no range.
std::set<int> TableIds() {
  std::set<int> ids;
  for (auto [first, last] : kTableIds)
    for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

TEST_F(StringTable, EveryIdOfTheTableHasAText) {
  const std::set<int> ids = TableIds();
  EXPECT_EQ(ids.size(), 512u);
  for (int id : ids) {
    wchar_t text[260] = {};
    EXPECT_GT(LoadStringW(library_.get(), static_cast<UINT>(id), text, 260), 0) << "string " << id;
    // A text of blanks alone has a length above 0, so it has to be caught separately; an empty one
    // also yields npos.
    EXPECT_NE(std::wstring(text).find_first_not_of(L" \t\r\n"), std::wstring::npos) << "string " << id;
  }
}

// Strings are stored sixteen to a block; block n holds ids (n - 1) * 16 to
// (n - 1) * 16 + 15, each a length and that many characters.
TEST_F(StringTable, HoldsNoStringOutsideTheTable) {
  std::set<int> present;
  // For RT_STRING the resource ids are block numbers, not string ids.
  for (int block : zeplor_test::ResourceIds(library_.get(), RT_STRING)) {
    auto resource = FindJapanese(library_.get(), RT_STRING, block);
    ASSERT_NE(resource.data, nullptr) << "block " << block;
    auto p = reinterpret_cast<const WORD*>(resource.data);
    auto end = reinterpret_cast<const WORD*>(resource.data + resource.size);
    for (int i = 0; i < 16 && p < end; ++i) {
      // The length counts 16-bit units and no terminator is needed after the text. In block 563,
      // which begins at id 8992, slot 9 is id 9001; its two characters move p on by three words in
      // all.
      WORD length = *p++;
      // An unused id still takes a slot with length 0, so i has to advance over it.
      if (length > 0) present.insert((block - 1) * 16 + i);
      p += length;
    }
  }
  const std::set<int> ids = TableIds();
  std::set<int> outside;
  for (int id : present)
    if (!ids.count(id)) outside.insert(id);
  EXPECT_EQ(outside, std::set<int>{}) << "strings outside the table";
  // With nothing outside the ranges, equal counts mean that no id of the ranges is missing either.
  EXPECT_EQ(present.size(), ids.size());
}

}  // namespace
