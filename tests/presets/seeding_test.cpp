// The model's own presets on a newly set-up printer: seeded once from the
// device data's list and the files beside the libraries, as protected shared
// presets, the first one also the printer's reset default.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/seeding/seed_names.h"
#include "dproc/uni/presets/seeding/seed_presets.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "presets/preset_fixtures.h"
#include "support/temp_files.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kFresh[] = L"Seed Fresh";
constexpr WCHAR kAgain[] = L"Seed Again";
constexpr WCHAR kRefused[] = L"Seed Refused";
constexpr WCHAR kBare[] = L"Seed Bare";
const bool kSeedingPrinters =
    RegisterTestPrintersOfDriver(kModelDriver, {{kFresh, 0}, {kAgain, 0}, {kRefused, 0}, {kBare, 0}});

std::vector<std::wstring> Names(const EasySetList* list) {
  std::vector<std::wstring> names;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next) names.push_back(e->header.name);
  return names;
}

// The preset's [OEMDEV] over the built-in default.
OEMDEV SettingsOf(const EasySetEntry& entry) {
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  const uint8_t all[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_TRUE(CodecOEMDev(kCodecRead, doc.get(), FALSE, &oem, all));
  return oem;
}

BOOL Seed(const WCHAR* printerName) {
  HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
  EXPECT_NE(library, nullptr);
  auto seed = ZEPLOR_BIND_DPROC(library, SetEasySetPreset);
  EXPECT_NE(seed, nullptr);
  const BOOL done = seed != nullptr ? seed(printerName) : FALSE;
  FreeLibrary(library);
  return done;
}

TEST(PresetSeeding, ANewPrinterOffersTheModelsPresets) {
  ASSERT_TRUE(Seed(kFresh));
  ListPtr list = StoredEasySets(kFresh);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Names(list.get()), (std::vector<std::wstring>{L"Default", L"Standard", L"Booklet", L"2-up two-sided",
                                                          L"Draft", L"Stapled report"}));
  for (const EasySetEntry* e = list->first->next; e != nullptr; e = e->next) {
    SCOPED_TRACE(e->header.name);
    EXPECT_EQ(e->kind, 0u);
    EXPECT_EQ(e->header.isProtected, 1);
    EXPECT_STREQ(e->header.model, kModelDriver);
    const std::wstring text = TextOf(*e);
    EXPECT_EQ(text.find(L"[InterSheet1]"), std::wstring::npos);  // seeded presets carry no lists
  }
  const EasySetEntry* booklet = FindEasySet(list.get(), L"Booklet", 0);
  ASSERT_NE(booklet, nullptr);
  EXPECT_STREQ(booklet->header.comment,
               L"Two pages on each side of a sheet in reading order,\r\nready to fold in the middle. Needs the duplex unit.");
  struct Expect {
    const WCHAR* name;
    int duplex, nup, nupKind, staple, stapleMode, draft;
  };
  // "Standard" holds the model's factory settings (built from its data).
  const EasySetEntry* standard = FindEasySet(list.get(), L"Standard", 0);
  ASSERT_NE(standard, nullptr);
  const OEMDEV factory = SettingsOf(*standard);
  EXPECT_EQ(factory.nDuplex, 1);
  EXPECT_EQ(factory.bNup, 0);
  const Expect expects[] = {
      {L"Booklet", 3, factory.bNup, factory.nNup, factory.bStaple, factory.nStapleMode, factory.bDraftPrint},
      {L"2-up two-sided", 2, 1, 1, factory.bStaple, factory.nStapleMode, factory.bDraftPrint},
      {L"Draft", factory.nDuplex, 1, 1, factory.bStaple, factory.nStapleMode, 1},
      {L"Stapled report", 2, factory.bNup, factory.nNup, 1, 3, factory.bDraftPrint},
  };
  for (const Expect& x : expects) {
    SCOPED_TRACE(x.name);
    const EasySetEntry* e = FindEasySet(list.get(), x.name, 0);
    ASSERT_NE(e, nullptr);
    const OEMDEV oem = SettingsOf(*e);
    EXPECT_EQ(oem.nDuplex, x.duplex);
    EXPECT_EQ(oem.bNup, x.nup);
    EXPECT_EQ(oem.nNup, x.nupKind);
    EXPECT_EQ(oem.bStaple, x.staple);
    EXPECT_EQ(oem.nStapleMode, x.stapleMode);
    EXPECT_EQ(oem.bDraftPrint, x.draft);
    EXPECT_EQ(oem.nCopies, factory.nCopies);  // what the file leaves out is the factory's
  }

  const std::vector<BYTE> flag = TestPrinterValue(kFresh, L"SetEasySetPreset");
  ASSERT_EQ(flag.size(), 4u);
  EXPECT_EQ(flag[0], 1);
  const std::vector<BYTE> first = TestPrinterValue(kFresh, L"EasySetFirstOEMDev");
  ASSERT_EQ(first.size(), sizeof(OEMDEV));
  const auto* firstOem = reinterpret_cast<const OEMDEV*>(first.data());
  EXPECT_EQ(firstOem->nPresetKind, 1);
  EXPECT_STREQ(firstOem->szPresetName, L"Standard");
  EXPECT_EQ(firstOem->dwCheckSum, CalcOEMDevChecksum(firstOem));
}

