// The document and printer sheets built headless through the host stand-in's
// compstui-like frame: the plug-in's item among the host's, the host items it
// hides, the pages that exist, the start page, and Apply.
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <cstring>
#include <string>

#include "host_devmode.h"
#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "plugin_module.h"
#include "support/ansi_text.h"
#include "common/facts/excel_job_ctrl.h"
#include "common/facts/host_emf_spool.h"
#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "host_sheet.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/session/session_accessors.h"
#include "common/session/ui_session.h"
#include "ui_host_fixture.h"

namespace {

class PropertySheetsTest : public UiHostTest {
 protected:
  void SetUp() override {
    UiHostTest::SetUp();
    ASSERT_EQ(host_->DefaultDevMode(printer_, kTestPrinter, &dm_), S_OK);
  }
  std::unique_ptr<HostSheet> Open(HostSheet::Kind kind, DWORD flags = 0) {
    HRESULT result = E_FAIL;
    auto sheet = HostSheet::Open(plugin(), kind, printer_, kTestPrinter, &dm_, flags, &result);
    EXPECT_EQ(result, S_OK);
    return sheet;
  }
  static std::wstring Name(const OPTITEM& item) {
    return (reinterpret_cast<ULONG_PTR>(item.pName) >> 16) != 0 ? item.pName : L"";
  }
  HostDevMode dm_;
};

TEST_F(PropertySheetsTest, DocumentTreeGetsThePassThroughItemAndHidesReplacedHostItems) {
  auto sheet = Open(HostSheet::Kind::Document);
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->pluginItemCount(), 1u);
  const OPTITEM& item = sheet->pluginItems()[0];
  EXPECT_EQ(Name(item), L"PostScript Pass through");
  EXPECT_EQ(item.Flags, static_cast<DWORD>(OPTIF_CALLBACK));
  ASSERT_NE(item.pOptType, nullptr);
  EXPECT_EQ(item.pOptType->Type, TVOT_COMBOBOX);
  ASSERT_EQ(item.pOptType->Count, 2);
  EXPECT_STREQ(item.pOptType->pOptParam[0].pData, L"Disable");
  EXPECT_STREQ(item.pOptType->pOptParam[1].pData, L"Enable");
  EXPECT_EQ(item.Sel, dm_.oem()->bPassthruOff == 0 ? 1 : 0);
  for (DWORD i = 0; i < sheet->hostItemCount(); ++i) {
    const OPTITEM& host = sheet->hostItems()[i];
    auto name = reinterpret_cast<ULONG_PTR>(host.pName);
    bool replaced =
        (host.DMPubID >= 1 && host.DMPubID <= 12) || (host.DMPubID >= 15 && host.DMPubID <= 17) || name == 459;
    EXPECT_EQ((host.Flags & OPTIF_HIDE) != 0, replaced) << i;
  }
}

TEST_F(PropertySheetsTest, DocumentPagesGoIntoAGroupThatIsTheStartPage) {
  auto sheet = Open(HostSheet::Kind::Document);
  ASSERT_NE(sheet, nullptr);
  const int expected = 7;  // every page, whether ZEPLOR_U runs it or not
  EXPECT_EQ(static_cast<int>(sheet->pluginPages().size()), expected);
  ASSERT_NE(sheet->groupHandle(), nullptr);
  EXPECT_EQ(sheet->startPage(), sheet->groupHandle());

  // A real comctl32 sheet: the plug-in's pages and the host's tree page.
  HWND window = sheet->CreateModeless(nullptr);
  ASSERT_NE(window, nullptr);
  HWND tabs = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
  EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), expected + 1);
  DestroyWindow(window);
}

TEST_F(PropertySheetsTest, ReadOnlySheetGetsItsPagesButNoStartPage) {
  auto sheet = Open(HostSheet::Kind::Document, kSheetNoPermission);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->startPage(), nullptr);
}

TEST_F(PropertySheetsTest, ApplyStoresThePassThroughChoiceWithAFreshChecksum) {
  dm_.oem()->bPassthruOff = 1;
  UpdateOEMDevChecksum(dm_.oem());
  auto sheet = Open(HostSheet::Kind::Document);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->pluginItems()[0].Sel, 0);  // "Disable" shown
  sheet->mutablePluginItems()[0].Sel = 1;
  EXPECT_EQ(sheet->Apply(), CPSUICB_ACTION_NONE);
  EXPECT_EQ(dm_.oem()->bPassthruOff, 0);
  EXPECT_EQ(dm_.oem()->dwCheckSum, CalcOEMDevChecksum(dm_.oem()));
  EXPECT_EQ(sheet->result(), CPSUI_OK);
}

