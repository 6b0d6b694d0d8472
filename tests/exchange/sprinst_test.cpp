// The settings entry points of ZEPLOR_U, called as the rendering plug-in
// calls them, on two printers of the model in Wine's spooler: a round trip
// from one printer to the other, hostile files that change nothing, the
// personal information and the default settings.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/auth/auth_record.h"
#include "common/auth/auth_store.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devoption/devoption.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/pages/perpage/inter_sheet_list.h"
#include "dproc/uni/quality/profiles/profile_lists.h"
#include "common/loader/bind_export.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_locate.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"
#include "exchange/exchange_files.h"
#include "exchange/model_printer_seed.h"
#include "support/ansi_text.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kSource[] = L"Exchange Source";
constexpr WCHAR kTarget[] = L"Exchange Target";
constexpr char kSourceA[] = "Exchange Source";
constexpr char kTargetA[] = "Exchange Target";

const bool kSprinstPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kSource, 0}, {kTarget, 0}});

std::vector<BYTE> StoredDevMode(const WCHAR* printerName) {
  HANDLE printer = OpenTestPrinter(printerName);
  DWORD needed = 0;
  GetPrinterW(printer, 9, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  std::vector<BYTE> out;
  if (needed != 0 && GetPrinterW(printer, 9, info.data(), needed, &needed)) {
    DEVMODEW* dm = reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode;
    if (dm != nullptr) out.assign(reinterpret_cast<BYTE*>(dm), reinterpret_cast<BYTE*>(dm) + dm->dmSize + dm->dmDriverExtra);
  }
  ClosePrinter(printer);
  return out;
}

OEMDEV StoredOEMDev(const WCHAR* printerName) {
  std::vector<BYTE> dm = StoredDevMode(printerName);
  OEMDEV oem{};
  const OEMDEV* found = dm.empty() ? nullptr : FindOEMDevPtr(reinterpret_cast<DEVMODEW*>(dm.data()));
  EXPECT_NE(found, nullptr);
  if (found != nullptr) oem = *found;
  return oem;
}

void SetPrinterValue(const WCHAR* printerName, const WCHAR* value, const void* data, DWORD size) {
  HANDLE printer = OpenTestPrinterForWrite(printerName);
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<WCHAR*>(value), REG_BINARY,
                            static_cast<BYTE*>(const_cast<void*>(data)), size),
            0u);
  ClosePrinter(printer);
}

class SettingsExchange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = LoadLibraryW(L"ZEPLOR_U.DLL");
    ASSERT_NE(library_, nullptr);
    export_ = ZEPLOR_BIND_DPROC(library_, SPRINST_SettingExport);
    import_ = ZEPLOR_BIND_DPROC(library_, SPRINST_SettingImport);
    personal_ = ZEPLOR_BIND_DPROC(library_, SPRINST_PersonalInfoImport);
    default_ = ZEPLOR_BIND_DPROC(library_, SPRINST_DefaultSetting);
    errorText_ = ZEPLOR_BIND_DPROC(library_, SPRINST_GetErrorMsg);
    resetDoc_ = ZEPLOR_BIND_DPROC(library_, Prc_ResetDocDMode);
    keyInfo_ = ZEPLOR_BIND_DPROC(library_, SetUIAesKeyInfo);
  }
  static void TearDownTestSuite() { FreeLibrary(library_); }

  void SetUp() override {
    ASSERT_NE(export_, nullptr);
    // Each test starts from printers without per-user lists.
    DeleteUserTree(L"Software\\VELMORA\\" + std::wstring(kModelDriver));
    SeedPrinter(kSource, nullptr);
    SeedPrinter(kTarget, nullptr);
  }

  // The printer's DEVMODE as the host keeps it (public part, the host's own
  // part, the model's defaults), with `change` applied to the settings, stored
  // as the user's and the printer's default.
  void SeedPrinter(const WCHAR* printerName, const std::function<void(OEMDEV*)>& change) {
    SeedModelPrinter(printerName, resetDoc_, change);
  }
  // The source printer with settings of its own in every section, exported
  // to `path`: the file's text.
  std::string ExportChangedSource(const std::wstring& path);

  static HMODULE library_;
  static PFN_SPRINST_SettingExport export_;
  static PFN_SPRINST_SettingImport import_;
  static PFN_SPRINST_PersonalInfoImport personal_;
  static PFN_SPRINST_DefaultSetting default_;
  static PFN_SPRINST_GetErrorMsg errorText_;
  static PFN_Prc_ResetDocDMode resetDoc_;
  static PFN_SetUIAesKeyInfo keyInfo_;
};

HMODULE SettingsExchange::library_ = nullptr;
PFN_SPRINST_SettingExport SettingsExchange::export_ = nullptr;
PFN_SPRINST_SettingImport SettingsExchange::import_ = nullptr;
PFN_SPRINST_PersonalInfoImport SettingsExchange::personal_ = nullptr;
PFN_SPRINST_DefaultSetting SettingsExchange::default_ = nullptr;
PFN_SPRINST_GetErrorMsg SettingsExchange::errorText_ = nullptr;
PFN_Prc_ResetDocDMode SettingsExchange::resetDoc_ = nullptr;
PFN_SetUIAesKeyInfo SettingsExchange::keyInfo_ = nullptr;

// Settings of the source printer that differ from the defaults in every
// section the printer keeps: the private settings, a per-page list, the
// device options, trays, acquisition, switches and a custom paper.
void ChangeEverySection(OEMDEV* oem) {
  oem->nCopies = 3;
  oem->nDuplex = 2;
  oem->bNup = 1;
  oem->nNup = 4;
  oem->nOrientation = 2;
  oem->bStaple = 1;
  oem->bWmk = 1;
  wcscpy(oem->WmkInfo.szWmkTitle, L"Entw\x00FCrf");
  wcscpy(oem->WmkInfo.szWmkStr, L"\x793E\x5916\x79D8 \"draft\"");
  strcpy(oem->szChapterPage, "1,5-7");
  strcpy(oem->szQVUserKey, "never-exported");
  oem->ColorAdjustMFP.MatchAll.nBrightness = -10;
}

