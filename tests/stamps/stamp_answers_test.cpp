// The device's answers about its stamps, read as the driver reads them: the
// four facts of kind 4 and the header and footer presets of kind 5, whole,
// short, long, damaged and lying; texts that fill their fields to the end;
// and the preset list the answers rename and mark.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/features/option_tables.h"
#include "common/session/ui_session.h"
#include "dproc/uni/marks/stamps/device_stamp_facts.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "stamps_fixture.h"
#include "dproc/uni/sheet/devicereads/device_text.h"

namespace {

// An answer of kind 5 built field by field, as the device lays it out.
class PresetAnswer {
 public:
  // The buffer starts as zeros, so a field the test doesn't fill reads as an empty text. The count
  // goes into the first two bytes only when the answer has room for them, which lets a test build
  // an answer of no bytes at all.
  explicit PresetAnswer(int16_t count, size_t size = kHeaderFooterAnswerBytes) : bytes_(size, 0) {
    if (size >= 2) std::memcpy(bytes_.data(), &count, sizeof count);
  }
  // The bytes of `text` at `offset` of entry `i` (no terminator unless it ends in one); a
  // short answer keeps only what fits.
  PresetAnswer& Put(int i, size_t offset, const std::string& text) {
    // Entries are 1000 bytes each and follow a 4-byte head, so twenty of them make 20004 bytes.
    // The footer text of entry 1 (offset 712) lands at 4 + 1000 + 712 = 1716.
    const size_t at = 4 + 1000 * static_cast<size_t>(i) + offset;
    for (size_t k = 0; k < text.size() && at + k < bytes_.size(); ++k) bytes_[at + k] = static_cast<uint8_t>(text[k]);
    return *this;
  }
  // Writes the state, name, date and time of a registered entry. The date must go in after the
  // name: a name of 326 bytes fills 34 to 359 and its terminator falls on 360, where the date then
  // overwrites it.
  PresetAnswer& Preset(int i, const std::string& name, const char* date = "Date1", const char* time = "") {
    Put(i, 0, std::string("On") + '\0').Put(i, 34, name + '\0');
    Put(i, 360, std::string(date) + '\0').Put(i, 392, std::string(time) + '\0');
    return *this;
  }
  const uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

class PresetAnswers : public ::testing::Test {
 protected:
  // The preset rows are globals that outlive a test, so names and marks left by an earlier one are
  // cleared here. The members are built before this body runs, so the model's data is loaded by
  // the time of the reset.
  PresetAnswers() {
    ResetHeaderFooterPresets();
    device = HFDEVICE{};
  }
  // Feeds the answer to the device record and the global rows together. The row count passed is
  // that of the whole work table, its end row included.
  bool Apply(const PresetAnswer& a, std::string* refusal = nullptr) {
    return ApplyHeaderFooterAnswer(a.data(), a.size(), device, g_opt_HFE_SelectDevSetting_Work,
                                   g_opt_HFE_SelectDevSetting, std::size(g_opt_HFE_SelectDevSetting_Work), refusal);
  }
  std::wstring Row(int i) const { return HeaderFooterPresetText(g_opt_HFE_SelectDevSetting_Work[i]); }