TEST_F(PropertySheetsTest, ApplyGivesUpAPosterWhenTheHostSpoolsRaw) {
  dm_.oem()->nNup = 8;  // poster 3 x 3
  UpdateOEMDevChecksum(dm_.oem());
  auto sheet = Open(HostSheet::Kind::Document);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Apply(), CPSUICB_ACTION_NONE);
  EXPECT_EQ(dm_.oem()->nNup, 8);  // EMF spooling on: the poster stays

  // The rule lives in ZEPLOR_U: the apply reaches it through its export.
  for (DWORD i = 0; i < sheet->hostItemCount(); ++i) {
    OPTITEM& item = sheet->mutableHostItems()[i];
    if (reinterpret_cast<ULONG_PTR>(item.pName) == kHostEmfSpoolItemName) item.Sel = 1;
  }
  sheet->Apply();
  EXPECT_NE(dm_.oem()->nNup, 8);
}

// Opening the document sheet gives a user who has no spreadsheet job
// control value the model's default, written; a user's own value stays.
TEST_F(PropertySheetsTest, AUserWithoutTheSpreadsheetJobControlGetsTheDefaultWritten) {
  const WCHAR* vendor = GetVendorWord();
  WCHAR driver[kDriverNameChars] = {};
  ASSERT_TRUE(QueryDriverName(printer_, driver));
  RegDeleteKeyValueW(HKEY_CURRENT_USER, BuildUserPrinterKeyPath(vendor, driver, kTestPrinter, nullptr).c_str(),
                     L"ExcelJobCtrl");
  DWORD value = 7;
  ASSERT_FALSE(FindExcelJobCtrl(printer_, vendor, &value)) << "the user starts without the value";
  ASSERT_NE(Open(HostSheet::Kind::Document), nullptr);
  ASSERT_TRUE(FindExcelJobCtrl(printer_, vendor, &value)) << "the sheet wrote the default";
  EXPECT_EQ(value, static_cast<DWORD>(TestModel().desc->ExcelJobCtrlDefault));

  ASSERT_TRUE(StoreExcelJobCtrl(printer_, vendor, 1));
  ASSERT_NE(Open(HostSheet::Kind::Document), nullptr);
  ASSERT_TRUE(FindExcelJobCtrl(printer_, vendor, &value));
  EXPECT_EQ(value, 1u) << "the user's own value is kept";
}

// A stored booklet the job cannot be spooled as (the host's EMF spooling
// switched off in its own advanced settings): the sheet opened on Basics and
// closed with OK keeps settings the job can print; with EMF spooling the
// booklet stays.
TEST_F(PropertySheetsTest, OkOnBasicsKeepsNoBookletTheHostCannotSpool) {
  auto pump = [] {
    for (DWORD end = GetTickCount() + 300; GetTickCount() < end;) {
      for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      Sleep(10);
    }
  };
  for (bool emf : {true, false}) {
    SCOPED_TRACE(emf ? "EMF spooling" : "RAW spooling");
    dm_.oem()->nDuplex = 3;
    UpdateOEMDevChecksum(dm_.oem());
    auto sheet = Open(HostSheet::Kind::Document);
    ASSERT_NE(sheet, nullptr);
    for (DWORD i = 0; i < sheet->hostItemCount(); ++i) {
      OPTITEM& item = sheet->mutableHostItems()[i];
      if (reinterpret_cast<ULONG_PTR>(item.pName) == kHostEmfSpoolItemName) item.Sel = emf ? 0 : 1;
    }
    HWND window = sheet->CreateModeless(nullptr);
    ASSERT_NE(window, nullptr);
    pump();
    SendMessageW(window, PSM_PRESSBUTTON, PSBTN_OK, 0);
    pump();
    EXPECT_EQ(dm_.oem()->nDuplex == 3, emf);
    EXPECT_EQ(dm_.oem()->dwCheckSum, CalcOEMDevChecksum(dm_.oem()));
    if (IsWindow(window)) DestroyWindow(window);
  }
}

