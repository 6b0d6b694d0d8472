// Per-page lists under the per-user printer key: what is stored comes back
// unchanged, and what the registry says cannot size or overrun anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dproc/uni/pages/perpage/inter_sheet_list.h"
#include "common/facts/vendor_word.h"
#include "test_printers.h"

namespace {

// Runs the list loader and saver against the real per-user registry tree, with the vendor word
// switched to one used for these tests. The fixture sets that word, the Store helpers plant raw
// values in the key of list n, and Load reads them back through the loader. TearDown then deletes
// the whole vendor tree and puts the usual word back. The row-count cases reuse the same helpers
// through a derived fixture. A list that loads successfully is handed to FreeInterSheetList by the
// test that loaded it.
const WCHAR* const kVendor = L"ZeplorFactsVendor";

class InterSheetList : public ::testing::Test {
 protected:
  // Load and save take no vendor argument, so the word must be in place before either runs, and it
  // must be the one ListPath names.
  void SetUp() override { ASSERT_TRUE(SetVendorWord(kVendor)); }
  void TearDown() override {
    DeleteUserTree(std::wstring(L"Software\\") + kVendor);
    // The word outlasts a test: the VendorWord test below expects to find this value again.
    SetVendorWord(L"VELMORA");
  }

  // The path is relative to the user's hive. Store puts the SID in front of it, while
  // UserKeyExists and DeleteUserTree take it as it is.
  static std::wstring ListPath(int n) {
    return std::wstring(L"Software\\") + kVendor + L"\\" + kTestDriver + L"\\" + kLocalPrinter + L"\\InterSheetList" +
           std::to_wstring(n);
  }

  // Writes raw values of list n as another writer (or a damaged hive) would.
  static void Store(int n, const WCHAR* value, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    // An existing key is opened rather than replaced, so repeated calls for one n add values to
    // the same list. A failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_EQ(RegCreateKeyExW(HKEY_USERS, (ProcessUserSidText() + L"\\" + ListPath(n)).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, value, 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static void StoreCount(int n, DWORD count) { Store(n, L"ISPageListNum", REG_DWORD, &count, sizeof count); }
  // Rows are numbered from 1 and last is included. Each byte of a row holds the row number cut to
  // 8 bits, so row 257 would be filled with 1; checks have to cast the same way.
  static void StoreRows(int n, DWORD first, DWORD last) {
    for (DWORD row = first; row <= last; ++row) {
      std::vector<BYTE> bytes(kInterSheetRowBytes, static_cast<BYTE>(row));
      Store(n, (L"ISPageListData" + std::to_wstring(row)).c_str(), REG_BINARY, bytes.data(), kInterSheetRowBytes);
    }
  }

  static INTERSHEETLIST* Load(int n) { return LoadInterSheetList(kLocalPrinter, kTestDriver, n); }
};

TEST_F(InterSheetList, SavedListLoadsBackUnchanged) {
  auto* list = static_cast<INTERSHEETLIST*>(GlobalAlloc(GPTR, sizeof(INTERSHEETLIST)));
  wcscpy(list->szInterSheetListName, L"Chapter tabs");
  list->dwPageListNum = 3;
  list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, 3 * kInterSheetRowBytes));
  // The cut to a byte makes the pattern wrap: i = 37 gives 259, stored as 3. As 7 is odd, it
  // repeats only after 256 bytes, so shifted data shows up.
  for (DWORD i = 0; i < 3 * kInterSheetRowBytes; ++i) list->pPageListData[i] = static_cast<BYTE>(i * 7);
  // The values run from -9 to 791, so both the sign and more than one byte of each setting must
  // survive.
  for (int i = 0; i < 9; ++i) list->TabSettingData[i] = -9 + i * 100;
  ASSERT_TRUE(SaveInterSheetList(kLocalPrinter, kTestDriver, 4, list));

  INTERSHEETLIST* loaded = Load(4);
  ASSERT_NE(loaded, nullptr);
  EXPECT_STREQ(loaded->szInterSheetListName, L"Chapter tabs");
  ASSERT_EQ(loaded->dwPageListNum, 3u);
  EXPECT_EQ(memcmp(loaded->pPageListData, list->pPageListData, 3 * kInterSheetRowBytes), 0);
  EXPECT_EQ(memcmp(loaded->TabSettingData, list->TabSettingData, kInterSheetTabBytes), 0);
  FreeInterSheetList(loaded);
  FreeInterSheetList(list);
  // Null must be accepted; the call only has to return.
  FreeInterSheetList(nullptr);
}

TEST_F(InterSheetList, NothingStoredLoadsAnEmptyListAndCreatesNoKey) {
  INTERSHEETLIST* list = Load(7);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->szInterSheetListName[0], L'\0');
  EXPECT_EQ(list->dwPageListNum, 0u);
  EXPECT_EQ(list->pPageListData, nullptr);
  FreeInterSheetList(list);
  // Loading must open the key without creating it, or merely looking at a list would leave an
  // empty key behind.
  EXPECT_FALSE(UserKeyExists(ListPath(7)));
}

// The expected count is the smallest of the stored count, the rows present and kMaxInterSheetRows.
// With 5 counted and 3 present it is 3; with 2 counted and 4 present it is 2.
struct RowCase {
  const char* label;
  DWORD storedCount;
  DWORD rowsPresent;
  DWORD expectedRows;
};

