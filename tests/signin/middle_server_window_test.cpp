// The middle-server dialog as the user sees it: ZEPLOR_U.DLL opens it before
// a job from the per-user copy of a setting with every field type; the
// dialog comes up laid out on the screen with its texts, the fields'
// controls inside it and apart from each other, the entries rebuilt from the
// setting's defaults. With ZEPLOR_MIDDLE_CAPTURE naming a BMP file the
// dialog's picture is written there.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "middle_server_fixture.h"
#include "page_drive.h"
#include "signin_support.h"
#include "support/test_printers.h"

namespace {

// Registration happens during static initialisation, before main runs the tests. Nothing reads the
// variable afterwards, hence maybe_unused.
[[maybe_unused]] const bool g_middleServerWindowPrinters = RegisterTestPrinters({{L"Zeplor Signin Middle Window", 0}});

// GetWindowRect answers in screen coordinates. Mapping from the null window with a count of 2
// converts both corners, so the result can be compared with the dialog's client area.
RECT ClientRectOf(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(MiddleServerDialogWindow, OpensLaidOutFromTheCopyOfASettingWithEveryFieldType) {
  HANDLE printer = OpenTestPrinterForWrite(L"Zeplor Signin Middle Window");
  ASSERT_NE(printer, nullptr);
  ASSERT_TRUE(LoadModelCipher());
  auto setting = NewSetting();
  FillEveryType(setting.get());
  // Counts ten of the fourteen fields that FillEveryType laid out. This has to come before the
  // save, because the dialog is built from the saved copy.
  SetCount(setting.get(), 10);
  SaveMiddleServerCache(printer, 5, setting.get());
  HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(library, nullptr);
  auto popup = ZEPLOR_BIND_DPROC(library, Popup_MiddleServerAuthenticDlg);
  ASSERT_NE(popup, nullptr);
  auto oem = std::make_unique<OEMDEV>();
  oem->nUserAuthType = 1;
  AUTHPROMPTARGS args{oem.get(), nullptr, &printer};

  // Filled by the user thread and read here after join(), so it needs no lock.
  struct Seen {
    bool found = false;
    WCHAR caption[80] = {};
    RECT client{};
    RECT window{};
    std::vector<std::pair<int, RECT>> fields;  // one rectangle per field: the union of its controls
    int listItems = 0;
    int listSel = -1;
    WCHAR password[16] = {};
    bool allDateParts = true;
  } seen;
  // Taken outside the lambda because popup() runs the dialog on this thread. Inside it,
  // GetCurrentThreadId would name the helper thread, which owns no dialog.
  const DWORD self = GetCurrentThreadId();
  std::thread user([&] {
    HWND d = nullptr;
    // Polls up to 500 times at 20 ms, about ten seconds. On a timeout found stays false and the
    // assertion after the join reports it.
    for (int i = 0; i < 500 && d == nullptr; ++i, Sleep(20)) d = FindVisibleDialog(self);
    if (d == nullptr) return;
    Sleep(200);  // drawn
    seen.found = true;
    GetWindowTextW(d, seen.caption, 80);
    GetClientRect(d, &seen.client);
    GetWindowRect(d, &seen.window);
    // One list per field. The first id names the field in failure messages, and the others are the
    // controls that share its area.
    const std::vector<std::vector<int>> fields = {
        {1500, 1000}, {2000, 1001}, {2500, 2501, 1002, 1003}, {3000, 3001, 3002, 3003, 3004, 3005, 3006, 1004, 1008},
        {1009}, {3500, 1010}, {4500, 1011}, {5000, 1012}};
    for (const auto& ids : fields) {
      // Starting from the field's own first control keeps the union tight. Controls of one field
      // may touch or overlap each other, since later checks compare whole fields.
      RECT all = ClientRectOf(d, ids[0]);
      for (int id : ids) {
        RECT r = ClientRectOf(d, id);
        UnionRect(&all, &all, &r);
      }
      seen.fields.push_back({ids[0], all});
    }
    for (int id = 3000; id <= 3006; ++id) seen.allDateParts = seen.allDateParts && IsWindowVisible(GetDlgItem(d, id));
    seen.listItems = static_cast<int>(SendDlgItemMessageW(d, 3500, CB_GETCOUNT, 0, 0));
    seen.listSel = static_cast<int>(SendDlgItemMessageW(d, 3500, CB_GETCURSEL, 0, 0));
    GetDlgItemTextW(d, 1500, seen.password, 16);
    if (const char* path = std::getenv("ZEPLOR_MIDDLE_CAPTURE")) {
      const std::string narrow(path);
      CaptureWindow(d, std::wstring(narrow.begin(), narrow.end()));
    }
    // Closing the dialog lets popup() return on the main thread, so this must follow the last
    // reading of a control.
    PressButton(d, IDCANCEL);
  });
  // Blocks until the dialog closes, which is why the user thread is started first.
  const int answer = popup(&args);
  user.join();
  ASSERT_TRUE(seen.found) << "the dialog did not appear";
  EXPECT_EQ(answer, 2);
  EXPECT_STREQ(seen.caption, L"Authentication Server Entries");
  for (size_t i = 0; i < seen.fields.size(); ++i) {
    const RECT& r = seen.fields[i].second;
    // Right and bottom edges are exclusive in a RECT, so a field may end exactly at the client
    // area's edge.
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= seen.client.right && r.bottom <= seen.client.bottom)
        << "field of control " << seen.fields[i].first << " lies outside the dialog";
    // Starting at i + 1 compares each pair once. Fields that merely share an edge have an empty
    // intersection and pass.
    for (size_t j = i + 1; j < seen.fields.size(); ++j) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &r, &seen.fields[j].second))
          << seen.fields[i].first << " overlaps " << seen.fields[j].first;
    }
  }
  EXPECT_TRUE(seen.allDateParts) << "a date with its zone shows all seven parts";
  EXPECT_EQ(seen.listItems, 20);
  EXPECT_EQ(seen.listSel, 2) << "the default entry of the rebuilt entries";
  EXPECT_STREQ(seen.password, L"") << "opened before a job, a required hidden entry starts empty";
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  // Compares horizontal centres, with two pixels allowed for rounding: a window from 100 to 701 on
  // a screen 800 wide has its centre at 400, a difference of 0.
  EXPECT_LE(std::abs((seen.window.left + seen.window.right) / 2 - screenW / 2), 2) << "centred";
  FreeLibrary(library);
  ClosePrinter(printer);
}

}  // namespace
