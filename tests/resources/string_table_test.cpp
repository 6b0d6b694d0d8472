// The string table of ZEPLOR_R: the texts that code loads by id, and no
// string besides them (a string no code loads would be a text nobody sees).
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "resource_library.h"

namespace {

using zeplor_test::FindJapanese;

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
    EXPECT_EQ(length, static_cast<int>(wcslen(row.text)));
    EXPECT_STREQ(text, row.text);
  }
}

// Strings are stored sixteen to a block; block n holds ids (n - 1) * 16 to
// (n - 1) * 16 + 15, each a length and that many characters.
TEST_F(StringTable, HoldsExactlyTheStringsCodeLoads) {
  std::set<int> present;
  for (int block : zeplor_test::ResourceIds(library_.get(), RT_STRING)) {
    auto resource = FindJapanese(library_.get(), RT_STRING, block);
    ASSERT_NE(resource.data, nullptr) << "block " << block;
    auto p = reinterpret_cast<const WORD*>(resource.data);
    auto end = reinterpret_cast<const WORD*>(resource.data + resource.size);
    for (int i = 0; i < 16 && p < end; ++i) {
      WORD length = *p++;
      if (length > 0) present.insert((block - 1) * 16 + i);
      p += length;
    }
  }
  std::set<int> loaded;
  for (const StringRow& row : kGivenTexts) loaded.insert(static_cast<int>(row.id));
  EXPECT_EQ(present, loaded);
}

}  // namespace