void StoreSourceLists() {
  auto list = NewInterSheetList();
  wcscpy(list->szInterSheetListName, L"Report tabs");
  list->dwPageListNum = 2;
  list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, 2 * kInterSheetRowBytes));
  auto* rows = reinterpret_cast<PERPAGEROW*>(list->pPageListData);
  wcscpy(rows[0].szPageNumber, L"1,3");
  wcscpy(rows[1].szTabText, L"Appendix");
  rows[1].nPaperSource = 4;
  for (int i = 0; i < 9; ++i) list->TabSettingData[i] = i + 1;
  ASSERT_TRUE(SaveInterSheetList(kSource, kModelDriver, 2, list.get()));
  DEVOPTION opt{};
  opt.Tray[0].nPaperSize = 9;
  opt.Tray[2].nPaperType = 3;
  opt.CustomAcquisition = kHostStored;
  wcscpy(opt.IPAddress, L"192.0.2.15");
  opt.EMFSpool = 1;
  opt.Orbisline = 1;
  SetPrinterValue(kSource, L"DevOption", &opt, sizeof opt);
  CUSTOMPAPERDATA papers{};
  papers.nCount = 1;
  wcscpy(papers.Entry[0].szName, L"Index card");
  papers.Entry[0].nWidth = 76200;
  papers.Entry[0].nLength = 127000;
  papers.Entry[0].rcImage[2] = 76200;
  papers.Entry[0].rcImage[3] = 127000;
  papers.Entry[0].nPaperId = 512;
  SetPrinterValue(kSource, L"CustomPaperData", &papers, sizeof papers);
}

std::string SettingsExchange::ExportChangedSource(const std::wstring& path) {
  SeedPrinter(kSource, ChangeEverySection);
  StoreSourceLists();
  EXPECT_EQ(export_(kSourceA, AnsiText(path).c_str()), 0);
  return ReadFileBytes(path);
}

TEST_F(SettingsExchange, ExportThenImportOnAnotherPrinterGivesTheSameSettings) {
  SeedPrinter(kSource, ChangeEverySection);
  StoreSourceLists();
  const std::string first = AnsiText(TempPath(L"zeplor_exchange_first.vsf"));
  const std::string second = AnsiText(TempPath(L"zeplor_exchange_second.vsf"));
  ASSERT_EQ(export_(kSourceA, first.c_str()), 0);
  const std::string text = ReadFileBytes(TempPath(L"zeplor_exchange_first.vsf"));
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n[EasySetName]\r\nname=\"DD-SETTING\"\r\ncomment=\"\"\r\n"), std::string::npos);
  EXPECT_EQ(text.find("never-exported"), std::string::npos);

  ASSERT_EQ(import_(kTargetA, first.c_str()), 0);
  ASSERT_EQ(export_(kTargetA, second.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(TempPath(L"zeplor_exchange_second.vsf")), text);

  const OEMDEV imported = StoredOEMDev(kTarget);
  EXPECT_EQ(imported.bSettingsImported, 1);
  EXPECT_EQ(imported.dwCheckSum, CalcOEMDevChecksum(&imported));
  EXPECT_EQ(imported.nCopies, 3);
  EXPECT_STREQ(imported.WmkInfo.szWmkStr, L"\x793E\x5916\x79D8 \"draft\"");
  EXPECT_STREQ(imported.szQVUserKey, "");
  EXPECT_EQ(TestPrinterValue(kTarget, L"DevOption"), TestPrinterValue(kSource, L"DevOption"));
  EXPECT_EQ(TestPrinterValue(kTarget, L"CustomPaperData"), TestPrinterValue(kSource, L"CustomPaperData"));
  EXPECT_EQ(TestPrinterValue(kTarget, L"LDCol").size(), sizeof(DWORD));
  // The public part follows the imported settings.
  std::vector<BYTE> dm = StoredDevMode(kTarget);
  EXPECT_EQ(reinterpret_cast<DEVMODEW*>(dm.data())->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_STREQ(reinterpret_cast<DEVMODEW*>(dm.data())->dmDeviceName, kTarget);
}

// Replaces the first occurrence of `from` (which must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Personal watermarks in the keys of [Watermark_Private]: sound ones titled
// "Draft 1", "Draft 2", ..., each with its own values put in.
std::string PersonalWatermarks(const std::vector<KeyValues>& rows) {
  std::string out = "WMInfoCnt=" + std::to_string(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    KeyValues keys = {{"szKey", "\"\""},       {"szWmkTitle", "\"Draft " + std::to_string(i + 1) + "\""},
                      {"szWmkStr", "\"Draft\""}, {"szFontName", "\"Arial\""},
                      {"nStyle", "1"},           {"wSize", "48"},
                      {"crColor", "0"},          {"nAngle", "45"},
                      {"ptWmkPos.x", "0"},       {"ptWmkPos.y", "0"},
                      {"ptStrPOS.x", "0"},       {"ptStrPOS.y", "0"},
                      {"wFrame", "1"},           {"bBkGrnd", "0"},
                      {"bFstPg", "0"},           {"bMultiStamp", "0"}};
    for (auto& [key, value] : keys) {
      for (const auto& [own, ownValue] : rows[i]) {
        if (own == key) value = ownValue;
      }
      out += "\r\nWMInfo" + std::to_string(i + 1) + "." + key + "=" + value;
    }
  }
  return out;
}

TEST_F(SettingsExchange, HostileFilesAreRefusedAndChangeNothing) {
  const std::wstring goodPath = TempPath(L"zeplor_exchange_good.vsf");
  const std::string good = ExportChangedSource(goodPath);
  ASSERT_FALSE(good.empty());
  const std::string longLine = "[OEMDEV]\r\nszChapterPage=\"" + std::string(10u << 20, '1') + "\"\r\n";
  struct Case {
    const char* what;
    std::string text;
    LONG code;
  } cases[] = {
      {"other model", Replaced(good, "model=\"VELMORA lumero M5X PS\"", "model=\"VELMORA lumero M5X PCL\""), 10},
      {"model in another case", Replaced(good, "model=\"VELMORA lumero M5X PS\"", "model=\"velmora LUMERO m5x ps\""), 10},
      {"other language", Replaced(good, "language=\"EN-US\"", "language=\"DE-DE\""), 11},
      {"versionnum 2", Replaced(good, "versionnum=1", "versionnum=2"), 13},
      {"no driver section", Replaced(good, "[DriverInfo]", "[Driver]"), 13},
      {"cut in the middle", good.substr(0, good.size() / 2), 7},
      {"cut inside the last value", good.substr(0, good.size() - 3), 7},
      {"a key missing", Replaced(good, "\r\nnDuplex=2\r\n", "\r\n"), 7},
      {"10 MB line", good + longLine, 7},
      {"count of 2^31", Replaced(good, "ISPerPageNum=2", "ISPerPageNum=-2147483648"), 7},
      {"option count 2^31-1", Replaced(good, "OptionCount=", "OptionCount=2147483647\r\nx="), 7},
      {"unsigned 8-bit 300", Replaced(good, "\r\nnNup=4\r\n", "\r\nnNup=300\r\n"), 7},
      {"signed 8-bit -129", Replaced(good, "MatchAll.nBrightness=-10", "MatchAll.nBrightness=-129"), 7},
      {"signed 16-bit 40000", Replaced(good, "\r\nnScale=", "\r\nnScale=40000\r\nx="), 7},
      {"unsigned 16-bit -1", Replaced(good, "\r\nnCopies=3\r\n", "\r\nnCopies=-1\r\n"), 7},
      {"32-bit 2^31", Replaced(good, "\r\ndwStartNumber=", "\r\ndwStartNumber=2147483648\r\nx="), 7},
      {"number with letters", Replaced(good, "\r\nnDuplex=2\r\n", "\r\nnDuplex=2b\r\n"), 7},
      {"text too long", Replaced(good, "szWmkTitle=\"", "szWmkTitle=\"0123456789012345678901234567890123"), 7},
      {"ANSI text too long", Replaced(good, "szChapterPage=\"", "szChapterPage=\"" + std::string(170, '9')), 7},
      {"copies the model cannot print", Replaced(good, "\r\nnCopies=3\r\n", "\r\nnCopies=0\r\n"), 7},
      {"device option choice", Replaced(good, "OptionCount=", "OptionCount=1\r\nOption1=99\r\nx="), 7},
      {"custom paper id", Replaced(good, "paper1=512", "paper1=9"), 7},
      {"a switch neither on nor off", Replaced(good, "\r\nbPrintBlack=", "\r\nbPrintBlack=2\r\nx="), 7},
      {"a watermark switch of 2", Replaced(good, "WMInfoCnt=0", PersonalWatermarks({{{"bBkGrnd", "2"}}})), 7},
      {"invalid UTF-8", Replaced(good, "Report tabs", "Report \xC3\x28tabs"), 7},
      {"not a settings file", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), 7},
  };
  const std::vector<BYTE> devmode = StoredDevMode(kTarget);
  const std::vector<BYTE> devOption = TestPrinterValue(kTarget, L"DevOption");
  auto listRows = [] {
    INTERSHEETLIST* list = LoadInterSheetList(kTarget, kModelDriver, 2);
    const uint32_t rows = list != nullptr ? list->dwPageListNum : 99;
    FreeInterSheetList(list);
    return rows;
  };
  const uint32_t rowsBefore = listRows();
  const std::wstring path = TempPath(L"zeplor_exchange_hostile.vsf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(path, c.text));
    EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), c.code);
    EXPECT_EQ(StoredDevMode(kTarget), devmode);
    EXPECT_EQ(TestPrinterValue(kTarget, L"DevOption"), devOption);
    EXPECT_EQ(listRows(), rowsBefore);
  }
  // A language in another case is the same language.
  ASSERT_TRUE(WriteFileBytes(path, Replaced(good, "language=\"EN-US\"", "language=\"en-us\"")));
  EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
  // Missing files, names too long to be a path or a printer.
  EXPECT_EQ(import_(kTargetA, AnsiText(TempPath(L"zeplor_exchange_missing.vsf")).c_str()), 7);
  const std::string longName(300, 'p');
  EXPECT_EQ(import_(longName.c_str(), AnsiText(path).c_str()), 1);
  EXPECT_EQ(export_(kSourceA, ("C:\\" + longName).c_str()), 8);
  EXPECT_EQ(import_("No Such Printer", AnsiText(path).c_str()), 1);
}

