// Control helpers: visibility and enabling, the help file's name, UTF-8 and palettes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include "common/help/dialog_help.h"
#include "dproc/uni/sheet/controls/browser_start_watch.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/web_address.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"

namespace {

TEST(ControlHelpers, HiddenButtonStaysHiddenAndDisabled) {
  HWND parent = CreateWindowW(L"STATIC", L"", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND button =
      CreateWindowW(L"BUTTON", L"b", WS_CHILD, 0, 0, 50, 20, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  EnableIfVisible(button, TRUE);
  EXPECT_FALSE(IsWindowVisible(button));
  EXPECT_FALSE(IsWindowEnabled(button));
  EXPECT_TRUE(ShowDlgItem(parent, 7, TRUE));
  EnableWindow(button, FALSE);
  EnableIfVisible(button, TRUE);
  EXPECT_TRUE(IsWindowEnabled(button));
  EnableIfVisible(button, FALSE);
  EXPECT_FALSE(IsWindowEnabled(button));
  EXPECT_TRUE(IsWindowVisible(button));
  EXPECT_FALSE(ShowDlgItem(parent, 8, TRUE));
  DestroyWindow(parent);
}

TEST(ControlHelpers, HelpFileBesideTheLibrary) {
  std::wstring chm = HelpFilePath(nullptr, true);
  ASSERT_GT(chm.size(), 12u);
  EXPECT_EQ(chm.substr(chm.size() - 12), L"ZEPLOR__.CHM");
  std::wstring hlp = HelpFilePath(nullptr, false);
  EXPECT_EQ(hlp.substr(hlp.size() - 12), L"ZEPLOR__.HLP");
}

TEST(ControlHelpers, AnsiToUtf8FitsOrFails) {
  const char text[] = "ab\xE9";  // a, b and e acute in the ANSI code page: four UTF-8 bytes
  char out[5];
  std::memset(out, 'x', sizeof out);
  EXPECT_TRUE(AnsiToUtf8(3, out, 5, text));  // exactly out size - 1 bytes
  EXPECT_EQ(out[4], '\0');
  EXPECT_FALSE(AnsiToUtf8(3, out, 4, text));
  EXPECT_FALSE(AnsiToUtf8(3, nullptr, 4, text));
}

TEST(ControlHelpers, PaletteFollowsTheColourTable) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[4];
  } dib{};
  dib.header.biSize = sizeof dib.header;
  dib.header.biBitCount = 8;
  dib.header.biClrUsed = 4;  // a short table: never read past it
  dib.colours[3] = {1, 2, 3, 0};
  HPALETTE palette = CreateDibPalette(reinterpret_cast<BITMAPINFO*>(&dib));
  ASSERT_NE(palette, nullptr);
  PALETTEENTRY entries[8] = {};
  EXPECT_EQ(GetPaletteEntries(palette, 0, 8, entries), 4u);
  EXPECT_EQ(entries[3].peRed, 3);
  EXPECT_EQ(entries[3].peBlue, 1);
  DeleteObject(palette);
}

TEST(ControlHelpers, HelpRequestsByWindowsVersion) {
  // A dialog's table of control and topic pairs (F1 hands it as the data).
  static const DWORD kPairs[] = {1040, 2100, 1041, kNoHelp, 0, 0};
  const ULONG_PTR table = reinterpret_cast<ULONG_PTR>(kPairs);
  const struct {
    UINT command;
    ULONG_PTR data;
    int control;
    bool vista;
    HelpViewer viewer;
    UINT sent;
    ULONG_PTR sentData;
  } cases[] = {
      {HELP_CONTEXT, 3000, 0, true, HelpViewer::kHtmlHelp, 15, 3000},  // HH_HELP_CONTEXT with the same topic
      // F1 on a control from Vista on: the control's own topic, opened whole.
      {HELP_WM_HELP, table, 1040, true, HelpViewer::kHtmlHelp, 15, 2100},
      {HELP_WM_HELP, table, 1041, true, HelpViewer::kNone, 0, 0},  // a control without help
      {HELP_WM_HELP, table, 999, true, HelpViewer::kNone, 0, 0},   // one the table does not name
      {HELP_CONTEXTMENU, table, 1040, true, HelpViewer::kNone, 0, 0},
      {HELP_WM_HELP, table, 1040, false, HelpViewer::kWinHelp, HELP_WM_HELP, table},
      {HELP_CONTEXT, 3000, 0, false, HelpViewer::kWinHelp, HELP_CONTEXT, 3000},
  };
  for (const auto& c : cases) {
    HELPCALL call = HelpCallFor(c.command, c.data, c.vista, c.control);
    EXPECT_EQ(call.viewer, c.viewer) << c.command << " " << c.control << " " << c.vista;
    if (c.viewer != HelpViewer::kNone) {
      EXPECT_EQ(call.command, c.sent);
      EXPECT_EQ(call.data, c.sentData);
    }
  }
}

TEST(ControlHelpers, DeviceWebPageOnlyForAValidHost) {
  EXPECT_EQ(DeviceWebPageUrl("192.168.1.20"), L"http://192.168.1.20/");
  EXPECT_EQ(DeviceWebPageUrl("printer-3.example"), L"http://printer-3.example/");
  EXPECT_EQ(DeviceWebPageUrl("fe80::1"), L"http://[fe80::1]/");
  for (const char* bad : {"", "a b", "host/evil", "\\\\server", "x\" onclick", "javascript:alert(1)", "1.2.3.4.5:80"}) {
    EXPECT_EQ(DeviceWebPageUrl(bad), L"") << bad;
  }
}

TEST(ControlHelpers, OnlyWebAddressesWithAValidHostAreOpened) {
  for (const WCHAR* good : {L"http://10.0.0.5/", L"HTTPS://shop.example.com/toner?model=5", L"http://[::1]:8080/x"}) {
    EXPECT_TRUE(IsOpenableWebUrl(good)) << good;
  }
  for (const WCHAR* bad :
       {L"calc.exe", L"file:///C:/Windows/system32/cmd.exe", L"C:\\Windows\\notepad.exe", L"http://host name/",
        L"http://evil\"\" /c calc", L"http://user@host/", L"http:///path", L"ftp://10.0.0.5/"}) {
    EXPECT_FALSE(IsOpenableWebUrl(bad)) << bad;
    EXPECT_FALSE(OpenURL(nullptr, bad));  // refused before anything is started
  }
  EXPECT_FALSE(OpenURL(nullptr, nullptr));
}

// The system's program for web addresses, as the machine's classes name it,
// replaced for a test and put back.
class WebHandler {
 public:
  explicit WebHandler(const std::wstring& command) {
    RegCreateKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &key_, nullptr);
    WCHAR old[1024] = {};
    DWORD size = sizeof old - sizeof(WCHAR), type = 0;
    had_ = RegQueryValueExW(key_, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
    old_ = old;
    Set(command);
  }
  ~WebHandler() {
    if (had_) {
      Set(old_);
    } else {
      RegDeleteValueW(key_, nullptr);
    }
    RegCloseKey(key_);
  }
  WebHandler(const WebHandler&) = delete;
  WebHandler& operator=(const WebHandler&) = delete;