TEST_F(PropertySheetsTest, PrinterTreeHidesInstallableOptions) {
  auto sheet = Open(HostSheet::Kind::Printer);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->pluginItemCount(), 0u);
  for (DWORD i = 0; i < sheet->hostItemCount(); ++i) {
    const OPTITEM& host = sheet->hostItems()[i];
    std::wstring name = Name(host);
    bool installable = name.rfind(L"InstalledMemory", 0) == 0 || name.rfind(L"PaperCassette1", 0) == 0 ||
                       reinterpret_cast<ULONG_PTR>(host.pName) == 407;
    EXPECT_EQ((host.Flags & OPTIF_HIDE) != 0, installable) << i;
  }
  const int expected = 2;
  EXPECT_EQ(static_cast<int>(sheet->pluginPages().size()), expected);
  HWND window = sheet->CreateModeless(nullptr);
  ASSERT_NE(window, nullptr);
  DestroyWindow(window);
}

TEST_F(PropertySheetsTest, WrongVersionIsRefused) {
  PROPSHEETUI_INFO info{};
  info.cbSize = sizeof info;
  info.Version = 0x200;
  SetLastError(0);
  EXPECT_EQ(plugin()->DocumentPropertySheets(&info, 0), E_FAIL);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(plugin()->DevicePropertySheets(nullptr, 0), E_FAIL);
}

}  // namespace