WMKINFO Mark(const WCHAR* title, const WCHAR* text, int16_t angle, uint16_t frame) {
  WMKINFO w{};
  wcscpy(w.szWmkTitle, title);
  wcscpy(w.szWmkStr, text);
  wcscpy(w.szFontName, L"DejaVu Sans");
  w.nStyle = 3;
  w.wSize = 72;
  w.crColor = 0x336699;
  w.nAngle = angle;
  w.ptWmkPos = {-20, 35};
  w.wFrame = frame;
  w.bMultiStamp = 1;
  return w;
}

struct StoredLists {
  std::vector<WMKINFO> shared, personal;
  std::vector<std::wstring> order;  // titles with /s or /p, as the lists show them
};

StoredLists ReadLists(const WCHAR* printerName) {
  StoredLists lists;
  HANDLE printer = OpenTestPrinter(printerName);
  EXPECT_NE(GetPrinterWatermarks(printer, &lists.shared), ListLoad::Failed);
  ClosePrinter(printer);
  EXPECT_NE(GetUserWatermarks(printerName, kModelDriver, &lists.personal), ListLoad::Failed);
  for (const WMORDER& row : GetUserWatermarkOrder(printerName, kModelDriver, lists.shared.data(), lists.shared.size(),
                                                  lists.personal.data(), lists.personal.size()))
    lists.order.push_back(std::wstring(row.szName) + (row.bPublic != 0 ? L"/s" : L"/p"));
  return lists;
}

bool SameRecords(const std::vector<WMKINFO>& a, const std::vector<WMKINFO>& b) {
  return a.size() == b.size() && (a.empty() || memcmp(a.data(), b.data(), a.size() * sizeof(WMKINFO)) == 0);
}

