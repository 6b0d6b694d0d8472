// The copy-protect strings registered in the device: its kind-6 answer read
// as outside input (full, short, lying counts, names filling their field
// without a terminator, bytes that are no UTF-8) and merged into the string
// list the dialogs show; the distribution number's two text forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dproc/uni/marks/stamps/copyprotect/device_strings.h"
#include "dproc/uni/marks/stamps/distribution/distribution_number_text.h"

namespace {

// One 48-byte entry of the answer before it is packed: four bytes of slot, one byte of flag and 43
// bytes of name.
struct ENTRY {
  int32_t slot;
  uint8_t registered;
  std::string name;  // bytes as the device sends them, cut to the field
};

// Packs the count at offset 0 and the entries from offset 4 on, 48 bytes apart, so eight entries
// end at 4 + 8 * 48 = 388. The count is written as given and need not match the entries, which is
// how the tests make it lie. The entries passed must fit into size, as only the count is guarded.
std::vector<uint8_t> Answer(int16_t count, const std::vector<ENTRY>& entries, size_t size = kDeviceStringAnswerBytes) {
  std::vector<uint8_t> out(size, 0);
  if (size >= 2) std::memcpy(out.data(), &count, 2);
  for (size_t i = 0; i < entries.size(); ++i) {
    uint8_t* at = out.data() + 4 + 48 * i;
    std::memcpy(at, &entries[i].slot, 4);
    at[4] = entries[i].registered;
    // At most 43 bytes are copied and no terminator is added. A shorter name ends at the zeros the
    // buffer was filled with; one of 43 bytes runs right up to the next entry.
    std::memcpy(at + 5, entries[i].name.data(), std::min<size_t>(entries[i].name.size(), 43));
  }
  return out;
}

// A good answer gives the registered entries in order and an empty refusal. A count that is too
// high is held to the eight entries there is room for, so 9 still yields slots 1 and 8; a negative
// one is refused in the test further down.
TEST(DeviceStringAnswer, ReadsRegisteredEntriesWithinTheirFields) {
  const std::string full43(43, 'A');
  struct CASE {
    const char* what;
    int16_t count;
    std::vector<ENTRY> entries;
    std::vector<DEVICESTRING> expected;
  };
  const CASE cases[] = {
      {"two registered of three", 3,
       {{2, 1, "Secret"}, {3, 0, "Unused"}, {5, 1, "Only for staff"}},
       {{2, L"Secret"}, {5, L"Only for staff"}}},
      {"entries past the count are not read", 1, {{1, 1, "First"}, {2, 1, "Second"}}, {{1, L"First"}}},
      {"no entries", 0, {{1, 1, "Ignored"}}, {}},
      {"UTF-8 names converted", 2,
       {{1, 1, "\xE6\xA9\x9F\xE5\xAF\x86"}, {2, 1, "Caf\xC3\xA9"}},
       {{1, L"\u6A5F\u5BC6"}, {2, L"Caf\u00E9"}}},
      {"bytes that are no UTF-8 become replacement characters", 1, {{4, 1, "A\xFF" "B"}}, {{4, L"A\uFFFDB"}}},
      {"a name filling its 43 bytes without terminator is cut to 31 characters", 1,
       {{8, 1, full43}}, {{8, std::wstring(31, L'A')}}},
      {"a short name", 1, {{3, 1, "X"}}, {{3, L"X"}}},
      {"a registered slot without a name", 1, {{6, 1, ""}}, {{6, L""}}},
      {"a count past the eight entries the answer holds reads the eight", 9,
       {{1, 1, "A"}, {2, 0, ""}, {3, 0, ""}, {4, 0, ""}, {5, 0, ""}, {6, 0, ""}, {7, 0, ""}, {8, 1, "H"}},
       {{1, L"A"}, {8, L"H"}}},
      {"slots outside 1 to 8 are passed on, the merge ignores them", 2,
       {{0, 1, "Zero"}, {9, 1, "Nine"}}, {{0, L"Zero"}, {9, L"Nine"}}},
  };
  for (const CASE& c : cases) {
    const std::vector<uint8_t> bytes = Answer(c.count, c.entries);
    const DEVICESTRINGANSWER read = ReadDeviceStringAnswer(bytes.data(), bytes.size());
    EXPECT_TRUE(read.refusal.empty()) << c.what << ": " << read.refusal;
    // Must stop the test when the sizes differ, since the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(read.registered.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(read.registered[i].slot, c.expected[i].slot) << c.what;
      EXPECT_EQ(read.registered[i].name, c.expected[i].name) << c.what;
    }
  }
}

TEST(DeviceStringAnswer, TheLastEntryIsNotReadPastTheAnswer) {
  // Eight entries, the last name filling the answer to its very end: the
  // copy on the heap is exactly 388 bytes long.
  std::vector<ENTRY> entries;
  // The names are made of the letters 'b' to 'i', a different one for each entry, so the last must
  // come back as 'i' and a wrong offset would show.
  for (int i = 1; i <= 8; ++i) entries.push_back({i, 1, std::string(43, static_cast<char>('a' + i))});
  const std::vector<uint8_t> bytes = Answer(8, entries);
  // An array of exactly the answer's size has no spare capacity behind it, so a memory checker can
  // notice a read past the last name.
  auto exact = std::make_unique<uint8_t[]>(bytes.size());
  std::memcpy(exact.get(), bytes.data(), bytes.size());
  const DEVICESTRINGANSWER read = ReadDeviceStringAnswer(exact.get(), bytes.size());
  ASSERT_EQ(read.registered.size(), 8u);
  EXPECT_EQ(read.registered[7].name, std::wstring(31, L'i'));
}