TEST(PresetSeeding, ASecondRunChangesNothing) {
  ASSERT_TRUE(Seed(kAgain));
  // The administrator removes every shipped preset; seeding again keeps that.
  EasySetList empty;
  ASSERT_TRUE(SaveSharedEasySetsByName(&empty, kAgain));
  EXPECT_TRUE(Seed(kAgain));
  ListPtr list = StoredEasySets(kAgain);
  EXPECT_EQ(Names(list.get()), (std::vector<std::wstring>{L"Default"}));
}

// A copy of the shipped files in a folder of the test's own, the first one
// refused: it is left out, the others are seeded, and the printer keeps the
// factory settings as its reset default.
TEST(PresetSeeding, ARefusedFileIsLeftOutAndNoResetDefaultIsWritten) {
  const std::wstring folder = TempPath(L"seed-files\\");
  CreateDirectoryW(folder.c_str(), nullptr);
  WCHAR own[MAX_PATH];
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring here(own);
  here.resize(here.find_last_of(L'\\') + 1);
  for (const WCHAR* name : {L"ZEPLOR_BOOKLET.VSF", L"ZEPLOR_2UP2SIDED.VSF", L"ZEPLOR_DRAFT.VSF", L"ZEPLOR_STAPLED.VSF"})
    ASSERT_TRUE(CopyFileW((here + name).c_str(), (folder + name).c_str(), FALSE));
  ASSERT_TRUE(WriteText(folder + L"ZEPLOR_STANDARD.VSF",
                        "[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\nversionnum=2\r\n[OEMDEV]\r\nnDuplex=2\r\n"));
  HANDLE printer = OpenTestPrinterForWrite(kRefused);
  ASSERT_TRUE(SeedPrinterPresets(printer, (here + L"ZEPLOR_D.XQF").c_str(), folder));
  ClosePrinter(printer);
  ListPtr list = StoredEasySets(kRefused);
  EXPECT_EQ(Names(list.get()),
            (std::vector<std::wstring>{L"Default", L"Booklet", L"2-up two-sided", L"Draft", L"Stapled report"}));
  EXPECT_TRUE(TestPrinterValue(kRefused, L"EasySetFirstOEMDev").empty());
}

