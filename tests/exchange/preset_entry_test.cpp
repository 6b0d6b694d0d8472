// Presets in memory: built from settings, read back under their restore
// flags, made from preset files, and their headers rewritten.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>

#include "common/oemdev/oemdev_builtin.h"
#include "common/session/ui_session.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "exchange/exchange_files.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kColourPrinter[] = L"Exchange Preset Colour";
constexpr WCHAR kMonoPrinter[] = L"Exchange Preset Mono";
// The two constants exist for their initialisers: the registration calls run during static
// initialisation, before gtest starts the first test that opens one of these printers.
const bool kColour = RegisterTestPrintersOfDriver(L"VELMORA lumero M5X PS", {{kColourPrinter, 0}});
const bool kMono = RegisterTestPrintersOfDriver(L"VELMORA lumero M5X PS Mono", {{kMonoPrinter, 0}});

// An entry and its text share one block, as the first test checks, so it goes back through
// FreePresetEntry and not through delete.
struct EntryFree {
  void operator()(EasySetEntry* entry) const { FreePresetEntry(entry); }
};
using Entry = std::unique_ptr<EasySetEntry, EntryFree>;

// The length is taken from the header, which counts bytes, and not from a terminator. A wrong
// textBytes therefore shows as cut or trailing text in the tests that use this.
std::wstring TextOf(const EasySetEntry& entry) {
  return std::wstring(entry.text, entry.header.textBytes / sizeof(WCHAR));
}

std::unique_ptr<OEMDEV> BuiltinRecord() {
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  return oem;
}

TEST(PresetEntries, BuiltEntryCarriesItsHeaderAndOnlyThePresetSections) {
  HANDLE printer = OpenTestPrinter(kColourPrinter);
  auto oem = BuiltinRecord();
  oem->nCopies = 4;
  // Flags 1 and 4 are set; the check on restoreFlags[4] shows that they reach the header.
  const uint8_t flags[8] = {0, 1, 0, 0, 1, 0, 0, 0};
  Entry entry(BuildPresetEntry(L"Draft 2-up", L"Two pages a sheet", flags, 0, 1, 12, printer, oem.get()));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(memcmp(entry->header.magic, "QVES", 4), 0);
  EXPECT_EQ(entry->header.versionnum, 1);
  EXPECT_STREQ(entry->header.name, L"Draft 2-up");
  EXPECT_STREQ(entry->header.model, L"VELMORA lumero M5X PS");
  EXPECT_EQ(entry->header.restoreFlags[4], 1);
  EXPECT_EQ(entry->header.iconIndex, 12);
  // The text begins directly behind the EasySetEntry structure, in the same block, so the pointer
  // must equal the address one entry further on.
  EXPECT_EQ(reinterpret_cast<BYTE*>(entry->text), reinterpret_cast<BYTE*>(entry.get() + 1));
  const std::wstring text = TextOf(*entry);
  EXPECT_EQ(text.rfind(L"[DriverInfo]\r\n", 0), 0u);
  EXPECT_NE(text.find(L"\r\nname=\"Draft 2-up\"\r\ncomment=\"Two pages a sheet\"\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\nnCopies=4\r\n"), std::wstring::npos);
  // A preset leaves out the output method, as the codec does when its switch is FALSE. The device
  // options, checked below, belong to a settings file and not to a preset.
  EXPECT_EQ(text.find(L"nOutputMethod"), std::wstring::npos);
  EXPECT_NE(text.find(L"[InterSheet10]"), std::wstring::npos);
  EXPECT_EQ(text.find(L"[DeviceOption]"), std::wstring::npos);
  ClosePrinter(printer);
}