// A refusal gives no entries at all, even where the first one is well formed, and its text names
// the number that was wrong: 387 for one byte short of 388.
TEST(DeviceStringAnswer, ShortOrLyingAnswersAreRefusedWhole) {
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  const CASE cases[] = {
      {"one byte short", Answer(1, {{1, 1, "A"}}, kDeviceStringAnswerBytes - 1), "387 bytes"},
      {"empty", {}, "0 bytes"},
      {"a negative count", Answer(-1, {{1, 1, "A"}}), "counts -1 entries"},
  };
  for (const CASE& c : cases) {
    // The empty answer is passed as a null pointer with length 0, so the length has to be checked
    // before the bytes are touched.
    const DEVICESTRINGANSWER read = ReadDeviceStringAnswer(c.bytes.empty() ? nullptr : c.bytes.data(), c.bytes.size());
    EXPECT_TRUE(read.registered.empty()) << c.what;
    EXPECT_NE(read.refusal.find(c.says), std::string::npos) << c.what << ": " << read.refusal;
  }
}

// The list the dialogs show: the compiled table with texts of its own.
class DeviceStringMerge : public ::testing::Test {
 protected:
  // Gives each row up to the end marker, the row with an empty keyword, a text of its own, "Row 0"
  // to "Row 15", so a test can tell which row it sees. copy() writes no terminator and relies on
  // zeros behind the text in the name field.
  DeviceStringMerge() {
    std::copy(std::begin(kCopyProtectStrings), std::end(kCopyProtectStrings), pristine);
    for (size_t i = 0; pristine[i].option.head.keyword[0] != '\0'; ++i) {
      const std::wstring text = L"Row " + std::to_wstring(i);
      text.copy(pristine[i].option.name, text.size());
    }
    std::copy(std::begin(pristine), std::end(pristine), work);
  }
  // Collects the texts as a dialog would list them. A row for which DeviceSlotItemText gives false
  // is skipped, so an index into the result can be lower than the row's index in the table.
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> out;
    for (const DEVSLOTITEM& row : work) {
      if (row.option.head.keyword[0] == '\0') break;
      std::wstring text;
      if (DeviceSlotItemText(row, &text)) out.push_back(text);
    }
    return out;
  }
  // The merge reads its base texts from here and writes to work, which is what lets a second merge
  // forget the names of the first.
  DEVSLOTITEM pristine[kCopyProtectStringRows]{};
  DEVSLOTITEM work[kCopyProtectStringRows]{};
};

// Rows 0 to 7 are the fixed strings and rows 8 to 15 the device slots 1 to 8, so slot 2 is row 9
// and slot 5 is row 12.
TEST_F(DeviceStringMerge, RegisteredSlotsShowTheDevicesNamesAndAReloadStartsAfresh) {
  MergeDeviceStrings(work, pristine, kCopyProtectStringRows, {{2, L"Board only"}, {5, L"Draft copy"}});
  std::vector<std::wstring> expected;
  for (int i = 0; i < 16; ++i) expected.push_back(L"Row " + std::to_wstring(i));
  expected[8 + 1] = L"*Board only";  // the second device string
  expected[8 + 4] = L"*Draft copy";  // the fifth
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(work[9].registered, 1);
  EXPECT_EQ(work[10].registered, 0);
  EXPECT_STREQ(work[9].option.head.keyword, "CPE_MachineSetting2") << "keyword and value stay";

  // The next load reports only slot 8 and a slot no row has: slots 2 and 5
  // are back to their own texts.
  MergeDeviceStrings(work, pristine, kCopyProtectStringRows, {{8, L"Last"}, {9, L"Nowhere"}, {0, L"Nowhere"}});
  // Slot 8 lands in row 15; the slots 9 and 0 match no row and change nothing.
  for (int i = 0; i < 16; ++i) expected[i] = L"Row " + std::to_wstring(i);
  expected[15] = L"*Last";
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(work[9].registered, 0);
}

// Slot 1 is row 8 and drops out, so row 9 moves up to index 8 and slot 3, which is row 10, to
// index 9. The rows keep their places in the table itself.
TEST_F(DeviceStringMerge, ARegisteredSlotWithoutANameIsLeftOutAndTheRowsAfterItStay) {
  MergeDeviceStrings(work, pristine, kCopyProtectStringRows, {{1, L""}, {3, std::wstring(60, L'N')}});
  const std::vector<std::wstring> shown = Shown();
  ASSERT_EQ(shown.size(), 15u);
  EXPECT_EQ(shown[8], L"Row 9");
  // The star is added when the text is shown and does not count towards the 47.
  EXPECT_EQ(shown[9], L"*" + std::wstring(47, L'N')) << "a row's text holds at most 47 characters";
  EXPECT_EQ(shown[14], L"Row 15");
  // A fixed string or an unregistered device slot without a text is still shown.
  work[0].option.name[0] = L'\0';
  // Row 11 is slot 4, which was not registered. The count stays at 15 because only registered
  // slots without a name are left out, here still row 8 alone.
  work[11].option.name[0] = L'\0';
  EXPECT_EQ(Shown().size(), 15u);
}

// A number shorter than eight digits is filled with leading zeros unless only the digits needed
// are asked for; at 99999999 both forms are the same.
TEST(DistributionNumberText, EightDigitsOrTheDigitsNeeded) {
  struct CASE {
    int32_t number;
    bool asNeeded;
    const wchar_t* text;
  };
  const CASE cases[] = {{12, false, L"00000012"}, {12, true, L"12"},           {1, false, L"00000001"},
                        {1, true, L"1"},          {99999999, false, L"99999999"}, {99999999, true, L"99999999"}};
  for (const CASE& c : cases) EXPECT_EQ(DistributionNumberText(c.number, c.asNeeded), c.text) << c.number;
}

}  // namespace
