// The preset bar on a real page window: the Basics page template of the
// dialog library with the bar's page procedure, on a session of a printer
// that has the model's presets. Choosing a preset in the combo, as a user's
// choice notifies the page, applies it.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <prsht.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/facts/vendor_word.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/presets/bar/bar_logic.h"
#include "dproc/uni/presets/seeding/seed_presets.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "common/stores/named_values.h"
#include "dproc/uni/presets/bar/bar_page_proc.h"
#include "dproc/uni/presets/bar/preset_item_draw.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kBarWindowPrinter[] = L"Preset Window";
const bool kBarWindowPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kBarWindowPrinter, 0}});

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(page, DWLP_USER, lParam);
  EasySetBar_PageProc(page, message, wParam, lParam);
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring Folder() {
  WCHAR own[MAX_PATH];
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring folder(own);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

void Activate(HWND page) {
  NMHDR header{nullptr, 0, static_cast<UINT>(PSN_SETACTIVE)};
  SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

int FindItem(HWND combo, const WCHAR* text) {
  return static_cast<int>(SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
}

TEST(PresetBarWindow, AUserChoosesAPresetFromTheBarOfAPage) {
  HANDLE admin = OpenTestPrinterForWrite(kBarWindowPrinter);
  ASSERT_TRUE(SeedPrinterPresets(admin, (Folder() + L"ZEPLOR_D.XQF").c_str(), Folder()));
  ClosePrinter(admin);

  OEMDEV builtin{};
  InitBuiltinOEMDev(&builtin);
  const SESSIONDEFAULTS defaults{&builtin, [] {}, nullptr};
  SetSessionDefaults(&defaults);
  auto doc = std::make_unique<DOCSESSION>();
  OEMDEV record = builtin;
  record.nPresetKind = 3;  // settings changed by hand
  OEMUIPSPARAM sheet{};
  doc->head = {1, kSessionKindDocument};
  doc->uipsParam = &sheet;
  sheet.pOEMDM = &record;
  sheet.hPrinter = OpenTestPrinter(kBarWindowPrinter);
  PAGECONTEXT context{};
  context.lParam = reinterpret_cast<LPARAM>(doc.get());

  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr);
  // A page is a child of its sheet: a plain window stands for the sheet.
  HWND sheetWindow = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 500, nullptr, nullptr,
                                     nullptr, nullptr);
  ASSERT_NE(sheetWindow, nullptr);
  HWND page = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(IDD_PAGE_BASIC), sheetWindow, &PageProc,
                                 reinterpret_cast<LPARAM>(&context));
  ASSERT_NE(page, nullptr);
  ASSERT_NE(doc->work.presetList, nullptr);
  Activate(page);
  HWND combo = GetDlgItem(page, kBarCombo);
  for (const WCHAR* name : {L"Default", L"Standard", L"Booklet", L"2-up two-sided", L"Draft", L"Stapled report"})
    EXPECT_GE(FindItem(combo, name), 0) << name;
  // A name as long as a preset may have: the dropped list is wide enough
  // to show it whole behind the icons, however narrow the closed combo.
  const WCHAR kLongName[] = L"A3 duplex confidential stapled";
  EasySetEntry* longOne = SmallPreset(kLongName);
  ASSERT_TRUE(AppendEasySet(SessionEasySets(&context), longOne, kPresetPersonal));
  Activate(page);
  {
    HDC dc = GetDC(combo);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    SIZE name{};
    GetTextExtentPoint32W(dc, kLongName, static_cast<int>(wcslen(kLongName)), &name);
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    RECT closed{};
    GetWindowRect(combo, &closed);
    ASSERT_GT(PresetItemTextLeft() + name.cx, closed.right - closed.left);  // the closed combo cuts it
    EXPECT_GE(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0),
              PresetItemTextLeft() + name.cx + GetSystemMetrics(SM_CXVSCROLL));
  }
  const int untitled = FindItem(combo, L"Untitled");
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), untitled);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kBarSave)));

  const int stapled = FindItem(combo, L"Stapled report");
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(stapled), 0);
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(kBarCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(kBarCombo, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(record.nDuplex, 2);
  EXPECT_EQ(record.bStaple, 1);
  EXPECT_EQ(record.bCollate, 1);
  EXPECT_EQ(record.nPresetKind, kPresetStateShared);
  EXPECT_STREQ(record.szPresetName, L"Stapled report");
  WCHAR shown[64] = {};
  GetWindowTextW(combo, shown, 64);
  EXPECT_STREQ(shown, L"Stapled report");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kBarSave)));  // a chosen preset is saved already
  // For the documentation's picture (scripts/pages-png.sh): the page with
  // the chosen preset stays on the display for the time asked.
  if (const char* show = getenv("ZEPLOR_PRESET_SHOW")) {
    SetWindowPos(sheetWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(sheetWindow, SW_SHOW);
    ShowWindow(page, SW_SHOW);
    EnableWindow(page, TRUE);
    const DWORD end = GetTickCount() + static_cast<DWORD>(atoi(show));
    MSG msg;
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(10);
    }
  }

  // Applying the sheet stores the user's order of the presets.
  NMHDR apply{nullptr, 0, static_cast<UINT>(PSN_APPLY)};
  SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&apply));
  RegistryValues personal = OpenPersonalPresetValues(GetVendorWord(), kBarWindowPrinter, kModelDriver);
  DWORD rows = 0;
  ASSERT_TRUE(ReadPresetCount(personal, L"EasySetOrderCnt", &rows));
  EXPECT_EQ(rows, 7u);
  WCHAR first[96] = {};
  DWORD type = 0, got = 0;
  EXPECT_EQ(personal.Read(L"EasySetOrder06", &type, reinterpret_cast<BYTE*>(first), sizeof first, &got), 0u);
  EXPECT_STREQ(first, L"0,Stapled report");

  DestroyWindow(page);
  EXPECT_EQ(doc->work.presetList, nullptr);
  DestroyWindow(sheetWindow);
  ClosePrinter(sheet.hPrinter);
  FreeLibrary(dialogs);
  SetSessionDefaults(nullptr);
}

}  // namespace