// The printer's shared watermarks, the user's own and the order the user
// put them in travel with the settings: an export of one printer imported
// on another gives the second printer the same three lists, byte for byte,
// and the second printer's export is the first one's.
TEST_F(SettingsExchange, WatermarkListsTravelWithTheSettings) {
  const WMKINFO shared[] = {Mark(L"Urgent", L"URGENT", 0, 3), Mark(L"Void", L"VOID \"copy\"", -45, 2)};
  const WMKINFO personal[] = {Mark(L"MEMO", L"Memo for the team", 30, 3),
                              Mark(L"\x793E\x5916\x79D8", L"\x793E\x5916\x79D8 only", 180, 1)};
  ASSERT_TRUE(SetPrinterWatermarks(kSource, shared, 2));
  ASSERT_TRUE(SetUserWatermarks(kSource, kModelDriver, personal, 2));
  WMORDER order[4] = {};
  CopyWatermarkName(&order[0], personal[0], 0);
  CopyWatermarkName(&order[1], shared[1], 1);
  CopyWatermarkName(&order[2], personal[1], 0);
  CopyWatermarkName(&order[3], shared[0], 1);
  ASSERT_TRUE(SetUserWatermarkOrder(kSource, kModelDriver, order, 4));
  // The target holds lists of its own, which the import replaces.
  const WMKINFO old[] = {Mark(L"Old", L"old", 0, 1)};
  ASSERT_TRUE(SetPrinterWatermarks(kTarget, old, 1));
  ASSERT_TRUE(SetUserWatermarks(kTarget, kModelDriver, old, 1));

  const std::wstring first = TempPath(L"zeplor_exchange_marks.vsf");
  ASSERT_EQ(export_(kSourceA, AnsiText(first).c_str()), 0);
  const std::string text = ReadFileBytes(first);
  EXPECT_NE(text.find("[Watermark_Private]\r\nWMInfoCnt=2\r\nWMInfo1.szKey=\"\"\r\nWMInfo1.szWmkTitle=\"MEMO\"\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("[Watermark_Order]\r\nWMOrderCnt=4\r\nWMOrder1.bPublic=0\r\nWMOrder1.szName=\"MEMO\"\r\n"),
            std::string::npos);
  ASSERT_EQ(import_(kTargetA, AnsiText(first).c_str()), 0);

  const StoredLists source = ReadLists(kSource), target = ReadLists(kTarget);
  EXPECT_TRUE(SameRecords(target.shared, source.shared));
  EXPECT_TRUE(SameRecords(target.personal, source.personal));
  EXPECT_EQ(target.order, (std::vector<std::wstring>{L"MEMO/p", L"Void/s", L"\x793E\x5916\x79D8/p", L"Urgent/s"}));
  const std::wstring second = TempPath(L"zeplor_exchange_marks_again.vsf");
  ASSERT_EQ(export_(kTargetA, AnsiText(second).c_str()), 0);
  EXPECT_EQ(ReadFileBytes(second), text);

  // The order only ranks the lists' watermarks: a row that names none of
  // them is left out and a watermark no row names follows the named ones,
  // as every reader of the stored order makes it whole against the lists.
  ASSERT_TRUE(WriteFileBytes(first, Replaced(text, "WMOrder1.szName=\"MEMO\"", "WMOrder1.szName=\"Nobody\"")));
  ASSERT_EQ(import_(kTargetA, AnsiText(first).c_str()), 0);
  EXPECT_EQ(ReadLists(kTarget).order,
            (std::vector<std::wstring>{L"Void/s", L"\x793E\x5916\x79D8/p", L"Urgent/s", L"MEMO/p"}));
}

// The user's colour profile lists belong to the user and the printer: no
// settings file carries them, and an import leaves the target's lists as
// they were, while the profile a setting chose travels in the [OEMDEV] keys.
TEST_F(SettingsExchange, ColourProfileListsStayWithTheirPrinter) {
  auto profile = [](const wchar_t* file) {
    PROFILEENTRY e{};
    wcscpy(e.szDownloadName, file);
    e.dwSrcType = 3;
    return e;
  };
  const PROFILEENTRY sourceList[] = {profile(L"source-only.icc")};
  const PROFILEENTRY targetList[] = {profile(L"target-a.icc"), profile(L"target-b.icc")};
  for (ProfileList list : {ProfileList::RgbSource, ProfileList::Simulation, ProfileList::Destination}) {
    ASSERT_TRUE(SaveUserProfileList(kSource, kModelDriver, list, sourceList, 1));
    ASSERT_TRUE(SaveUserProfileList(kTarget, kModelDriver, list, targetList, 2));
  }
  const std::wstring file = TempPath(L"zeplor_exchange_profiles.vsf");
  ASSERT_EQ(export_(kSourceA, AnsiText(file).c_str()), 0);
  const std::string text = ReadFileBytes(file);
  EXPECT_EQ(text.find("source-only.icc"), std::string::npos);
  EXPECT_NE(text.find("\r\nImageRGBSc.szDownloadName="), std::string::npos);
  ASSERT_EQ(import_(kTargetA, AnsiText(file).c_str()), 0);
  for (ProfileList list : {ProfileList::RgbSource, ProfileList::Simulation, ProfileList::Destination}) {
    std::vector<PROFILEENTRY> read;
    ASSERT_EQ(LoadUserProfileList(kTarget, kModelDriver, list, &read), ProfileLoad::Loaded);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read[0].szDownloadName, L"target-a.icc");
    EXPECT_STREQ(read[1].szDownloadName, L"target-b.icc");
  }
}

