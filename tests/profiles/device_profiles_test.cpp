// The device's profiles taken apart: the open interface's answer split into
// the three lists (its count bounded, texts read within their fields), the
// lists turned into profile entries with the model's locations, the names
// shown in lists, and a choice kept in the settings record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/features/option_tables.h"
#include "common/profiles/profile_choice.h"
#include "common/profiles/profile_display_name.h"
#include "dproc/uni/quality/profiles/device_profiles.h"
#include "dproc/uni/quality/profiles/profile_choices.h"

namespace {

// One entry of a device answer written as plain strings, so a test can list entries as a table.
// Put() takes the length of each string, so none of the six pointers may be null; an empty field
// is given as "".
struct AnswerRow {
  const char* state;
  const char* text;
  const char* file;
  const char* location;
  const char* profileClass;
  const char* space;
};

// N is deduced from the array that is passed, so both the clearing and the copy are bounded by the
// field's own size. Clearing first is what ends a shorter text and keeps bytes of an earlier one
// from showing behind it.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::memcpy(field, text, std::min(std::strlen(text), N));  // a text as long as the field keeps no end
}

// Builds an answer as the device would send it. The count is stored as given and never compared
// with the rows, so a test can claim more or fewer entries than it fills. Rows past the twentieth
// are ignored, and entries without a row stay zeroed, which leaves their state empty rather than
// "On".
std::unique_ptr<DXLKPROFILEANSWER> Answer(int16_t count, const std::vector<AnswerRow>& rows) {
  auto answer = std::make_unique<DXLKPROFILEANSWER>();
  std::memset(answer.get(), 0, sizeof *answer);
  answer->count = count;
  for (size_t i = 0; i < rows.size() && i < 20; ++i) {
    DXLKPROFILEENTRY& e = answer->entries[i];
    Put(e.state, rows[i].state);
    Put(e.text, rows[i].text);
    Put(e.file, rows[i].file);
    Put(e.location, rows[i].location);
    Put(e.profileClass, rows[i].profileClass);
    Put(e.colourSpace, rows[i].space);
  }
  return answer;
}

// The split result is released with LocalFree, not delete. Holding it in a unique_ptr with this
// deleter frees it even when a failed ASSERT leaves the test early.
struct InfoFree {
  void operator()(ProfileInfo* p) const { LocalFree(p); }
};

// Flattens one list to "name|text|location|colour space" lines, so a single comparison checks the
// number, the order and the content of its entries. The three texts are read as C strings and must
// therefore be terminated in the split result. The list index must be 0 to 2.
std::vector<std::string> ListOf(const ProfileInfo* info, int list) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < info->lists[list].count; ++i) {
    const PROFILEINFOENTRY& e = info->lists[list].entries[i];
    out.push_back(std::string(e.name) + "|" + e.text + "|" + e.location + "|" + std::to_string(e.colourSpace));
  }
  return out;
}

TEST(DeviceProfileAnswer, SplitIntoTheThreeLists) {
  const std::string longText(64, 'T');
  // Eight rows, of which four are kept. Office, Screen and the long one are "On", of class Scnr or
  // Mntr and RGB, so they go to list 0. Press is Prtr with CMYK and goes to lists 1 and 2 alike.
  // "Off" and "on" fail the exact, case-sensitive state test, and the last two mismatched rows
  // pair a class with the wrong colour space.
  const std::vector<AnswerRow> rows = {
      {"On", "Office", "office.icc", "DownloadHdd", "Scnr", "RGB"},
      {"On", "Screen", "screen.icc", "DownloadRam", "Mntr", "RGB"},
      {"On", "Press", "press.icc", "DownloadFlashRom", "Prtr", "CMYK"},
      {"Off", "Off", "off.icc", "DownloadHdd", "Scnr", "RGB"},
      {"on", "Lower", "lower.icc", "DownloadHdd", "Scnr", "RGB"},
      {"On", "PrtrRgb", "prtr-rgb.icc", "DownloadHdd", "Prtr", "RGB"},
      {"On", "ScnrCmyk", "scnr-cmyk.icc", "DownloadHdd", "Scnr", "CMYK"},
      {"On", longText.c_str(), "long.icc", "Elsewhere", "Mntr", "RGB"},
  };
  // The answer is a temporary that is gone when this statement ends, while the lists are read
  // afterwards. The split result must therefore hold copies and not point into the answer.
  std::unique_ptr<ProfileInfo, InfoFree> info(SplitDeviceProfileAnswer(*Answer(8, rows)));
  ASSERT_NE(info, nullptr);
  // The device's place names come back as the model's keywords: DownloadHdd as Prof_HDD,
  // DownloadRam as Prof_Memory, DownloadFlashRom as Prof_Flash. An unknown place gives an empty
  // keyword but keeps the entry at this stage; BuildDeviceProfileEntries drops it later. RGB is
  // reported as 6 and CMYK as 10.
  EXPECT_EQ(ListOf(info.get(), 0), (std::vector<std::string>{"office.icc|Office|Prof_HDD|6",
                                                             "screen.icc|Screen|Prof_Memory|6",
                                                             "long.icc|" + longText + "||6"}));
  EXPECT_EQ(ListOf(info.get(), 1), (std::vector<std::string>{"press.icc|Press|Prof_Flash|10"}));
  EXPECT_EQ(ListOf(info.get(), 2), (std::vector<std::string>{"press.icc|Press|Prof_Flash|10"}));
}

