// The settings import when the process that imports dies: a child importing
// a file is killed at every write its trace names (the staging, each
// per-page list, the shared and personal watermark lists and their order,
// the overlay forms, the device options, custom papers, collate state, the user's
// and the printer's DEVMODE), and the printer's settings then read back
// whole through an export: all old or all new, never a mix.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/devoption/devoption.h"
#include "common/handles/handles.h"
#include "common/loader/bind_export.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"
#include "exchange/exchange_files.h"
#include "exchange/model_printer_seed.h"
#include "support/ansi_text.h"
#include "support/temp_files.h"
#include "support/test_printers.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kSource[] = L"Import Crash Source";
constexpr WCHAR kTarget[] = L"Import Crash Target";
const bool kSettingsImportCrashPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kSource, 0}, {kTarget, 0}});

// The source printer's settings differ from the target's in every store an
// import writes.
void FillSource(PFN_Prc_ResetDocDMode resetDoc) {
  SeedModelPrinter(kSource, resetDoc, [](OEMDEV* oem) {
    oem->nCopies = 4;
    oem->nDuplex = 2;
    oem->nOrientation = 2;
  });
  for (int n : {1, 5, 10}) {
    InterSheetPtr list = NewInterSheetList();
    wcscpy(list->szInterSheetListName, (L"List " + std::to_wstring(n)).c_str());
    list->dwPageListNum = 1;
    list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, kInterSheetRowBytes));
    wcscpy(reinterpret_cast<PERPAGEROW*>(list->pPageListData)->szPageNumber, L"2-3");
    ASSERT_TRUE(SaveInterSheetList(kSource, kModelDriver, n, list.get()));
  }
  // Watermark lists of their own: two shared, one personal, and an order.
  WMKINFO marks[2] = {};
  for (int i = 0; i < 2; ++i) {
    wcscpy(marks[i].szWmkTitle, i == 0 ? L"MEMO" : L"Urgent");
    wcscpy(marks[i].szWmkStr, i == 0 ? L"Memo for the team" : L"URGENT");
    marks[i].wSize = 48;
    marks[i].nAngle = 30;
    marks[i].nStyle = 1;
    marks[i].wFrame = 1;
  }
  ASSERT_TRUE(SetPrinterWatermarks(kSource, marks, 2));
  ASSERT_TRUE(SetUserWatermarks(kSource, kModelDriver, marks, 1));
  WMORDER order[2] = {};
  CopyWatermarkName(&order[0], marks[1], 1);
  CopyWatermarkName(&order[1], marks[0], 0);
  ASSERT_TRUE(SetUserWatermarkOrder(kSource, kModelDriver, order, 2));
  // Two recorded overlay forms.
  auto forms = OpenFormList(kSource, kModelDriver);
  ASSERT_NE(forms, nullptr);
  for (const WCHAR* name : {L"Letterhead", L"Invoice"}) {
    OEMDEV oem{};
    FORMFILEHEADER head{};
    BuildFormFileHeader(oem, name, &head);
    const std::wstring path = TempPath((L"zeplor_import_crash_" + std::wstring(name) + L".vfo").c_str());
    ASSERT_TRUE(WriteText(path, std::string(reinterpret_cast<const char*>(&head), sizeof head) + "%!PS\n"));
    ASSERT_NE(AddFormListEntry(path.c_str(), *forms), nullptr);
  }
  ASSERT_TRUE(SaveFormList(*forms));
  PrinterHandle printer(OpenTestPrinterForWrite(kSource));
  DEVOPTION opt{};
  opt.Tray[0].nPaperSize = 9;
  opt.CustomAcquisition = kHostStored;
  ASSERT_EQ(SetPrinterDataW(printer.get(), const_cast<WCHAR*>(L"DevOption"), REG_BINARY,
                            reinterpret_cast<BYTE*>(&opt), sizeof opt),
            0u);
  CUSTOMPAPERDATA papers{};
  papers.nCount = 1;
  wcscpy(papers.Entry[0].szName, L"Card");
  papers.Entry[0].nWidth = papers.Entry[0].rcImage[2] = 76200;
  papers.Entry[0].nLength = papers.Entry[0].rcImage[3] = 127000;
  papers.Entry[0].nPaperId = 512;
  ASSERT_EQ(SetPrinterDataW(printer.get(), const_cast<WCHAR*>(L"CustomPaperData"), REG_BINARY,
                            reinterpret_cast<BYTE*>(&papers), sizeof papers),
            0u);
}

class SettingsImportCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    library_.reset(LoadLibraryW(L"ZEPLOR_U.DLL"));
    ASSERT_TRUE(library_);
    export_ = ZEPLOR_BIND_DPROC(library_.get(), SPRINST_SettingExport);
    import_ = ZEPLOR_BIND_DPROC(library_.get(), SPRINST_SettingImport);
    auto resetDoc = ZEPLOR_BIND_DPROC(library_.get(), Prc_ResetDocDMode);
    ASSERT_NE(resetDoc, nullptr);
    DeleteUserTree(L"Software\\VELMORA\\" + std::wstring(kModelDriver));
    FillSource(resetDoc);
    SeedModelPrinter(kTarget, resetDoc, nullptr);
  }

  // The target's settings as an export writes them.
  std::string Exported() {
    const std::wstring path = TempPath(L"zeplor_import_crash_read.vsf");
    EXPECT_EQ(export_(AnsiText(kTarget).c_str(), AnsiText(path).c_str()), 0);
    return ReadFileBytes(path);
  }

  std::wstring ImportCommand(const std::wstring& file) {
    return L"stores_child.exe import \"" + std::wstring(kTarget) + L"\" \"" + file + L"\"";
  }

  ModuleHandle library_;
  PFN_SPRINST_SettingExport export_ = nullptr;
  PFN_SPRINST_SettingImport import_ = nullptr;
};

TEST_F(SettingsImportCrash, AKilledImportLeavesTheOldSettingsOrTheNewOnesWhole) {
  const std::wstring newFile = TempPath(L"zeplor_import_crash_new.vsf");
  const std::wstring oldFile = TempPath(L"zeplor_import_crash_old.vsf");
  ASSERT_EQ(export_(AnsiText(kSource).c_str(), AnsiText(newFile).c_str()), 0);
  ASSERT_EQ(export_(AnsiText(kTarget).c_str(), AnsiText(oldFile).c_str()), 0);
  // The target as an import of each file leaves it.
  ASSERT_EQ(import_(AnsiText(kTarget).c_str(), AnsiText(oldFile).c_str()), 0);
  const std::string before = Exported();
  TraceStopRun whole = RunUntilTrace(ImportCommand(newFile), "");
  ASSERT_TRUE(whole.started);
  ASSERT_EQ(whole.exitCode, 0u);
  const std::string after = Exported();
  ASSERT_NE(before, after);
  EXPECT_NE(after.find("List 10"), std::string::npos);
  EXPECT_NE(after.find("WMInfo1.szWmkStr=\"Memo for the team\""), std::string::npos);
  EXPECT_NE(after.find("zeplor_import_crash_Invoice.vfo"), std::string::npos);

  std::vector<std::string> points;
  for (const std::string& line : whole.lines) {
    const size_t at = line.find("settings import: ");
    // Each write once, in order (a line may reach the debugger twice).
    if (at != std::string::npos && std::find(points.begin(), points.end(), line.substr(at)) == points.end())
      points.push_back(line.substr(at));
  }
  // Staged, ten lists, three watermark lists (each written as the store's
  // own crash test kills it at every record), the overlay forms (the form
  // list's own crash test kills its save at every value), three printer
  // values, two DEVMODEs, done.
  std::string listed;
  for (const std::string& point : points) listed += point + "\n";
  ASSERT_EQ(points.size(), 21u) << listed;
  EXPECT_EQ(points.front(), "settings import: staged");
  EXPECT_EQ(points.back(), "settings import: done");

  for (const std::string& point : points) {
    SCOPED_TRACE(point);
    ASSERT_EQ(import_(AnsiText(kTarget).c_str(), AnsiText(oldFile).c_str()), 0);
    ASSERT_EQ(Exported(), before);
    TraceStopRun run = RunUntilTrace(ImportCommand(newFile), point);
    ASSERT_TRUE(run.killed);
    // Killed once the stage was written: the next reader finishes it.
    EXPECT_EQ(Exported(), after);
  }
}

}  // namespace