// A watermark list no Edit Watermark dialog could have made is refused
// whole, the message naming the section, the key and its line, and the
// printer keeps its lists.
TEST_F(SettingsExchange, WatermarkListsAreTakenOnlyWhenSound) {
  const WMKINFO kept[] = {Mark(L"Kept", L"kept", 0, 1)};
  ASSERT_TRUE(SetUserWatermarks(kTarget, kModelDriver, kept, 1));
  const std::wstring goodPath = TempPath(L"zeplor_exchange_marks_good.vsf");
  ASSERT_EQ(export_(kSourceA, AnsiText(goodPath).c_str()), 0);
  const std::string good = ReadFileBytes(goodPath);
  std::vector<KeyValues> many(21);
  struct Case {
    const char* what;
    std::vector<KeyValues> rows;
    const char* key;  // named by the message
    const char* says;
  } cases[] = {
      {"too small", {{{"wSize", "6"}}}, "WMInfo1.wSize", "from 7 to 600"},
      {"too large", {{}, {{"wSize", "601"}}}, "WMInfo2.wSize", "from 7 to 600"},
      {"turned too far", {{{"nAngle", "-181"}}}, "WMInfo1.nAngle", "from -180 to 180"},
      {"beyond the page", {{{"ptWmkPos.y", "101"}}}, "WMInfo1.ptWmkPos.y", "from -100 to 100"},
      {"no title", {{{"szWmkTitle", "\"\""}}}, "WMInfo1.szWmkTitle", "needs a title"},
      {"no text", {{{"szWmkStr", "\"\""}}}, "WMInfo1.szWmkStr", "needs a text"},
      {"a title twice", {{}, {}, {{"szWmkTitle", "\"Draft 1\""}}}, "WMInfo3.szWmkTitle", "this title"},
      {"a switch of 2", {{{"bFstPg", "2"}}}, "WMInfo1.bFstPg", "0 or 1"},
      {"a style of no list", {{{"nStyle", "9"}}}, "WMInfo1.nStyle", "style"},
      {"no style", {{}, {{"nStyle", "0"}}}, "WMInfo2.nStyle", "style"},
      {"no border", {{{"wFrame", "0"}}}, "WMInfo1.wFrame", "border"},
      {"a border of no list", {{}, {{"wFrame", "9"}}}, "WMInfo2.wFrame", "border"},
      {"a colour with a top byte", {{{"crColor", "-1"}}}, "WMInfo1.crColor", "from 0 to 16777215"},
      {"a font this computer has not", {{}, {{"szFontName", "\"No Such Font\""}}}, "WMInfo2.szFontName",
       "\"No Such Font\" is not installed"},
      {"more than the list holds", many, "WMInfoCnt", "from 0 to 20"},
  };
  const std::wstring path = TempPath(L"zeplor_exchange_marks_bad.vsf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = Replaced(good, "WMInfoCnt=0", PersonalWatermarks(c.rows));
    ASSERT_TRUE(WriteFileBytes(path, bad));
    EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 7);
    const std::string key = std::string(c.key) + "=";
    const auto line = static_cast<int>(std::count(bad.begin(), bad.begin() + bad.find("\n" + key), '\n')) + 2;
    const std::string message = errorText_(7);
    EXPECT_NE(message.find("[Watermark_Private] " + std::string(c.key) + ", line " + std::to_string(line) + ":"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_TRUE(SameRecords(ReadLists(kTarget).personal, {kept[0]}));
  }
  // The same list, sound, is taken: in the face a record is given in place
  // of a missing one and in a face this computer has.
  ASSERT_TRUE(WriteFileBytes(
      path, Replaced(good, "WMInfoCnt=0", PersonalWatermarks({{}, {{"szFontName", "\"DejaVu Sans\""}}}))));
  EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
  const StoredLists taken = ReadLists(kTarget);
  ASSERT_EQ(taken.personal.size(), 2u);
  EXPECT_STREQ(taken.personal[1].szWmkTitle, L"Draft 2");
}

// Through the entry points as an application calls them: a key given twice
// is refused, and the message names its section, key and line; a file whose
// last line has no line end is taken whole; an export to a device's name is
// refused, never "processed".
TEST_F(SettingsExchange, ImportsSayWhereTheyFailAndExportsNeverGoToADevice) {
  const std::wstring goodPath = TempPath(L"zeplor_exchange_where.vsf");
  const std::string good = ExportChangedSource(goodPath);
  ASSERT_FALSE(good.empty());
  ASSERT_GE(good.size(), 2u);
  ASSERT_EQ(good.substr(good.size() - 2), "\r\n");
  SeedPrinter(kTarget, nullptr);
  const std::vector<BYTE> devmode = StoredDevMode(kTarget);
  const std::wstring path = TempPath(L"zeplor_exchange_twice.vsf");

  const std::string twice = Replaced(good, "\r\nnDuplex=2\r\n", "\r\nnDuplex=2\r\nnDuplex=1\r\n");
  const auto second = static_cast<int>(std::count(twice.begin(), twice.begin() + twice.find("nDuplex=1"), '\n')) + 1;
  ASSERT_TRUE(WriteFileBytes(path, twice));
  EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 7);
  EXPECT_EQ(StoredDevMode(kTarget), devmode);
  const std::string message = errorText_(7);
  EXPECT_NE(message.find("[OEMDEV] nDuplex, line " + std::to_string(second) +
                         ": the key is given a second time (first on line " + std::to_string(second - 1) + ")"),
            std::string::npos)
      << message;

  ASSERT_TRUE(WriteFileBytes(path, good.substr(0, good.size() - 2)));
  EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
  EXPECT_EQ(StoredOEMDev(kTarget).nCopies, 3);
  EXPECT_EQ(TestPrinterValue(kTarget, L"CustomPaperData"), TestPrinterValue(kSource, L"CustomPaperData"));

  for (const char* device : {"NUL", "NUL.vsf", "nul.VSF", "AUX", "COM1.vsf", "LPT1.vsf", "CON"}) {
    SCOPED_TRACE(device);
    EXPECT_EQ(export_(kSourceA, device), 8);
  }

  // A name the caller's code page could not carry ("?" in its place) is
  // refused with that cause, by export and import alike.
  const std::string lost = AnsiText(TempPath(L"zeplor_exchange_?.vsf"));
  EXPECT_EQ(export_(kSourceA, lost.c_str()), 8);
  EXPECT_NE(std::string(errorText_(8)).find("the file name holds a character the system's code page cannot carry"),
            std::string::npos)
      << errorText_(8);
  const std::vector<BYTE> before = StoredDevMode(kTarget);
  EXPECT_EQ(import_(kTargetA, lost.c_str()), 7);
  EXPECT_NE(std::string(errorText_(7)).find("the system's code page cannot carry"), std::string::npos) << errorText_(7);
  EXPECT_EQ(StoredDevMode(kTarget), before);
}