// A preset saved on a sheet carries the session's watermark lists and their
// order, and gives them back when its watermark flag is set; one made
// without a sheet carries the model's built-in shared watermarks.
TEST(PresetEntries, PresetsCarryTheSessionsWatermarkLists) {
  HANDLE printer = OpenTestPrinter(kColourPrinter);
  WMKINFO shared[1] = {}, personal[2] = {};
  wcscpy(shared[0].szWmkTitle, L"Urgent");
  wcscpy(personal[0].szWmkTitle, L"MEMO");
  wcscpy(personal[1].szWmkTitle, L"Notes");
  // A settings file is refused when a watermark has no text, style or border or a size under 7, so
  // the marks get sound values here. The rest of each record stays zero, which the byte comparison
  // below relies on.
  for (WMKINFO* w : {&shared[0], &personal[0], &personal[1]}) {
    wcscpy(w->szWmkStr, w->szWmkTitle);
    w->wSize = 40;
    w->nStyle = 1;
    w->wFrame = 1;
  }
  WMORDER order[3] = {};
  // The order mixes the lists: Notes (personal), Urgent (shared), MEMO (personal). It matches
  // neither list's own sequence, so an order rebuilt from the lists would be noticed. The last
  // argument is 1 for a shared mark and 0 for a personal one.
  CopyWatermarkName(&order[0], personal[1], 0);
  CopyWatermarkName(&order[1], shared[0], 1);
  CopyWatermarkName(&order[2], personal[0], 0);
  // The session only points at the local arrays, so they must stay alive until the entry is built.
  // Each count has to match its array.
  SESSIONWORK session{};
  session.sharedWatermarks = shared;
  session.sharedWatermarkCount = 1;
  session.personalWatermarks = personal;
  session.personalWatermarkCount = 2;
  session.watermarkOrder = order;
  session.watermarkOrderCount = 3;
  auto oem = BuiltinRecord();
  const uint8_t flags[8] = {0, 0, 0, 0, 0, 1, 1, 0};
  Entry entry(BuildPresetEntry(L"Marked", nullptr, flags, 0, 0, 0, printer, oem.get(), &session));
  ASSERT_NE(entry, nullptr);
  auto work = LoadPresetWork(printer, *entry, oem.get());
  ASSERT_NE(work, nullptr);
  ASSERT_EQ(work->personalWatermarks.size(), 2u);
  EXPECT_EQ(memcmp(work->personalWatermarks.data(), personal, sizeof personal), 0);
  ASSERT_EQ(work->sharedWatermarks.size(), 1u);
  EXPECT_EQ(memcmp(&work->sharedWatermarks[0], shared, sizeof shared), 0);
  ASSERT_EQ(work->watermarkOrder.size(), 3u);
  EXPECT_STREQ(work->watermarkOrder[0].szName, L"Notes");
  EXPECT_EQ(work->watermarkOrder[1].bPublic, 1u);

  // Puts the built-in tables in a known state first. The count must be above zero, or the
  // comparison below would compare nothing and pass.
  ResetWatermarkTables();
  ASSERT_GT(DefaultWatermarkCount(), 0u);
  // No session is passed, so the shared list has to come from the built-in table and the personal
  // one must be empty.
  Entry bare(BuildPresetEntry(L"Bare", nullptr, flags, 0, 0, 0, printer, oem.get()));
  ASSERT_NE(bare, nullptr);
  auto builtin = LoadPresetWork(printer, *bare, oem.get());
  ASSERT_NE(builtin, nullptr);
  ASSERT_EQ(builtin->sharedWatermarks.size(), DefaultWatermarkCount());
  EXPECT_EQ(memcmp(builtin->sharedWatermarks.data(), g_DefaultWatermarks, DefaultWatermarkCount() * sizeof(WMKINFO)),
            0);
  EXPECT_TRUE(builtin->personalWatermarks.empty());
  ClosePrinter(printer);
}