  StampsFixture model;
  HFDEVICE device{};
};

TEST_F(PresetAnswers, AWholeAnswerFillsTheSlotsAndNamesAndMarksItsRows) {
  PresetAnswer a(2);
  a.Preset(0, "Plain", "Date3", "Time2").Put(0, 424, std::string("Draft copy") + '\0');
  // Item switches lie 32 bytes apart, from 584 for the header and from 872 for the footer. The
  // third header item is thus at 584 + 2 * 32 = 648 and the fourth footer item at 872 + 3 * 32 =
  // 968.
  a.Put(0, 584, std::string("On") + '\0').Put(0, 648, std::string("On") + '\0');      // user name, serial
  a.Put(0, 712, std::string("Page foot") + '\0').Put(0, 968, std::string("On") + '\0');  // job number
  a.Preset(1, "Zweite Vorlage \xc3\xa4", "Date5", "Time1");
  ASSERT_TRUE(Apply(a));
  EXPECT_TRUE(device.loaded);
  EXPECT_FALSE(device.empty);
  const HFSLOT& s = device.slots[0];
  EXPECT_EQ(s.registered, 1);
  EXPECT_STREQ(s.name, L"Plain");
  // Dates are stored counting from 0 and times from 1: "Date3" gives 2 and "Time2" gives 2. A time
  // of 0 is left for an entry that names none.
  EXPECT_EQ(s.dateFormat, 2);
  EXPECT_EQ(s.timeFormat, 2);
  EXPECT_STREQ(s.header.text, L"Draft copy");
  EXPECT_EQ(std::vector<int>(s.header.items, s.header.items + kHfItems), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_STREQ(s.footer.text, L"Page foot");
  EXPECT_EQ(std::vector<int>(s.footer.items, s.footer.items + kHfItems), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_STREQ(device.slots[1].name, L"Zweite Vorlage \u00e4");
  EXPECT_EQ(device.slots[1].dateFormat, 4);
  EXPECT_EQ(device.slots[1].timeFormat, 1);
  EXPECT_EQ(Row(0), L"*Plain");
  EXPECT_EQ(Row(1), L"*Zweite Vorlage \u00e4");
  EXPECT_EQ(Row(2), L"Device Setting 3");  // not reported: the data file's name, no mark
}

TEST_F(PresetAnswers, AnAnswerOfAnotherSizeIsRefusedAndChangesNothing) {
  // An accepted answer comes first, so that there is a name and a mark for the refused ones to
  // leave alone.
  ASSERT_TRUE(Apply(PresetAnswer(1).Preset(0, "Kept")));
  // 1004 bytes hold the head and one complete entry, which is all a count of 1 needs; it is
  // refused all the same, because the size must match exactly.
  for (size_t size : {size_t{0}, size_t{2}, size_t{1004}, kHeaderFooterAnswerBytes - 1, kHeaderFooterAnswerBytes + 1}) {
    // Cleared in each round, so that a refused answer that still set it would show.
    device.loaded = false;
    std::string refusal;
    EXPECT_FALSE(Apply(PresetAnswer(1, size).Preset(0, "Other"), &refusal)) << size;
    EXPECT_NE(refusal.find(std::to_string(size) + " bytes, 20004 expected"), std::string::npos) << refusal;
    EXPECT_FALSE(device.loaded);
    EXPECT_STREQ(device.slots[0].name, L"Kept");
    EXPECT_EQ(Row(0), L"*Kept");
  }
}

TEST_F(PresetAnswers, TheCountIsNeverTakenPastTheTwentyEntries) {
  struct Case {
    int16_t count;
    int registered;
    bool empty;
  };
  for (const Case c : {Case{25, 20, false}, Case{32767, 20, false}, Case{3, 3, false}, Case{0, 0, true},
                       Case{-1, 0, true}, Case{-32768, 0, true}}) {
    // Only the rows are reset between cases, not the device record. The count of 3 follows one
    // that filled twenty slots, so its sum is right only if applying an answer clears the slots it
    // does not fill.
    ResetHeaderFooterPresets();
    PresetAnswer a(c.count);
    // All twenty entries say "On" whatever the count is, so the count alone decides how many are
    // taken; a negative one gives an empty device, as 0 does.
    for (int i = 0; i < 20; ++i) a.Preset(i, std::to_string(i + 1));
    ASSERT_TRUE(Apply(a)) << c.count;
    int registered = 0, marked = 0;
    for (const HFSLOT& s : device.slots) registered += s.registered;
    for (int r = 0; r < 20; ++r) marked += g_opt_HFE_SelectDevSetting_Work[r].registered;
    EXPECT_EQ(registered, c.registered) << c.count;
    EXPECT_EQ(marked, c.registered) << c.count;
    EXPECT_EQ(device.empty, c.empty) << c.count;
    EXPECT_EQ(g_opt_HFE_SelectDevSetting_Work[20].head.keyword[0], '\0');  // the end row stays the end
  }
}

TEST_F(PresetAnswers, FieldsFilledToTheirEndAreReadWithinThem) {
  // 53 three-byte characters and one more byte fill the 160-byte header text;
  // the next field holds "On": nothing of it may join the text.
  std::string full;
  // Each of these is the euro sign in UTF-8: 53 * 3 = 159 bytes, and the "x" added below makes 160
  // with no room for a terminator.
  for (int i = 0; i < 53; ++i) full += "\xe2\x82\xac";
  full += "x";
  ASSERT_EQ(full.size(), 160u);
  PresetAnswer a(3);
  a.Preset(0, std::string(326, 'N')).Put(0, 424, full).Put(0, 584, std::string("On") + '\0');
  // The footer text runs from 712 to 871 and the user name switch starts at 872, so a read past
  // the field would pick up its "On".
  a.Preset(1, "Long footer").Put(1, 712, std::string(160, 'F')).Put(1, 872, std::string("On") + '\0');
  // Bytes that are no UTF-8 at all.
  a.Preset(2, std::string(30, 'a') + "\xff\xfe");
  ASSERT_TRUE(Apply(a));
  // The field holds 326 bytes but a slot's name keeps 31 characters; the footer text below is
  // likewise cut from 160 to 127.
  EXPECT_EQ(std::wstring(device.slots[0].name), std::wstring(31, L'N'));
  EXPECT_EQ(std::wstring(device.slots[0].header.text), std::wstring(53, L'\u20ac') + L"x");
  EXPECT_EQ(device.slots[0].header.items[kHfUserName], 1);
  EXPECT_EQ(std::wstring(device.slots[1].footer.text), std::wstring(127, L'F'));
  EXPECT_EQ(Row(0), L"*" + std::wstring(31, L'N'));
  // Thirty letters and one replacement character already make 31, the most a name keeps, so no
  // second one can follow for the other bad byte.
  EXPECT_EQ(std::wstring(device.slots[2].name), std::wstring(30, L'a') + L"\ufffd");
}

TEST_F(PresetAnswers, OnlyTheExactWordsCount) {
  struct Case {
    const char* state;
    const char* date;
    const char* time;
    int registered;
    int dateFormat;
    int timeFormat;
  };
  const Case cases[] = {
      {"On", "Date2", "Time1", 1, 1, 1},  {"On", "Date6", "Time3", 1, 0, 0}, {"On", "Date1x", "Time2 ", 1, 0, 0},
      {"On", "date4", "time1", 1, 0, 0},  {"on", "Date2", "Time1", 0, 0, 0}, {"Onn", "Date2", "Time1", 0, 0, 0},
      {"Off", "Date2", "Time1", 0, 0, 0}, {"", "Date2", "Time1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetHeaderFooterPresets();
    PresetAnswer a(1);
    // Overwrites the "On" that Preset wrote and leaves a stray "n" behind the terminator. A word
    // ends at its first zero byte, so "On" still counts with that letter after it, while "Onn"
    // does not.
    a.Preset(0, "Name", c.date, c.time).Put(0, 0, std::string(c.state) + '\0' + "n");
    ASSERT_TRUE(Apply(a));
    EXPECT_EQ(device.slots[0].registered, c.registered) << c.state;
    // An entry that is not registered leaves its row with the data file's name and no mark; its
    // formats are not compared.
    if (c.registered == 0) {
      EXPECT_EQ(Row(0), L"Device Setting 1") << c.state;
      continue;
    }
    EXPECT_EQ(device.slots[0].dateFormat, c.dateFormat) << c.date;
    EXPECT_EQ(device.slots[0].timeFormat, c.timeFormat) << c.time;
  }
}

// Nothing is reset between the two answers, so the second one itself has to take back the names
// and marks of rows 1 and 2.
TEST_F(PresetAnswers, ALaterAnswerLeavesNothingOfAnEarlierOne) {
  PresetAnswer first(3);
  first.Preset(0, "One").Preset(1, "Two").Preset(2, "Three");
  ASSERT_TRUE(Apply(first));
  PresetAnswer second(1);
  second.Preset(0, "");  // registered without a name: the data file's name, marked
  ASSERT_TRUE(Apply(second));
  EXPECT_EQ(Row(0), L"*Device Setting 1");
  EXPECT_EQ(Row(1), L"Device Setting 2");
  EXPECT_EQ(Row(2), L"Device Setting 3");
  EXPECT_EQ(device.slots[1].registered, 0);
  EXPECT_EQ(device.slots[2].registered, 0);
}

// Two facts are the word "On" with its terminator, and two are a single byte that must be exactly
// 1. Each case changes one place in an answer of zeros, so a bit that appears can come from
// nowhere else.
TEST(DeviceStampFacts, EachFactAtItsPlaceAndNothingElse) {
  struct Case {
    const char* what;
    size_t offset;
    std::string bytes;
    uint32_t facts;
  };
  const Case cases[] = {
      {"copy protection", 1088, std::string("On") + '\0', kStampFactCopyProtect},
      {"header and footer", 1652, std::string("On") + '\0', kStampFactHeaderFooter},
      {"date stamp", 624, "\x01", kStampFactDateTime},
      {"page numbers", 348, "\x01", kStampFactPageNumber},
      {"a longer word", 1088, "Onn", 0},
      {"lower case", 1652, std::string("on") + '\0', 0},
      {"a byte of 2", 624, "\x02", 0},
      {"a byte of 255", 348, "\xff", 0},
      {"a word beside the place", 1089, std::string("On") + '\0', 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> answer(kDeviceStampFactsBytes, 0);
    std::memcpy(answer.data() + c.offset, c.bytes.data(), c.bytes.size());
    // Starts at a value no case expects, so a parse that left it unwritten would fail the
    // comparison.
    uint32_t facts = 99;
    ASSERT_TRUE(ParseDeviceStampFacts(answer.data(), answer.size(), &facts, nullptr)) << c.what;
    EXPECT_EQ(facts, c.facts) << c.what;
  }
  std::vector<uint8_t> all(kDeviceStampFactsBytes, 0);
  // Three bytes take the terminator along with the word.
  std::memcpy(all.data() + 1088, "On", 3);
  std::memcpy(all.data() + 1652, "On", 3);
  all[624] = all[348] = 1;
  uint32_t facts = 0;
  ASSERT_TRUE(ParseDeviceStampFacts(all.data(), all.size(), &facts, nullptr));
  EXPECT_EQ(facts, kStampFactCopyProtect | kStampFactHeaderFooter | kStampFactDateTime | kStampFactPageNumber);
}

TEST(DeviceStampFacts, AnAnswerOfAnotherSizeIsRefusedWithItsSize) {
  for (size_t size : {size_t{0}, size_t{1089}, kDeviceStampFactsBytes - 1, kDeviceStampFactsBytes + 4}) {
    // One byte more than is passed on keeps the buffer from being empty at size 0. The bytes are
    // all 1, which would set the date and page number facts if a refused answer were read.
    std::vector<uint8_t> answer(size + 1, 1);
    uint32_t facts = 99;
    std::string refusal;
    EXPECT_FALSE(ParseDeviceStampFacts(answer.data(), size, &facts, &refusal)) << size;
    // A refusal also clears the facts, here from 99 to 0, so the caller is not left with an old
    // value.
    EXPECT_EQ(facts, 0u);
    EXPECT_NE(refusal.find(std::to_string(size) + " bytes, 2828 expected"), std::string::npos) << refusal;
  }
}

}  // namespace

namespace {

// A device text cut to its room never ends in half of a character that
// needs two UTF-16 units.
TEST(DeviceFieldText, ACutNeverSplitsAPair) {
  const char field[] = "ab\xF0\x9F\x98\x80";  // "ab" and one character outside the basic plane
  // The room counts UTF-16 units without a terminator. The last character needs two, so with room
  // for 3 it is dropped whole, and with room for 4 it fits.
  EXPECT_EQ(DeviceFieldText(field, sizeof field - 1, 3), L"ab");
  EXPECT_EQ(DeviceFieldText(field, sizeof field - 1, 4), std::wstring(L"ab\xD83D\xDE00"));
  EXPECT_EQ(DeviceFieldText(field, sizeof field - 1, 2), L"ab");
}

}  // namespace