namespace {

std::wstring PrinterText(HANDLE printer, const wchar_t* name) {
  WCHAR text[64] = {};  // zero-filled: a value stored without its terminator still ends
  DWORD type = 0, needed = 0;
  if (GetPrinterDataW(printer, const_cast<LPWSTR>(name), &type, reinterpret_cast<BYTE*>(text), sizeof text - 2,
                      &needed) != ERROR_SUCCESS) {
    return L"(missing)";
  }
  return text;
}

void SetPrinterText(HANDLE printer, const wchar_t* name, const wchar_t* text) {
  SetPrinterDataW(printer, const_cast<LPWSTR>(name), REG_SZ, reinterpret_cast<BYTE*>(const_cast<wchar_t*>(text)),
                  static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

constexpr int kSettingsPage = 107;

// The context a page of the sheet keeps (its window turned to first), as
// its own apply hands it on; null when the sheet has no such page.
PAGECONTEXT* PageContext(HWND sheet, int pageId) {
  for (int i = 0; SendMessageW(sheet, PSM_SETCURSEL, i, 0) != 0; ++i) {
    HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_INDEXTOHWND, i, 0));
    if (page != nullptr && GetWindowLongPtrW(page, GWLP_ID) == pageId)
      return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
  }
  return nullptr;
}

TEST_F(PropertySheetsTest, PrinterApplyStoresTheAccountWithAValidHostOnly) {
  // Ten bytes, as the sheet stores an account number.
  SetPrinterDataW(printer_, const_cast<LPWSTR>(L"ChargeNumber"), REG_SZ,
                  reinterpret_cast<BYTE*>(const_cast<wchar_t*>(L"0042")), 10);
  SetPrinterText(printer_, L"Host", L"ws-07");
  auto sheet = Open(HostSheet::Kind::Printer);
  ASSERT_NE(sheet, nullptr);
  // The host's apply stores what the sheet read.
  sheet->Apply();
  EXPECT_EQ(PrinterText(printer_, L"ChargeNumber"), L"0042");
  EXPECT_EQ(PrinterText(printer_, L"Host"), L"ws-07");

  // The Settings page's apply hands over the account the user typed there.
  HWND window = sheet->CreateModeless(nullptr);
  ASSERT_NE(window, nullptr);
  PAGECONTEXT* settings = PageContext(window, kSettingsPage);
  ASSERT_NE(settings, nullptr);
  ACCOUNTRECORD& account = reinterpret_cast<PRNSESSION*>(settings->lParam)->account;
  std::memcpy(account.accountNumber, "1234", 4);
  wcscpy(account.host, L"desk-12.local");
  SendApplyNow(settings);
  EXPECT_EQ(PrinterText(printer_, L"ChargeNumber"), L"1234");
  EXPECT_EQ(PrinterText(printer_, L"Host"), L"desk-12.local");

  // A host text that is no host name never reaches the job's header.
  wcscpy(account.host, L"a\"b\r\n@PJL");
  SendApplyNow(settings);
  EXPECT_EQ(PrinterText(printer_, L"Host"), L"desk-12.local");

  // The host's own apply carries the host's user data, which is never read
  // as a record of the plug-in's: the sheet's account is what is stored.
  DEVOPTION opt{};
  ASSERT_TRUE(GetDevOptionPrinterData(&opt, printer_));
  ACCOUNTRECORD foreign{};
  std::memcpy(foreign.accountNumber, "9999", 4);
  wcscpy(foreign.host, L"elsewhere");
  APPLYRECORD hostData{};
  hostData.devOption = &opt;
  hostData.account = &foreign;
  sheet->Apply(reinterpret_cast<ULONG_PTR>(&hostData));
  EXPECT_EQ(PrinterText(printer_, L"ChargeNumber"), L"1234");
  EXPECT_EQ(PrinterText(printer_, L"Host"), L"desk-12.local");
  DestroyWindow(window);
}

// A settings import by another process while the printer sheet is open: the
// sheet's apply writes only what its user changed, and the device options
// the import stored stay.
TEST_F(PropertySheetsTest, PrinterApplyKeepsDeviceOptionsAnImportStoredWhileItWasOpen) {
  // The user's settings as the host keeps them for the printer, which the
  // settings exchange reads and writes.
  PRINTER_INFO_9W kept{dm_.dm()};
  ASSERT_TRUE(SetPrinterW(printer_, 9, reinterpret_cast<BYTE*>(&kept), 0));
  auto sheet = Open(HostSheet::Kind::Printer);
  ASSERT_NE(sheet, nullptr);
  HWND window = sheet->CreateModeless(nullptr);
  ASSERT_NE(window, nullptr);
  PAGECONTEXT* settings = PageContext(window, kSettingsPage);
  ASSERT_NE(settings, nullptr);
  DEVOPTION& mine = reinterpret_cast<PRNSESSION*>(settings->lParam)->devOption;
  const DEVOPTION atOpen = mine;
  ASSERT_GE(atOpen.OptionCount, 3);

  // The printer's settings as a file, with the third device option turned.
  ModuleHandle library(LoadLibraryW((DriverFolder() + L"\\ZEPLOR_U.DLL").c_str()));
  ASSERT_TRUE(library);
  auto exportSettings = ZEPLOR_BIND_DPROC(library.get(), SPRINST_SettingExport);
  ASSERT_NE(exportSettings, nullptr);
  WCHAR folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring file = std::wstring(folder) + L"zeplor_sheet_import.vsf";
  ASSERT_EQ(exportSettings(AnsiText(kTestPrinter).c_str(), AnsiText(file).c_str()), 0u);
  std::string text;
  {
    HANDLE in = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    KernelHandle held(in);
    text.resize(GetFileSize(in, nullptr));
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(in, text.data(), static_cast<DWORD>(text.size()), &got, nullptr));
  }
  const int turned = atOpen.Option[2] == 0 ? 1 : 0;
  const std::string key = "\r\nOption3=" + std::to_string(atOpen.Option[2]) + "\r\n";
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, key.size(), "\r\nOption3=" + std::to_string(turned) + "\r\n");
  {
    HANDLE out = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    KernelHandle held(out);
    DWORD put = 0;
    ASSERT_TRUE(WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &put, nullptr));
  }

  // The user switches EMF spooling on the Settings page; meanwhile another
  // process imports the file.
  mine.EMFSpool = atOpen.EMFSpool == 0 ? 1 : 0;
  std::wstring command = L"stores_child.exe import \"" + std::wstring(kTestPrinter) + L"\" \"" + file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
  KernelHandle process(child.hProcess);
  KernelHandle thread(child.hThread);
  ASSERT_EQ(WaitForSingleObject(process.get(), 120000), WAIT_OBJECT_0);
  DWORD code = 99;
  GetExitCodeProcess(process.get(), &code);
  ASSERT_EQ(code, 0u) << "the import";

  SendApplyNow(settings);
  DEVOPTION stored{};
  ASSERT_TRUE(GetDevOptionPrinterData(&stored, printer_));
  EXPECT_EQ(stored.Option[2], turned) << "the import's device option";
  EXPECT_EQ(stored.EMFSpool, mine.EMFSpool) << "the user's change";
  DestroyWindow(window);
  DeleteFileW(file.c_str());
}