// A preset saved on a sheet carries the per-page lists the session holds
// (the defaults of a list it holds none of), and gives them back under its
// per-page flag; one made without a sheet carries every list's defaults.
TEST(PresetEntries, PresetsCarryTheSessionsPerPageLists) {
  HANDLE printer = OpenTestPrinter(kColourPrinter);
  SessionPerPageLists held;
  // Lists are numbered from 1 but stored from 0, so list n lies at index n - 1. List 5 keeps a
  // null pointer, which stands for a list the session does not hold.
  for (int n = 1; n <= kPerPageLists; ++n) {
    if (n == 5) continue;  // a list the session does not hold
    held.lists[n - 1] = NewInterSheetList();
    SetPerPageListDefault(held.lists[n - 1].get(), n);
  }
  // Index 1 is list 2. It gets a name, two rows and a tab setting of its own, so that it differs
  // from its defaults and a mix-up of the two would show.
  INTERSHEETLIST& inserts = *held.lists[1];
  wcscpy(inserts.szInterSheetListName, L"Inserts");
  // GPTR gives zeroed memory, so every column not filled in below is empty. The row count set next
  // has to match the two rows allocated.
  inserts.pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, 2 * kInterSheetRowBytes));
  inserts.dwPageListNum = 2;
  wcscpy(reinterpret_cast<WCHAR*>(inserts.pPageListData), L"1-3");
  // pPageListData is a byte pointer, so adding kInterSheetRowBytes moves exactly one row on. The
  // cast to text comes after the addition.
  wcscpy(reinterpret_cast<WCHAR*>(inserts.pPageListData + kInterSheetRowBytes), L"7");
  inserts.TabSettingData[2] = 12;
  SESSIONWORK session{};
  session.perPageLists = &held;
  auto oem = BuiltinRecord();
  const uint8_t flags[8] = {0, 0, 0, 0, 1, 0, 0, 0};
  auto defaults = [](int n) {
    InterSheetPtr list = NewInterSheetList();
    SetPerPageListDefault(list.get(), n);
    return list;
  };
  // The same checks run twice, once with the session and once with null.
  const SESSIONWORK* const sheets[] = {&session, nullptr};
  for (const SESSIONWORK* from : sheets) {
    SCOPED_TRACE(from != nullptr ? "saved on a sheet" : "without a sheet");
    Entry entry(BuildPresetEntry(L"Chapters", nullptr, flags, 0, 0, 0, printer, oem.get(), from));
    ASSERT_NE(entry, nullptr);
    auto work = LoadPresetWork(printer, *entry, oem.get());
    ASSERT_NE(work, nullptr);
    for (int n = 1; n <= kPerPageLists; ++n) {
      SCOPED_TRACE(n);
      ASSERT_NE(work->perPage[n - 1], nullptr);
      // With a sheet, list 2 must come back as "Inserts" while list 5 must equal its defaults.
      // Without one, own is false for every list and all are compared with defaults. The list made
      // by defaults(n) lives until the comparison on the next line is finished.
      const bool own = from != nullptr && n != 5;
      EXPECT_TRUE(SameInterSheetList(*work->perPage[n - 1], own ? *held.lists[n - 1] : *defaults(n)));
    }
  }
  ClosePrinter(printer);
}

TEST(PresetEntries, ReadingAppliesTheRestoreFlagsAndAFailedReadChangesNothing) {
  HANDLE colour = OpenTestPrinter(kColourPrinter);
  auto source = BuiltinRecord();
  source->nOrientation = 2;
  source->nCopies = 9;
  source->nDuplex = 2;
  source->nColorMode = 0;
  // Only flag 1 is set. Copies and duplex are then taken from the preset, while orientation keeps
  // the target's value and no per-page list is loaded.
  const uint8_t flags[8] = {0, 1, 0, 0, 0, 0, 0, 0};
  Entry entry(BuildPresetEntry(L"P", nullptr, flags, 0, 0, 0, colour, source.get()));
  ASSERT_NE(entry, nullptr);
  auto target = BuiltinRecord();
  // Set to something other than the source's 2, so that an orientation taken against its flag
  // would be seen.
  target->nOrientation = 1;
  target->nColorMode = 2;
  auto work = LoadPresetWork(colour, *entry, target.get());
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(target->nOrientation, 1);  // flag 0 clear
  EXPECT_EQ(target->nCopies, 9);       // flag 1 set
  EXPECT_EQ(target->nDuplex, 2);
  for (const auto& list : work->perPage) EXPECT_EQ(list, nullptr);  // flag 4 clear

  // A monochrome driver always gets colour mode 1.
  HANDLE mono = OpenTestPrinter(kMonoPrinter);
  auto monoTarget = BuiltinRecord();
  // The returned work is dropped at once; what matters is the effect on the record. The preset was
  // built with colour mode 0, yet the monochrome target must end with 1.
  ASSERT_NE(LoadPresetWork(mono, *entry, monoTarget.get()), nullptr);
  EXPECT_EQ(monoTarget->nColorMode, 1);

  // A text with a value out of its field, or out of the model's range, is
  // not applied at all.
  for (const auto& [from, to] : {std::pair<std::wstring, std::wstring>{L"\r\nnDuplex=2\r\n", L"\r\nnDuplex=999\r\n"},
                                 {L"\r\nbStaple=0\r\n", L"\r\nbStaple=7\r\n"},
                                 {L"\r\nnCopies=9\r\n", L"\r\nnCopies=0\r\n"}}) {
    SCOPED_TRACE(testing::PrintToString(to));
    std::wstring text = TextOf(*entry);
    // Makes sure the line to spoil is there. Without it the replacement would have no valid
    // position to work on.
    ASSERT_NE(text.find(from), std::wstring::npos);
    text.replace(text.find(from), from.size(), to);
    // The size is worked out again because a replacement can change the length: turning 2 into 999
    // adds two characters, which is 4 bytes.
    Entry broken(MakePresetEntry(entry->header, text.c_str(), static_cast<DWORD>(text.size() * sizeof(WCHAR))));
    auto untouched = BuiltinRecord();
    const OEMDEV before = *untouched;
    EXPECT_EQ(LoadPresetWork(colour, *broken, untouched.get()), nullptr);
    // The whole record is compared, not just the spoiled field. One bad value must keep every
    // other value of the preset out as well, unlike the bare codec, which goes on reading the
    // remaining keys.
    EXPECT_EQ(memcmp(untouched.get(), &before, sizeof before), 0);
  }
  ClosePrinter(colour);
  ClosePrinter(mono);
}