// A value that fits its field but is none the model takes (outside its
// range, list or options, a device option's choices, a custom paper the
// Custom Paper Setting dialog could not have made) is refused, the message
// naming the section, the key and its line, and nothing is stored.
TEST_F(SettingsExchange, ValuesTheModelDoesNotTakeAreRefusedWhereTheyStand) {
  const std::wstring goodPath = TempPath(L"zeplor_exchange_values.vsf");
  const std::string good = ExportChangedSource(goodPath);
  ASSERT_FALSE(good.empty());
  SeedPrinter(kTarget, nullptr);
  const std::vector<BYTE> devmode = StoredDevMode(kTarget);
  // The file with the keys' values replaced; the first key is the one named.
  auto with = [&](const KeyValues& values) {
    std::string text = good;
    for (const auto& [key, value] : values) {
      const size_t at = text.find("\r\n" + key + "=");
      EXPECT_NE(at, std::string::npos) << key;
      if (at == std::string::npos) continue;
      const size_t from = at + 2 + key.size() + 1;
      text.replace(from, text.find("\r\n", from) - from, value);
    }
    return text;
  };
  struct Case {
    const char* what;
    const char* section;
    KeyValues values;
  } cases[] = {
      {"an orientation of 9", "OEMDEV", {{"nOrientation", "9"}}},
      {"a colour mode of 3", "OEMDEV", {{"nColorMode", "3"}}},
      {"a fold the model has not", "OEMDEV", {{"nFoldingMode", "3"}, {"bFolding", "1"}}},
      {"a page number start past the model's", "OEMDEV", {{"DateTimePageNo.nPN_StartNum", "2147483647"}}},
      {"a date format of no list", "OEMDEV", {{"DPE_DateTime.wDateFormat", "999"}}},
      {"a copy guard date format of no list", "OEMDEV", {{"CP_DateTime.wDateFormat", "77"}}},
      {"a stamp kind of no list", "OEMDEV", {{"nStampType", "99"}}},
      {"an output method of no list", "OEMDEV", {{"nOutputMethod", "2"}}},
      {"a watermark border of no list", "OEMDEV", {{"WmkInfo.wFrame", "9"}}},
      {"a watermark font this computer has not", "OEMDEV", {{"WmkInfo.szFontName", "\"No Such Font\""}}},
      {"a device option's choice it has not", "DeviceOption", {{"OptionCount", "1\r\nOption1=99"}}},
      {"a paper of no size", "CustomPaper", {{"width1", "0"}}},
      {"a paper narrower than the model's smallest", "CustomPaper", {{"width1", "1"}}},
      {"a paper shorter than the model's smallest", "CustomPaper", {{"length1", "126900"}}},
      {"a paper longer than the model's largest", "CustomPaper", {{"length1", "431900"}}},
      {"a paper number outside 512 to 522", "CustomPaper", {{"paper1", "523"}}},
      {"a printable area turned inside out", "CustomPaper", {{"image1.left", "127000"}, {"image1.right", "0"}}},
      {"a unit of no list", "CustomPaper", {{"unit1", "9"}}},
  };
  const std::wstring path = TempPath(L"zeplor_exchange_values_bad.vsf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = with(c.values);
    ASSERT_TRUE(WriteFileBytes(path, bad));
    EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 7);
    EXPECT_EQ(StoredDevMode(kTarget), devmode);
    std::string key = c.values[0].first;
    if (key == "OptionCount") key = "Option1";
    const auto line = static_cast<int>(std::count(bad.begin(), bad.begin() + bad.find("\n" + key + "="), '\n')) + 2;
    const std::string message = errorText_(7);
    EXPECT_NE(message.find("[" + std::string(c.section) + "] " + key + ", line " + std::to_string(line) + ":"),
              std::string::npos)
        << message;
  }
  // The file as exported is taken.
  ASSERT_TRUE(WriteFileBytes(path, good));
  EXPECT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
}

// A settings file's keys in the order they stand: section, key, and where
// the value lies in the text.
struct FileKey {
  std::string section, key;
  size_t from, to;
};
std::vector<FileKey> FileKeys(const std::string& text) {
  std::vector<FileKey> keys;
  std::string section;
  for (size_t at = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0; at < text.size();) {
    const size_t end = std::min(text.find("\r\n", at), text.size());
    const size_t equals = text.find('=', at);
    if (text[at] == '[')
      section = text.substr(at + 1, text.find(']', at) - at - 1);
    else if (equals < end)
      keys.push_back({section, text.substr(at, equals - at), equals + 1, end});
    at = end + 2;
  }
  return keys;
}

// Keys whose value an import does not carry into the next export as it
// stands, and why.
struct KeyNotCarried {
  const char* section;  // the sections that begin so
  const char* key;      // the keys that begin so; null: every key of the section
  const char* value = nullptr;  // the value tried; null: any
};
constexpr KeyNotCarried kNotCarried[] = {
    // Which model, language and version the file is for: tested above.
    {"DriverInfo", nullptr},
    // The label every export writes on the file, no setting.
    {"EasySetName", nullptr},
    // Passwords are never written into a file.
    {"OEMDEV", "szQVUserKey"},
    {"OEMDEV", "szQVSectionKey"},
    // The output paper's size is the size of the paper its id names.
    {"OEMDEV", "sizOutPaper."},
    // An overlay is chosen from the user's form list, which is empty here.
    {"OEMDEV", "bOverlay"},
    {"OEMDEV", "nFormListPos"},
    // The watermark's place in the list is where the list holds the
    // watermark the settings carry.
    {"OEMDEV", "wWmkListPos"},
    // An unnamed per-page list takes the name its place has by default.
    {"InterSheet", "InterSheetListName", "\"\""},
    // The display order names each watermark of the two lists once, in the
    // order given: it is made whole against the lists the file carries.
    {"Watermark_Order", nullptr},
};

// Every key of every section, one at a time: the exported file with that
// key's value changed to a neighbour (a number one up or one down, a text
// with one more character or none) is either refused, the printer's
// settings staying as they were, or taken, and then the next export holds
// that value at that key. A value the import takes is never lost or made
// into another.
TEST_F(SettingsExchange, EveryKeyOfEverySectionComesBackAsImported) {
  const std::wstring path = TempPath(L"zeplor_exchange_every_key.vsf");
  const std::wstring outPath = TempPath(L"zeplor_exchange_every_key_out.vsf");
  const std::string good = ExportChangedSource(path);
  ASSERT_FALSE(good.empty());
  ASSERT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
  const std::vector<BYTE> devmode = StoredDevMode(kTarget);
  const std::vector<FileKey> keys = FileKeys(good);
  size_t taken = 0;
  for (const FileKey& k : keys) {
    const std::string value = good.substr(k.from, k.to - k.from);
    std::vector<std::string> tries;
    if (value.size() >= 2 && value.front() == '"') {
      tries = {value.substr(0, value.size() - 1) + "x\"", "\"\""};
    } else {
      char* end = nullptr;
      const long long number = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end != 0) continue;
      tries = {std::to_string(number + 1), std::to_string(number - 1)};
    }
    for (const std::string& changed : tries) {
      if (changed == value || std::any_of(std::begin(kNotCarried), std::end(kNotCarried), [&](const KeyNotCarried& n) {
            return k.section.rfind(n.section, 0) == 0 && (n.key == nullptr || k.key.rfind(n.key, 0) == 0) &&
                   (n.value == nullptr || changed == n.value);
          }))
        continue;
      SCOPED_TRACE("[" + k.section + "] " + k.key + "=" + changed);
      std::string text = good;
      text.replace(k.from, k.to - k.from, changed);
      ASSERT_TRUE(WriteFileBytes(path, text));
      const LONG result = import_(kTargetA, AnsiText(path).c_str());
      if (result != 0) {
        EXPECT_EQ(result, 7);
        EXPECT_EQ(StoredDevMode(kTarget), devmode);
        continue;
      }
      ASSERT_EQ(export_(kTargetA, AnsiText(outPath).c_str()), 0);
      const std::string out = ReadFileBytes(outPath);
      std::string back = "(no such key)";
      for (const FileKey& o : FileKeys(out))
        if (o.section == k.section && o.key == k.key) back = out.substr(o.from, o.to - o.from);
      EXPECT_EQ(back, changed);
      ++taken;
      // The next key starts from the file as exported.
      ASSERT_TRUE(WriteFileBytes(path, good));
      ASSERT_EQ(import_(kTargetA, AnsiText(path).c_str()), 0);
      break;
    }
  }
  // Most keys take a neighbouring value.
  EXPECT_GT(taken, keys.size() / 2);
}