// Device data without the preset list seeds an empty shared list and counts
// as done; device data that cannot be opened leaves the printer to try again.
TEST(PresetSeeding, NoPresetListSeedsNothingButNoDataTriesAgain) {
  WCHAR own[MAX_PATH];
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring here(own);
  here.resize(here.find_last_of(L'\\') + 1);
  HANDLE printer = OpenTestPrinterForWrite(kBare);
  EXPECT_FALSE(SeedPrinterPresets(printer, (here + L"NO_SUCH_DATA.XQF").c_str(), here));
  EXPECT_TRUE(TestPrinterValue(kBare, L"SetEasySetPreset").empty());
  // The version data file has no "EasySet" section.
  EXPECT_TRUE(SeedPrinterPresets(printer, (here + L"ZEPLOR__.XQF").c_str(), here));
  ClosePrinter(printer);
  EXPECT_EQ(Names(StoredEasySets(kBare).get()), (std::vector<std::wstring>{L"Default"}));
  const std::vector<BYTE> flag = TestPrinterValue(kBare, L"SetEasySetPreset");
  ASSERT_EQ(flag.size(), 4u);
  EXPECT_EQ(flag[0], 1);
}

TEST(PresetSeeding, FilesFitTheirDriverByVersionLanguageAndModel) {
  struct Case {
    const WCHAR* model;
    int versionnum;
    const WCHAR* language;
    const WCHAR* driver;
    bool mono;
    bool fits;
  };
  const Case cases[] = {
      {L"VELMORA lumero M5X PS", 1, L"", L"VELMORA lumero M5X PS", false, true},
      {L"VELMORA lumero M5X PS", 1, L"EN", L"VELMORA lumero M5X PS", false, true},  // language case ignored
      {L"VELMORA lumero M5X PS", 1, L"de", L"VELMORA lumero M5X PS", false, false},
      {L"VELMORA lumero M5X PS", 2, L"", L"VELMORA lumero M5X PS", false, false},
      {L"velmora lumero M5X PS", 1, L"", L"VELMORA lumero M5X PS", false, false},  // model case counts
      {L"VELMORA lumero M5X PS", 1, L"", L"VELMORA lumero M5X PS Mono", true, true},
      {L"VELMORA lumero M5X PS Mono", 1, L"", L"VELMORA lumero M5X PS Mono", true, true},
      {L"VELMORA lumero M7 PS", 1, L"", L"VELMORA lumero M5X PS Mono", true, false},
      {L"VELMORA lumero M5X PS Mono", 1, L"", L"VELMORA lumero M5X PS", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.model) + L" on " + c.driver);
    EASYSETHEADER header{};
    SetHeaderText(header.model, c.model);
    SetHeaderText(header.language, c.language);
    header.versionnum = c.versionnum;
    EXPECT_EQ(SeedFileFits(header, c.driver, c.mono, L"en"), c.fits);
  }
}

TEST(PresetSeeding, CommentsOfTheDeviceDataTakeTheirEscapes) {
  struct Case {
    const WCHAR* text;
    std::wstring comment;
  };
  const Case cases[] = {
      {L"one\\ntwo", L"one\r\ntwo"},     {L"a\\\\b", L"a\\b"},          {L"a\\rb", L"ab"},
      {L"a\\qb", L"aqb"},                {L"end\\", L"end\\"},         {L"", L""},
      {nullptr, std::wstring(254, L'x')},  // a line break that does not fit ends the comment
  };
  for (const Case& c : cases) {
    std::wstring text = c.text != nullptr ? c.text : std::wstring(254, L'x') + L"\\nmore";
    SCOPED_TRACE(text);
    WCHAR comment[256];
    UnescapeSeedComment(text.c_str(), comment);
    EXPECT_EQ(std::wstring(comment), c.comment);
  }
  WCHAR cut[256];
  UnescapeSeedComment(std::wstring(300, L'y').c_str(), cut);
  EXPECT_EQ(std::wstring(cut), std::wstring(255, L'y'));
}

