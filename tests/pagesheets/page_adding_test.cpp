// The plug-in's pages in a real comctl32 property sheet, built by the host
// stand-in from the plug-in's DocumentPropertySheets and DevicePropertySheets,
// with a stand-in ZEPLOR_U beside the plug-in whose page procedures record the
// session record each page is handed.
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/session/ui_session.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"

namespace {

constexpr wchar_t kPrinter[] = L"Zeplor Page Sheets Test";

struct Visit {
  int procedure;
  LPARAM session;
};

class PageAddingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = DriverFolder() + L"\\pagesheets";
    CreateDirectoryW(folder_.c_str(), nullptr);
    for (const wchar_t* file : {L"ZEPLOR_C.DLL", L"ZEPLOR_S.DLL", L"ZEPLOR_R.DLL", L"ZEPLOR_D.XQF"}) {
      ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\" + file).c_str(), (folder_ + L"\\" + file).c_str(), FALSE));
    }
  }

  // The stand-in ZEPLOR_U beside the plug-in: with the page procedures or without.
  void Open(bool procedures) {
    const std::wstring from =
        DriverFolder() + L"\\zeplor_u_pages\\" + (procedures ? L"with" : L"bare") + L"\\ZEPLOR_U.DLL";
    ASSERT_TRUE(CopyFileW(from.c_str(), (folder_ + L"\\ZEPLOR_U.DLL").c_str(), FALSE)) << GetLastError();
    ASSERT_TRUE(EnsureModelPrinter(kPrinter, kModelDriverName, nullptr));
    printer_ = OpenPrinterFull(kPrinter);
    ASSERT_NE(printer_, nullptr);
    std::wstring error;
    module_ = PluginModule::Load(folder_, L"ZEPLOR_C.DLL", &error);
    ASSERT_NE(module_, nullptr) << std::string(error.begin(), error.end());
    ASSERT_EQ(UiPluginHost::Open(*module_, &host_, &error), S_OK);
    ASSERT_EQ(host_->DefaultDevMode(printer_, kPrinter, &dm_), S_OK);
  }

  void TearDown() override {
    host_.reset();
    module_.reset();
    if (printer_ != nullptr) ClosePrinter(printer_);
  }

  std::unique_ptr<HostSheet> Sheet(HostSheet::Kind kind) {
    HRESULT result = E_FAIL;
    auto sheet = HostSheet::Open(host_->plugin(), kind, printer_, kPrinter, &dm_, 0, &result);
    EXPECT_EQ(result, S_OK);
    return sheet;
  }

  // Shows every page of the sheet window in turn, so that each page's dialog
  // is made, and answers the tab titles in tab order.
  static std::vector<std::wstring> ShowEveryPage(HWND window) {
    HWND tabs = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    std::vector<std::wstring> titles;
    for (int i = 0; i < count; ++i) {
      SendMessageW(window, PSM_SETCURSEL, i, 0);
      WCHAR text[64] = {};
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = 64;
      SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
      titles.push_back(text);
    }
    return titles;
  }

  // Opens the sheet of `kind` in a sheet window and shows each of its pages;
  // answers the tab titles. The caller destroys *window.
  std::vector<std::wstring> ShowSheet(HostSheet::Kind kind, std::unique_ptr<HostSheet>* sheet, HWND* window) {
    *sheet = Sheet(kind);
    *window = *sheet != nullptr ? (*sheet)->CreateModeless(nullptr) : nullptr;
    EXPECT_NE(*window, nullptr);
    return *window != nullptr ? ShowEveryPage(*window) : std::vector<std::wstring>{};
  }

  // What the stand-in's page procedures recorded so far.
  static std::vector<Visit> Visits() {
    std::vector<Visit> visits;
    HMODULE library = GetModuleHandleW((folder_ + L"\\ZEPLOR_U.DLL").c_str());
    using Fn = int(WINAPI*)(int, int*, LPARAM*);
    auto fn = library != nullptr ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, "StandinPageVisits"))) : nullptr;
    if (fn == nullptr) return visits;
    for (int i = 0, n = fn(0, nullptr, nullptr); i < n; ++i) {
      Visit v{};
      fn(i, &v.procedure, &v.session);
      visits.push_back(v);
    }
    return visits;
  }

  static std::wstring folder_;
  std::unique_ptr<PluginModule> module_;
  std::unique_ptr<UiPluginHost> host_;
  HostDevMode dm_;
  HANDLE printer_ = nullptr;
};

std::wstring PageAddingTest::folder_;