class InterSheetRows : public InterSheetList, public ::testing::WithParamInterface<RowCase> {};

TEST_P(InterSheetRows, CountIsBoundedByTheRowsFoundAndTheLimit) {
  StoreCount(2, GetParam().storedCount);
  if (GetParam().rowsPresent > 0) StoreRows(2, 1, GetParam().rowsPresent);
  INTERSHEETLIST* list = Load(2);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->dwPageListNum, GetParam().expectedRows);
  for (DWORD row = 0; row < list->dwPageListNum; ++row) {
    // The last byte of a row proves that the row was copied to its end and at the right offset.
    // Index 0 holds stored row 1, hence the + 1.
    EXPECT_EQ(list->pPageListData[row * kInterSheetRowBytes + kInterSheetRowBytes - 1], static_cast<BYTE>(row + 1));
  }
  EXPECT_EQ(list->pPageListData == nullptr, GetParam().expectedRows == 0);
  FreeInterSheetList(list);
}

INSTANTIATE_TEST_SUITE_P(Stored, InterSheetRows,
                         ::testing::Values(RowCase{"fewer_rows_than_counted", 5, 3, 3},
                                           RowCase{"more_rows_than_counted", 2, 4, 2},
                                           RowCase{"huge_count", 0xFFFFFFFFu, 2, 2},
                                           RowCase{"count_beyond_the_limit", kMaxInterSheetRows + 40,
                                                   kMaxInterSheetRows + 40, kMaxInterSheetRows},
                                           RowCase{"no_rows", 6, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// In list 3 the second row is 100 bytes too long, so loading stops there and keeps 1 row: the good
// row 3 is not moved up to close the gap.
TEST_F(InterSheetList, WronglySizedValuesAreNotTakenAsRowsOrSettings) {
  StoreCount(3, 3);
  StoreRows(3, 1, 1);
  std::vector<BYTE> big(kInterSheetRowBytes + 100, 0xEE);
  Store(3, L"ISPageListData2", REG_BINARY, big.data(), static_cast<DWORD>(big.size()));
  StoreRows(3, 3, 3);
  // Eight bytes would fill two settings, yet all of them are expected to stay 0: a short block is
  // dropped whole.
  const BYTE shortTab[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Store(3, L"TabSettingData", REG_BINARY, shortTab, sizeof shortTab);
  // A two-byte binary count is not read as a number, so list 5 loads no rows although two good
  // ones are stored.
  const WORD shortCount = 2;
  Store(5, L"ISPageListNum", REG_BINARY, &shortCount, sizeof shortCount);
  StoreRows(5, 1, 2);

  INTERSHEETLIST* list = Load(3);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->dwPageListNum, 1u);
  for (int32_t value : list->TabSettingData) EXPECT_EQ(value, 0);
  FreeInterSheetList(list);

  list = Load(5);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->dwPageListNum, 0u);
  FreeInterSheetList(list);
}

TEST_F(InterSheetList, StoredNameIsCutAndEnded) {
  // The letters leave no room for a terminator. The seventeenth, Q, gives way to it and sixteen
  // remain.
  const WCHAR unterminated[kInterSheetNameChars] = {L'A', L'B', L'C', L'D', L'E', L'F', L'G', L'H', L'I',
                                                    L'J', L'K', L'L', L'M', L'N', L'O', L'P', L'Q'};
  Store(1, L"InterSheetListName", REG_BINARY, unterminated, sizeof unterminated);
  INTERSHEETLIST* list = Load(1);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->szInterSheetListName, L"ABCDEFGHIJKLMNOP");
  FreeInterSheetList(list);

  // With its terminator this name takes 82 bytes, more than the field holds. Unlike the name above
  // it is not cut but ignored, leaving the name empty.
  const std::wstring tooLong(40, L'x');
  Store(1, L"InterSheetListName", REG_SZ, tooLong.c_str(), static_cast<DWORD>((tooLong.size() + 1) * 2));
  list = Load(1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->szInterSheetListName[0], L'\0');
  FreeInterSheetList(list);
}

TEST_F(InterSheetList, SaveRefusesRowsThatAreNotThere) {
  INTERSHEETLIST list{};
  // The count promises 2 rows while the row pointer is null. The save must refuse before it
  // creates the key, as the last check shows.
  list.dwPageListNum = 2;
  EXPECT_FALSE(SaveInterSheetList(kLocalPrinter, kTestDriver, 1, &list));
  EXPECT_FALSE(SaveInterSheetList(kLocalPrinter, kTestDriver, 1, nullptr));
  EXPECT_FALSE(UserKeyExists(ListPath(1)));
}

TEST(VendorWord, KeepsTheBuiltInWordForUnusableText) {
  EXPECT_STREQ(GetVendorWord(), L"VELMORA");
  EXPECT_FALSE(SetVendorWord(nullptr));
  EXPECT_FALSE(SetVendorWord(L""));
  // This text is exactly kVendorWordChars long, which leaves no place for the terminator. A
  // refused word must leave the current one standing.
  EXPECT_FALSE(SetVendorWord(std::wstring(kVendorWordChars, L'v').c_str()));
  EXPECT_STREQ(GetVendorWord(), L"VELMORA");
}

}  // namespace