TEST(PresetEntries, PresetFilesKeepTheirSectionsAndLoseTheirPasswordTexts) {
  const std::wstring path = TempPath(L"zeplor_exchange_preset.vsf");
  const std::string file =
      "\xEF\xBB\xBF; shipped preset\r\n[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\nversionnum=1\r\n\r\n"
      "[EasySetName]\r\nname=\"Old\"\r\ncomment=\"Old comment\"\r\n\r\n[OEMDEV]\r\nnDuplex=2\r\nszQVUserKey=\"pw\"\r\n"
      "customKey=kept\r\n";
  ASSERT_TRUE(WriteFileBytes(path, file));
  // The name given here replaces the file's "Old". The null comment leaves the file's own comment
  // in force.
  Entry entry(ImportPresetFile(path.c_str(), L"Booklet", nullptr));
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->header.name, L"Booklet");
  EXPECT_STREQ(entry->header.comment, L"Old comment");
  // The file says nothing about restore flags, so the imported entry has all of them clear.
  for (uint8_t flag : entry->header.restoreFlags) EXPECT_EQ(flag, 0);
  const std::wstring text = TextOf(*entry);
  // The byte-order mark is gone, but the comment line ahead of the first section is kept.
  EXPECT_EQ(text.rfind(L"; shipped preset\r\n[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\n", 0), 0u);
  EXPECT_NE(text.find(L"\r\nname=\"Booklet\"\r\ncomment=\"Old comment\"\r\n"), std::wstring::npos);
  // The three lines keep their order. Only the password's value is emptied, and a key the table
  // does not know passes through untouched.
  EXPECT_NE(text.find(L"\r\nnDuplex=2\r\nszQVUserKey=\"\"\r\ncustomKey=kept\r\n"), std::wstring::npos);

  // The kind lies outside the header and is not part of the text, so the rewrite has to carry it
  // over by itself.
  entry->kind = 1;
  wcscpy(entry->header.name, L"Renamed");
  // release() hands the entry over to the call, and from here on only the returned entry may be
  // used. The text is made to follow the header, so the new name must appear in it.
  Entry rewritten(RewritePresetHeader(entry.release()));
  ASSERT_NE(rewritten, nullptr);
  EXPECT_EQ(rewritten->kind, 1u);
  EXPECT_NE(TextOf(*rewritten).find(L"\r\nname=\"Renamed\"\r\n"), std::wstring::npos);
  EXPECT_EQ(rewritten->header.textBytes, TextOf(*rewritten).size() * sizeof(WCHAR));
}

TEST(PresetEntries, IconCountOfTheStrip) {
  // Loaded as a data file, the library gives access to its resources without running its code.
  HMODULE images = LoadLibraryExW(L"ZEPLOR_R.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(images, nullptr);
  // The count is pinned to the strip in the library, so adding or removing icons means changing
  // this number. A null module gives 0 rather than a failure.
  EXPECT_EQ(GetPresetIconCount(images), 80);
  FreeLibrary(images);
  EXPECT_EQ(GetPresetIconCount(nullptr), 0);
}

}  // namespace