 private:
  void Set(const std::wstring& command) {
    RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(WCHAR)));
  }
  HKEY key_ = nullptr;
  bool had_ = false;
  std::wstring old_;
};

// A button that opens a web address never does nothing silently: when the
// system can start no program for it, the person is told at once, with the
// address to open by hand.
TEST(ControlHelpers, AnAddressNoProgramCouldTakeIsToldAtOnce) {
  const WebHandler handler(L"Z:\\no\\such\\browser.exe \"%1\"");
  const std::wstring url = L"http://127.0.0.9/";
  RecordingDlgView view;
  EXPECT_FALSE(OpenWebAddress(view, url));
  ASSERT_EQ(view.Boxes().size(), 1u);
  EXPECT_NE(view.Boxes()[0].text.find(url), std::wstring::npos) << "the box names the address";
  std::printf("[ told     ] \"%ls\"\n", view.Boxes()[0].text.c_str());
}

// The program that took the address is watched without holding the page:
// the launcher asks the page's window to answer before it ends, which a
// page waiting on it could not do. One that then ends with a failure (it
// found no browser) is told; one that handed the address on and ended well
// is not.
TEST(ControlHelpers, AProgramThatTookAnAddressIsWatchedWhileThePageAnswers) {
  WCHAR folder[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, folder, MAX_PATH);
  *wcsrchr(folder, L'\\') = L'\0';
  const std::wstring launcher = std::wstring(folder) + L"\\web_launcher.exe";
  const std::wstring handed = std::wstring(folder) + L"\\web_launcher_handed.txt";
  HWND page = CreateWindowW(L"STATIC", L"page", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  const std::wstring url = L"http://127.0.0.9/";
  for (const auto& [exitCode, told] : {std::pair{3, true}, std::pair{0, false}}) {
    SCOPED_TRACE(exitCode);
    DeleteFileW(handed.c_str());
    const WebHandler handler(L"\"" + launcher + L"\" " + std::to_wstring(exitCode) + L" \"" + handed + L"\" \"%1\"");
    HANDLE process = nullptr;
    ASSERT_TRUE(OpenURL(page, url.c_str(), &process));
    ASSERT_NE(process, nullptr);
    bool failed = false;
    WatchBrowserStart(page, process, [&failed] { failed = true; });
    // The page's thread goes on with its messages.
    for (int tick = 0; WatchingBrowserStart(page) && tick < 3000; ++tick) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(10);
    }
    EXPECT_EQ(failed, told);
    WCHAR got[64] = {};
    if (FILE* in = _wfopen(handed.c_str(), L"r")) {
      fgetws(got, 64, in);
      std::fclose(in);
    }
    EXPECT_EQ(std::wstring(got), url) << "the launcher had its answer and the address";
  }
  DestroyWindow(page);
  DeleteFileW(handed.c_str());
}

}  // namespace