TEST_F(SettingsExchange, PersonalInformationIsCheckedAndPasswordsAreStoredEnciphered) {
  HANDLE printer = OpenTestPrinterForWrite(kTarget);
  keyInfo_(printer);
  const std::wstring path = TempPath(L"zeplor_exchange_personal.ini");
  ASSERT_TRUE(WriteFileBytes(path, "[PersonalInfo]\r\nQVUserName=Public\r\n"));
  EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 0);
  AUTHRECORD record;
  ReadAuthRecord(printer, &record);
  EXPECT_EQ(record.userType, 0u);

  ASSERT_TRUE(WriteFileBytes(path,
                             "[PersonalInfo]\r\nqvusername=alice\r\nQVUserKey=Pa55word\r\nQVSectionName=4711\r\n"
                             "QVSectionKey=98765\r\nServerSetting=21\r\nSecurePrintId=ignored\r\n"));
  EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 14);  // the server setting is out of range
  EXPECT_NE(std::string(errorText_(14)).find("[PersonalInfo] ServerSetting, line 6: the server is a number from 1 to 20"),
            std::string::npos)
      << errorText_(14);
  ReadAuthRecord(printer, &record);
  EXPECT_EQ(record.userType, 1u);
  EXPECT_STREQ(record.userName, L"alice");
  EXPECT_STREQ(record.departmentName, "4711");
  EXPECT_GT(record.userPasswordLength, 0);
  EXPECT_GT(record.departmentPasswordLength, 0);
  const std::string stored(record.userPassword, sizeof record.userPassword);
  EXPECT_EQ(stored.find("Pa55word"), std::string::npos);
  ClosePrinter(printer);

  // Each refusal names the key, its line and the rule broken, never the
  // value. The last four break the model's field definitions: a backslash
  // in a user name, a symbol in a department name, a letter in its
  // password, a user password longer than 32 characters.
  const std::string kRule = "the text holds a character or has a length the field does not take";
  const struct {
    const char* line;
    std::string note;
  } bads[] = {
      {"QVUserName=line\x01break", "[PersonalInfo] QVUserName, line 3: the text holds a control character"},
      {"QVSectionName=123456789", "[PersonalInfo] QVSectionName, line 3: the text is longer than 8 characters"},
      {"ServerSetting=0", "[PersonalInfo] ServerSetting, line 3: the server is a number from 1 to 20"},
      {"ServerSetting=5x", "[PersonalInfo] ServerSetting, line 3: the server is a number from 1 to 20"},
      {"QVUserKey=\xE9t\xE9",
       "[PersonalInfo] QVUserKey, line 3: a password or code is plain ASCII text (no other characters)"},
      {"QVUserName=back\\slash", "[PersonalInfo] QVUserName, line 3: " + kRule},
      {"QVSectionName=dep-1", "[PersonalInfo] QVSectionName, line 3: " + kRule},
      {"QVSectionKey=12ab", "[PersonalInfo] QVSectionKey, line 3: " + kRule},
      {"QVUserKey=abcdefghijklmnopqrstuvwxyz0123456", "[PersonalInfo] QVUserKey, line 3: " + kRule},
      {"qvusername = ev\"il@PJL SET HOLD=OFF", "[PersonalInfo] QVUserName, line 3: " + kRule},
  };
  for (const auto& bad : bads) {
    SCOPED_TRACE(bad.line);
    // A comment line first: the line named is the key's, not the section's.
    ASSERT_TRUE(WriteFileBytes(path, std::string("[PersonalInfo]\r\n; from the directory\r\n") + bad.line + "\r\n"));
    EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 14);
    const std::string message = errorText_(14);
    EXPECT_NE(message.find(bad.note), std::string::npos) << message;
    const std::string value = std::string(bad.line).substr(std::string(bad.line).find('=') + 1);
    if (value.size() >= 4) {
      EXPECT_EQ(message.find(value), std::string::npos) << "the message repeats the value: " << message;
    }
  }
}