TEST(DeviceProfileAnswer, TheCountIsBoundedToTheTwentyEntries) {
  // A count from 0 to 20 is used as it is, and one outside that range reads the whole table: 25
  // gives 20, and so do -1 and -32768. A negative count does not mean an empty list.
  const struct {
    int16_t count;
    uint32_t read;
  } kCases[] = {{0, 0}, {3, 3}, {20, 20}, {25, 20}, {-1, 20}, {-32768, 20}};
  // All twenty rows qualify for list 0, so the length of that list equals the number of entries
  // that were read.
  const std::vector<AnswerRow> rows(20, AnswerRow{"On", "x", "x.icc", "DownloadHdd", "Scnr", "RGB"});
  for (const auto& c : kCases) {
    std::unique_ptr<ProfileInfo, InfoFree> info(SplitDeviceProfileAnswer(*Answer(c.count, rows)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->lists[0].count, c.read) << c.count;
  }
}

// The description points into the caller's vector, so the rows must outlive it and must not be
// resized while it is used. The third row stays zeroed, and no row count is set beside the
// pointer. The ids 0 and 3 differ from the row positions 0 and 1, which shows whether a lookup
// returns the value or the index.
DEVDESC WithLocations(std::vector<WIDECMDROW>& rows) {
  rows.assign(3, WIDECMDROW{});
  std::strcpy(rows[0].head.keyword, "Prof_HDD");
  rows[0].head.value = 0;
  wcscpy(rows[0].name, L"Hard Disk");
  std::strcpy(rows[1].head.keyword, "Prof_MemoryCard1");
  rows[1].head.value = 3;
  wcscpy(rows[1].name, L"Memory Card");
  DEVDESC desc{};
  desc.ProfLocationRows = rows.data();
  return desc;
}

TEST(DeviceProfileEntries, NamesAreCutAndUnknownLocationsDropped) {
  std::vector<WIDECMDROW> rows;
  const DEVDESC desc = WithLocations(rows);
  std::vector<PROFILEINFOENTRY> entries(4);
  std::memset(entries.data(), 0, entries.size() * sizeof entries[0]);
  std::strcpy(entries[0].name, "office.icc");
  std::strcpy(entries[0].text, "Office RGB");
  std::strcpy(entries[0].location, "Prof_HDD");
  entries[0].colourSpace = 6;
  // A text filling its whole field, no end: read within the field and cut to 40.
  std::memset(entries[1].text, 'T', sizeof entries[1].text);
  std::memset(entries[1].name, 'N', sizeof entries[1].name);
  std::strcpy(entries[1].location, "Prof_MemoryCard1");
  entries[1].colourSpace = 10;
  std::strcpy(entries[2].name, "ram.icc");
  std::strcpy(entries[2].location, "Prof_Memory");  // the model keeps no profile in memory
  std::strcpy(entries[3].name, "none.icc");         // no location at all
  ProfileInfo info{};
  // The lists are slices of one vector: list 0 is entry 0 and list 1 is entries 1 to 3. List 2
  // keeps a zero count and a null pointer, which must give an empty list.
  info.lists[0] = {1, &entries[0]};
  info.lists[1] = {3, &entries[1]};
  const DeviceProfileLists lists = BuildDeviceProfileEntries(&info, desc);
  ASSERT_EQ(lists[0].size(), 1u);
  EXPECT_STREQ(lists[0][0].szDownloadName, L"office.icc");
  EXPECT_STREQ(lists[0][0].szProfileName, L"Office RGB");
  EXPECT_EQ(lists[0][0].dwSrcType, 0);
  EXPECT_EQ(DeviceProfileColourSpace(lists[0][0]), 6);
  // Of the three entries only the first names a location the model has. Prof_Memory is no row of
  // the model and the last entry has no keyword at all, so both are dropped and 3 becomes 1.
  ASSERT_EQ(lists[1].size(), 1u);
  EXPECT_EQ(std::wstring(lists[1][0].szDownloadName), std::wstring(40, L'N'));
  EXPECT_EQ(std::wstring(lists[1][0].szProfileName), std::wstring(40, L'T'));
  EXPECT_EQ(lists[1][0].dwSrcType, 3);
  EXPECT_EQ(DeviceProfileColourSpace(lists[1][0]), 10);
  EXPECT_TRUE(lists[2].empty());
  // No split result at all, as when the device gave no answer, also yields empty lists.
  EXPECT_TRUE(BuildDeviceProfileEntries(nullptr, desc)[0].empty());
}

TEST(ProfileLocations, KeywordsMatchExactly) {
  std::vector<WIDECMDROW> rows;
  const DEVDESC desc = WithLocations(rows);
  // The comparison is exact: other case or a trailing space is no match. The empty keyword must
  // not match the zeroed third row either, otherwise a profile without a location would be given
  // that row's id 0.
  const struct {
    const char* keyword;
    bool found;
    int32_t id;
  } kCases[] = {{"Prof_HDD", true, 0},    {"Prof_MemoryCard1", true, 3}, {"prof_hdd", false, 0},
                {"Prof_HDD ", false, 0}, {"", false, 0},                {"Prof_Flash", false, 0}};
  for (const auto& c : kCases) {
    // Starts at a value that no row has. Were it 0, the Prof_HDD case would pass even if the
    // function never wrote the id.
    int32_t id = -7;
    EXPECT_EQ(FindProfileLocationId(desc, c.keyword, &id), c.found) << c.keyword;
    if (c.found) {
      EXPECT_EQ(id, c.id) << c.keyword;
    }
  }
  EXPECT_EQ(ProfileLocationText(desc, 3), L"Memory Card");
  // An id without a row gives an empty text, not an error; the display name then ends in the
  // separating space.
  EXPECT_EQ(ProfileLocationText(desc, 9), L"");
}

TEST(ProfileDisplayName, DownloadNameProfileNameAndLocation) {
  std::vector<WIDECMDROW> rows;
  const DEVDESC desc = WithLocations(rows);
  // The bracketed profile name is left out with its brackets when it is empty. The space before
  // the location is always there, so an unknown location such as 42 leaves "office.icc " with the
  // space at its end.
  const struct {
    const wchar_t* file;
    const wchar_t* name;
    int32_t location;
    const wchar_t* shown;
  } kCases[] = {
      {L"office.icc", L"Office RGB", 0, L"office.icc (Office RGB) Hard Disk"},
      {L"office.icc", L"", 3, L"office.icc Memory Card"},
      {L"office.icc", L"Office RGB", 42, L"office.icc (Office RGB) "},
      {L"office.icc", L"", 42, L"office.icc "},
  };
  for (const auto& c : kCases) {
    PROFILEENTRY e{};
    wcscpy(e.szDownloadName, c.file);
    wcscpy(e.szProfileName, c.name);
    e.dwSrcType = c.location;
    EXPECT_EQ(FormatProfileDisplayName(e, ProfileLocationText(desc, c.location)), c.shown);
  }
}

// Location 3 is not zero, so a copied entry can be told from a cleared partner, whose location is
// 0.
PROFILEENTRY Named(const wchar_t* file) {
  PROFILEENTRY e{};
  wcscpy(e.szDownloadName, file);
  e.dwSrcType = 3;
  return e;
}

TEST(ProfileChoice, ListValuesCopyTheirEntryOnlyWhileTheListHoldsIt) {
  PROFILEENTRY rgb[3] = {Named(L"r0.icc"), Named(L"r1.icc"), Named(L"r2.icc")};
  PROFILEENTRY sim[2] = {Named(L"s0.icc"), Named(L"s1.icc")};
  PROFILEENTRY dest[1] = {Named(L"d0.icc")};
  SESSIONWORK work{};
  work.rgbProfiles = {rgb, 3};
  work.simulationProfiles = {sim, 2};
  work.destinationProfiles = {dest, 1};
  SESSIONWORK damaged{};
  // The array really holds three entries. Index 100 is below the claimed 40000, so checking
  // against the count alone would let the read run far outside the array.
  damaged.rgbProfiles = {rgb, 40000};  // a count no buffer of 12 holds
  struct Case {
    const char* what;
    int kind;  // 0 RGB source (image), 1 simulation, 2 destination (text)
    const SESSIONWORK* work;
    int32_t value;
    const wchar_t* copied;  // null: the partner is cleared
  };
  // Values that mean a list entry start at 256 for RGB sources and at 128 for simulations and
  // destinations; the rest is the index. So 258 is entry 2, the third, while 259 is index 3 of a
  // list of 3 and copies nothing. Likewise 129 is simulation 1, and 137 is index 9 in a list of
  // one.
  const Case kCases[] = {
      {"third RGB source entry", 0, &work, 258, L"r2.icc"},
      {"RGB value past the list", 0, &work, 259, nullptr},
      {"RGB value far past any list", 0, &work, 32767, nullptr},
      {"RGB value on the empty session", 0, nullptr, 256, nullptr},
      {"RGB value under a damaged count", 0, &damaged, 256 + 100, nullptr},
      {"built-in RGB value", 0, &work, 1, nullptr},
      {"negative value", 0, &work, -3, nullptr},
      {"second simulation entry", 1, &work, 129, L"s1.icc"},
      {"simulation past the list", 1, &work, 130, nullptr},
      {"built-in simulation", 1, &work, 5, nullptr},
      {"destination entry", 2, &work, 128, L"d0.icc"},
      {"destination past the list", 2, &work, 137, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto record = std::make_unique<OEMDEV>();
    // Fills the record with a non-zero pattern, so that a partner the setter clears differs from
    // one it merely left untouched.
    std::memset(record.get(), 0x55, sizeof *record);
    PROFILEENTRY* partner = nullptr;
    int16_t* selection = nullptr;
    switch (c.kind) {
      case 0:
        SetRGBSourceChoice(record.get(), c.work, ColourObject::Image, c.value);
        partner = &record->ImageRGBSc;
        selection = &record->nImageRGBColor;
        break;
      case 1:
        SetSimulationChoice(record.get(), c.work, c.value);
        partner = &record->SimProfile;
        selection = &record->nSimProfileMode;
        break;
      default:
        SetDestinationChoice(record.get(), c.work, ColourObject::Text, c.value);
        partner = &record->CharDestSc;
        selection = &record->nCharDestColor;
        break;
    }
    // The selection is stored even when no entry could be copied; only the partner tells whether
    // the list held it.
    EXPECT_EQ(*selection, static_cast<int16_t>(c.value));
    if (c.copied != nullptr) {
      EXPECT_STREQ(partner->szDownloadName, c.copied);
      EXPECT_EQ(partner->dwSrcType, 3);
    } else {
      EXPECT_EQ(partner->szDownloadName[0], L'\0');
      EXPECT_EQ(partner->dwSrcType, 0);
    }
  }
}

TEST(ProfileChoice, ABuiltInValueNamesItsPartnerAfterItsOptionRow) {
  // The option table's row of value 1 (sRGB), with the text the model's data gives it.
  OPTIONITEM241* row = nullptr;
  // Rows with an empty keyword are skipped, so an unused row that happens to carry the value is
  // not taken for the option.
  for (OPTIONITEM241& r : g_opt_ColAdj_RGBProf) {
    if (r.head.keyword[0] != '\0' && r.head.value == 1) row = &r;
  }
  ASSERT_NE(row, nullptr);
  // The option table is shared by the whole process. The old text is put back at the end so later
  // tests don't see the changed row, and only EXPECT checks stand in between, so none of them can
  // return before that.
  const std::wstring saved(row->name);
  wcscpy(row->name, L"sRGB for this test");
  auto record = std::make_unique<OEMDEV>();
  // A built-in value needs no session, hence the null. The partner gets the row's text as its
  // profile name and an empty download name, since there is no file to name.
  SetRGBSourceChoice(record.get(), nullptr, ColourObject::Graphics, 1);
  EXPECT_EQ(record->nGraphicsRGBColor, 1);
  EXPECT_STREQ(record->GraphRGBSc.szProfileName, L"sRGB for this test");
  EXPECT_EQ(record->GraphRGBSc.szDownloadName[0], L'\0');
  wcscpy(row->name, saved.c_str());
}

}  // namespace