// A file with its own name keeps it and its language; an empty name takes
// the device data's and the current language.
TEST(PresetSeeding, NamesComeFromTheFileOrElseTheDeviceData) {
  const std::wstring path = TempPath(L"seed-named.VSF");
  OEMDEV builtin{};
  InitBuiltinOEMDev(&builtin);
  EasySetNameRecord record{};
  strcpy(record.id, "Booklet");
  wcscpy(record.name, L"From data");
  wcscpy(record.comment, L"Data comment");
  const std::vector<EasySetNameRecord> names{record};
  struct Case {
    const char* easySetName;
    const WCHAR* name;
    const WCHAR* comment;
    const WCHAR* language;
  };
  const Case cases[] = {
      {"name=\"Own\"\r\ncomment=\"Own comment\"\r\n", L"Own", L"Own comment", L"fr"},
      {"name=\"\"\r\ncomment=\"\"\r\n", L"From data", L"Data comment", L"en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.easySetName);
    ASSERT_TRUE(WriteText(path, std::string("[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\nversionnum=1\r\n"
                                            "language=\"fr\"\r\n[EasySetName]\r\n") +
                                    c.easySetName + "[OEMDEV]\r\nnDuplex=2\r\n"));
    Entry entry(BuildSeedPreset(path.c_str(), names, "booklet", builtin, L"en"));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->header.name, c.name);
    EXPECT_STREQ(entry->header.comment, c.comment);
    EXPECT_STREQ(entry->header.language, c.language);
    EXPECT_EQ(SettingsOf(*entry).nDuplex, 2);
  }
}

// A preset named by the device data takes the driver's own watermark texts
// for its watermark's key and the driver's substitution rows for the fonts
// the driver knows; other rows and other watermarks stay as they are.
TEST(PresetSeeding, DeviceDataPresetsTakeTheDriversWatermarkAndFonts) {
  const WMKINFO saved = g_DefaultWatermarks[0];
  WMKINFO& row = g_DefaultWatermarks[0];
  row = WMKINFO{};
  strcpy(row.szKey, "WM_001");
  wcscpy(row.szWmkTitle, L"CONFIDENTIAL");
  wcscpy(row.szWmkStr, L"Confidential");
  wcscpy(row.szFontName, L"Arial");
  struct Case {
    const char* key;
    const WCHAR* title;
  };
  for (const Case& c : {Case{"wm_001", L"CONFIDENTIAL"}, Case{"WM_009", L"Vertraulich"}, Case{"", L"Vertraulich"}}) {
    SCOPED_TRACE(c.key);
    OEMDEV oem{};
    strcpy(oem.WmkInfo.szKey, c.key);
    wcscpy(oem.WmkInfo.szWmkTitle, L"Vertraulich");
    LocalizeDefaultWatermark(&oem);
    EXPECT_STREQ(oem.WmkInfo.szWmkTitle, c.title);
  }
  g_DefaultWatermarks[0] = saved;

  OEMDEV builtin{};
  builtin.SubFontEntryNum = 2;
  strcpy(builtin.SubTTFontName[0], "Arial");
  builtin.bySubPrnFontIndex[0] = 4;
  strcpy(builtin.SubPrnFontName[0], "Helvetica");
  strcpy(builtin.SubTTFontName[1], "Times New Roman");
  builtin.bySubPrnFontIndex[1] = 9;
  strcpy(builtin.SubPrnFontName[1], "Times-Roman");
  OEMDEV oem{};
  oem.SubFontEntryNum = 3;
  strcpy(oem.SubTTFontName[0], "TIMES NEW ROMAN");
  strcpy(oem.SubTTFontName[1], "Comic Sans MS");  // unknown to the driver: dropped
  strcpy(oem.SubTTFontName[2], "arial");
  oem.bySubPrnFontIndex[2] = 77;
  RemapSubstituteFonts(&oem, builtin);
  ASSERT_EQ(oem.SubFontEntryNum, 2);
  EXPECT_STREQ(oem.SubTTFontName[0], "Times New Roman");
  EXPECT_EQ(oem.bySubPrnFontIndex[0], 9);
  EXPECT_STREQ(oem.SubPrnFontName[1], "Helvetica");
  EXPECT_EQ(oem.bySubPrnFontIndex[1], 4);  // the driver's value, not the file's
  EXPECT_EQ(oem.SubTTFontName[2][0], '\0');
}

}  // namespace