// The bytes of a literal, zero bytes inside it included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// A file that gives no personal values, or is no text, is refused whole,
// the message saying why (and where, for a zero byte): nothing stored
// changes. The system's profile reader would cut "al<NUL>ice" to "al".
TEST_F(SettingsExchange, PersonalInformationFilesThatGiveNothingAreRefusedSayingWhy) {
  HANDLE printer = OpenTestPrinterForWrite(kTarget);
  keyInfo_(printer);
  const std::wstring path = TempPath(L"zeplor_exchange_personal_refused.ini");
  ASSERT_TRUE(WriteFileBytes(path, "[PersonalInfo]\r\nQVUserName=bob\r\nQVSectionName=1234\r\n"));
  ASSERT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 0);

  // Bytes of no text file, none of them zero (a fixed series, so that a
  // failure repeats).
  std::string noise;
  for (uint32_t x = 7; noise.size() < 3000;) {
    x = x * 1103515245u + 12345u;
    const char c = static_cast<char>(x >> 24);
    if (c != '\0' && c != '[') noise += c;
  }
  const struct {
    const char* what;
    std::string bytes;
    std::string note;
  } cases[] = {
      {"a zero byte inside a value", Bytes("[PersonalInfo]\r\nQVUserName=al\0ice\r\nQVSectionName=4711\r\n"),
       "[PersonalInfo] QVUserName, line 2: the line holds a zero byte (NUL)"},
      {"random bytes", noise, "the file holds no [PersonalInfo] section"},
      {"a scrap of UTF-16", Bytes("\xFF\xFE[\0P\0"), "the file holds no [PersonalInfo] section"},
      {"an empty file", "", "the file is empty"},
      {"blank lines", "\r\n  \r\n", "the file is empty"},
      {"no personal value", "[PersonalInfo]\r\n; nothing\r\nColour=blue\r\n",
       "[PersonalInfo]: the section names none of the personal values"},
      {"another section", "[Personal]\r\nQVUserName=eve\r\n", "the file holds no [PersonalInfo] section"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 7);
    const std::string message = errorText_(7);
    EXPECT_NE(message.find(c.note), std::string::npos) << message;
    AUTHRECORD record;
    ReadAuthRecord(printer, &record);
    EXPECT_STREQ(record.userName, L"bob");
    EXPECT_STREQ(record.departmentName, "1234");
  }
  const std::wstring missing = TempPath(L"zeplor_exchange_no_such_personal.ini");
  DeleteFileW(missing.c_str());
  EXPECT_EQ(personal_(kTargetA, AnsiText(missing).c_str()), 7);
  EXPECT_NE(std::string(errorText_(7)).find("the file does not exist"), std::string::npos) << errorText_(7);

  // Text the profile reader takes is taken: UTF-16 with its byte-order
  // mark, and a file padded with zeros after its last line.
  const std::wstring wide = L"\xFEFF[PersonalInfo]\r\nQVUserName=carol\r\n";
  ASSERT_TRUE(WriteFileBytes(path, std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)));
  EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 0) << errorText_(7);
  AUTHRECORD record;
  ReadAuthRecord(printer, &record);
  EXPECT_STREQ(record.userName, L"carol");
  ASSERT_TRUE(WriteFileBytes(path, Bytes("[PersonalInfo]\r\nQVUserName=dave\r\n\0\0\0")));
  EXPECT_EQ(personal_(kTargetA, AnsiText(path).c_str()), 0) << errorText_(7);
  ReadAuthRecord(printer, &record);
  EXPECT_STREQ(record.userName, L"dave");
  ClosePrinter(printer);
}

// The library stays loaded between calls here, as it does while a sheet of
// the printer is open: each entry point's message gives its own reason, not
// one an earlier call noted.
TEST_F(SettingsExchange, EachEntryPointSaysItsOwnReason) {
  const std::wstring path = TempPath(L"zeplor_exchange_stale.vsf");
  ASSERT_TRUE(WriteFileBytes(path, "[DriverInfo]\r\nmodel=x\r\nmodel=y\r\n"));
  ASSERT_EQ(import_(kTargetA, AnsiText(path).c_str()), 7);
  ASSERT_NE(std::string(errorText_(7)).find("second time"), std::string::npos) << errorText_(7);
  EXPECT_EQ(personal_(kTargetA, "NUL"), 7);
  std::string message = errorText_(7);
  EXPECT_EQ(message.find("second time"), std::string::npos) << message;
  EXPECT_NE(message.find("device"), std::string::npos) << message;

  ASSERT_EQ(import_(kTargetA, AnsiText(path).c_str()), 7);
  EXPECT_EQ(default_(kTargetA, "COM1.vsf"), 7);
  message = errorText_(7);
  EXPECT_EQ(message.find("second time"), std::string::npos) << message;
  EXPECT_NE(message.find("device"), std::string::npos) << message;
}

TEST_F(SettingsExchange, DefaultSettingsAreStoredWithoutPasswordTexts) {
  SeedPrinter(kSource, ChangeEverySection);
  const std::wstring path = TempPath(L"zeplor_exchange_default.vsf");
  ASSERT_EQ(export_(kSourceA, AnsiText(path).c_str()), 0);
  const std::string text = ReadFileBytes(path);
  ASSERT_TRUE(WriteFileBytes(path, Replaced(text, "szQVSectionKey=\"\"", "szQVSectionKey=\"in-the-file\"")));
  ASSERT_EQ(default_(kTargetA, AnsiText(path).c_str()), 0);
  const std::vector<BYTE> oem = TestPrinterValue(kTarget, L"DefaultOEMDEV");
  ASSERT_EQ(oem.size(), sizeof(OEMDEV));
  const auto* record = reinterpret_cast<const OEMDEV*>(oem.data());
  EXPECT_EQ(record->nCopies, 3);
  EXPECT_EQ(record->nPresetKind, 0);
  EXPECT_EQ(record->dwCheckSum, CalcOEMDevChecksum(record));
  EXPECT_EQ(TestPrinterValue(kTarget, L"DefaultDevOption").size(), sizeof(DEVOPTION));
  const std::vector<BYTE> stored = TestPrinterValue(kTarget, L"DefaultEasySet");
  const std::wstring easySet(reinterpret_cast<const WCHAR*>(stored.data()), stored.size() / sizeof(WCHAR));
  EXPECT_EQ(easySet.rfind(L"[DriverInfo]\r\n", 0), 0u);
  EXPECT_EQ(easySet.find(L"in-the-file"), std::wstring::npos);
  EXPECT_NE(easySet.find(L"\r\nszQVSectionKey=\"\"\r\n"), std::wstring::npos);
}

TEST_F(SettingsExchange, ErrorTextsOfUnknownCodes) {
  const std::string other = errorText_(static_cast<DWORD>(-1));
  EXPECT_EQ(std::string(errorText_(15)), other);
  EXPECT_FALSE(other.empty());
  EXPECT_NE(std::string(errorText_(7)), other);
}

// The lowest TLS index the process has free.
DWORD LowestFreeTlsIndex() {
  const DWORD index = TlsAlloc();
  if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
  return index;
}

// The rendering plug-in loads ZEPLOR_U for every settings escape, calls the
// export and frees it again: no such cycle may keep one of the process's
// 1,088 TLS indexes, or an application ends after about a thousand escapes.
TEST(SettingsEscapeCycles, LoadingTheLibraryForEachExportKeepsNoThreadIndex) {
  const std::string path = AnsiText(TempPath(L"zeplor_exchange_cycle.vsf"));
  auto cycle = [&path] {
    HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
    if (library == nullptr) return false;
    auto exportSettings = ZEPLOR_BIND_DPROC(library, SPRINST_SettingExport);
    const bool exported = exportSettings != nullptr && exportSettings(kSourceA, path.c_str()) == 0;
    FreeLibrary(library);
    return exported && GetModuleHandleW(L"ZEPLOR_U.DLL") == nullptr;
  };
  ASSERT_TRUE(cycle());
  const DWORD before = LowestFreeTlsIndex();
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(cycle()) << "cycle " << i;
  EXPECT_EQ(LowestFreeTlsIndex(), before);
}

}  // namespace