// A "DevOption" of another size counts as absent: the sheets start from the
// model's built-in record, and the printer sheet's OK stores that record, not
// zeros (automatic acquisition off, no rule messages, no paper in any tray).
TEST_F(PropertySheetsTest, AStoredRecordOfAnotherSizeGivesWayToTheBuiltInOne) {
  const DEVOPTION& builtIn = TestModel().defaultDevOption;
  ASSERT_NE(builtIn.AutoAcquisition, 0);
  const BYTE cut[16] = {1, 2, 3, 4};
  for (const DWORD bytes : {static_cast<DWORD>(sizeof cut), static_cast<DWORD>(0)}) {
    SCOPED_TRACE(bytes);
    ASSERT_EQ(SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, const_cast<BYTE*>(cut), bytes),
              ERROR_SUCCESS);
    auto sheet = Open(HostSheet::Kind::Printer);
    ASSERT_NE(sheet, nullptr);
    sheet->Apply();
    DEVOPTION stored{};
    ASSERT_TRUE(GetDevOptionPrinterData(&stored, printer_));
    EXPECT_EQ(stored.AutoAcquisition, builtIn.AutoAcquisition);
    EXPECT_EQ(stored.DisplayConstMsg, builtIn.DisplayConstMsg);
    EXPECT_EQ(std::memcmp(&stored, &builtIn, sizeof stored), 0);
  }
}

// A host that applies the printer's items without the plug-in's printer
// sheet (no session of the plug-in's own: the host's heap had no room for
// it, or the host applies outside it): the stored record is the one the
// plug-in read, and for a missing or cut "DevOption" that is the model's
// built-in one, never zeros.
TEST_F(PropertySheetsTest, AHostApplyWithoutThePrinterSheetStoresTheBuiltInRecordForAMissingOne) {
  const DEVOPTION& builtIn = TestModel().defaultDevOption;
  const BYTE cut[16] = {1, 2, 3, 4};
  for (const DWORD bytes : {static_cast<DWORD>(sizeof cut), static_cast<DWORD>(0)}) {
    SCOPED_TRACE(bytes);
    ASSERT_EQ(SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, const_cast<BYTE*>(cut), bytes),
              ERROR_SUCCESS);
    UniqueHandle<HandleTraits<HANDLE, &HeapDestroy>> heap(HeapCreate(0, 0, 0));
    ASSERT_NE(heap.get(), nullptr);
    OEMUIOBJ uiobj{};
    uiobj.cbSize = sizeof uiobj;
    OEMCUIPPARAM cuip{};
    cuip.cbSize = sizeof cuip;
    cuip.poemuiobj = &uiobj;
    cuip.hPrinter = printer_;
    cuip.pPrinterName = const_cast<PWSTR>(kTestPrinter);
    cuip.hOEMHeap = heap.get();
    cuip.pPublicDM = dm_.dm();
    cuip.pOEMDM = dm_.oem();
    ASSERT_EQ(plugin()->CommonUIProp(OEMCUIP_PRNPROP, &cuip), S_OK);  // count pass
    cuip.pOEMOptItems = static_cast<OPTITEM*>(
        HeapAlloc(heap.get(), HEAP_ZERO_MEMORY, (cuip.cOEMOptItems > 0 ? cuip.cOEMOptItems : 1) * sizeof(OPTITEM)));
    ASSERT_EQ(plugin()->CommonUIProp(OEMCUIP_PRNPROP, &cuip), S_OK);
    ASSERT_NE(cuip.OEMCUIPCallback, nullptr);
    CPSUICBPARAM callback{};
    callback.cbSize = sizeof callback;
    callback.Reason = CPSUICB_REASON_APPLYNOW;
    callback.pOptItem = cuip.pOEMOptItems;
    callback.cOptItem = static_cast<WORD>(cuip.cOEMOptItems);
    callback.pCurItem = cuip.pOEMOptItems;
    cuip.OEMCUIPCallback(&callback, &cuip);
    DEVOPTION stored{};
    ASSERT_TRUE(GetDevOptionPrinterData(&stored, printer_));
    EXPECT_EQ(stored.AutoAcquisition, builtIn.AutoAcquisition);
    EXPECT_EQ(std::memcmp(&stored, &builtIn, sizeof stored), 0);
  }
}

}  // namespace