TEST_F(PageAddingTest, DocumentPagesComeInOrderWithTheirTitlesAndTheDocumentSession) {
  Open(true);
  std::unique_ptr<HostSheet> sheet;
  HWND window = nullptr;
  const std::vector<std::wstring> titles = ShowSheet(HostSheet::Kind::Document, &sheet, &window);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(sheet->pluginPages().size(), 7u);
  const std::vector<std::wstring> expected = {L"Basics",  L"Layout", L"Finish",  L"Cover Page",
                                              L"Watermarks/Forms", L"Quality", L"Other", L"Advanced"};
  EXPECT_EQ(titles, expected);
  const std::vector<Visit> visits = Visits();
  ASSERT_EQ(visits.size(), 7u);
  const auto* session = reinterpret_cast<const DOCSESSION*>(visits[0].session);
  ASSERT_NE(session, nullptr);
  for (size_t i = 0; i < visits.size(); ++i) {
    EXPECT_EQ(visits[i].procedure, static_cast<int>(i)) << "page " << i << " runs its own procedure";
    EXPECT_EQ(visits[i].session, visits[0].session) << "every document page works on one session";
  }
  EXPECT_EQ(session->head.valid, 1);
  EXPECT_EQ(session->head.kind, kSessionKindDocument);
  EXPECT_EQ(session->page, reinterpret_cast<HANDLE>(sheet->pluginPages().back()))
      << "the session keeps the handle of the page added last";
  EXPECT_NE(session->uiModule, nullptr);
  DestroyWindow(window);
}

TEST_F(PageAddingTest, PrinterPagesGetThePrinterSession) {
  Open(true);
  std::unique_ptr<HostSheet> sheet;
  HWND window = nullptr;
  const std::vector<std::wstring> titles = ShowSheet(HostSheet::Kind::Printer, &sheet, &window);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(sheet->pluginPages().size(), 2u);
  const std::vector<std::wstring> expected = {L"Configure", L"Settings", L"Device Settings"};
  EXPECT_EQ(titles, expected);
  const std::vector<Visit> visits = Visits();
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[0].procedure, 7);
  EXPECT_EQ(visits[1].procedure, 8);
  EXPECT_EQ(visits[0].session, visits[1].session);
  const auto* session = reinterpret_cast<const PRNSESSION*>(visits[0].session);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->head.valid, 1);
  EXPECT_EQ(session->head.kind, kSessionKindPrinter);
  EXPECT_EQ(session->printer, printer_);
  ASSERT_NE(session->parent, nullptr);
  EXPECT_EQ(session->parent->page, reinterpret_cast<HANDLE>(sheet->pluginPages().back()));
  DestroyWindow(window);
}

// A library without page procedures: every page still takes its place with
// its title, its controls greyed (nothing would show or store them), and OK
// still stores what the host's page changed.
TEST_F(PageAddingTest, PagesWithoutAProcedureShowGreyedAndLetOkStoreTheRest) {
  Open(false);
  const std::vector<std::wstring> document = {L"Basics",  L"Layout", L"Finish",  L"Cover Page",
                                              L"Watermarks/Forms", L"Quality", L"Other", L"Advanced"};
  const std::vector<std::wstring> printer = {L"Configure", L"Settings", L"Device Settings"};
  for (HostSheet::Kind kind : {HostSheet::Kind::Document, HostSheet::Kind::Printer}) {
    const bool isDocument = kind == HostSheet::Kind::Document;
    std::unique_ptr<HostSheet> sheet;
    HWND window = nullptr;
    EXPECT_EQ(ShowSheet(kind, &sheet, &window), isDocument ? document : printer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sheet->pluginPages().size(), isDocument ? 7u : 2u);
    EXPECT_TRUE(Visits().empty());
    const size_t pages = sheet->pluginPages().size();
    for (size_t i = 0; i < pages; ++i) {
      SendMessageW(window, PSM_SETCURSEL, i, 0);
      HWND page = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0));
      ASSERT_NE(page, nullptr);
      int controls = 0, enabled = 0;
      for (HWND c = GetWindow(page, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        ++controls;
        enabled += IsWindowEnabled(c) ? 1 : 0;
      }
      // The document pages' templates hold the common controls (view, preset bar, buttons).
      if (isDocument) {
        EXPECT_GT(controls, 0) << "page " << i << " shows its template";
      }
      EXPECT_EQ(enabled, 0) << "page " << i << " offers no control that would store nothing";
    }
    if (isDocument) {
      // The host's page changes the pass-through choice; OK stores it.
      dm_.oem()->bPassthruOff = 1;
      sheet->mutablePluginItems()[0].Sel = 1;
      SendMessageW(window, PSM_SETCURSEL, 0, 0);
      EXPECT_TRUE(SendMessageW(window, PSM_APPLY, 0, 0));
      EXPECT_EQ(dm_.oem()->bPassthruOff, 0);
      EXPECT_EQ(sheet->result(), CPSUI_OK);
    }
    DestroyWindow(window);
  }
}

}  // namespace
