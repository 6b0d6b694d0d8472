// The sign-in dialogs as windows of the real templates in ZEPLOR_S: the User
// Setting dialog takes its texts from the model's data and makes its tooltip
// window; the authentication server list is owner-drawn and draws its
// entries enabled, selected and greyed; and what the rules grey stays greyed
// under the dialogs' own enables.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/resid/dialog_ids.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/printer/auth/rule_greys.h"
#include "dproc/uni/printer/auth/server_list_draw.h"
#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/printer/usersetting/user_setting_texts.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "support/dialog_text.h"
#include "support/model_fixture.h"

namespace {

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Measures the server list as the server dialog does.
INT_PTR CALLBACK ServerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MEASUREITEM && wParam == static_cast<WPARAM>(kServerList)) {
    MeasureServerItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

struct Templates {
  Templates() : module(LoadLibraryExW(L"ZEPLOR_S.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~Templates() {
    if (module != nullptr) FreeLibrary(module);
  }
  HWND Make(int id, DLGPROC proc) { return CreateDialogParamW(module, MAKEINTRESOURCEW(id), nullptr, proc, 0); }
  HMODULE module;
};

TEST(UserSettingWindow, TextsComeFromTheModelAndItsTooltipIsMade) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadUserSettingTexts({file, nullptr});
  ReadTexts(file, kDispProperty0Section, g_DispProperty0);
  XqfClose(file);
  Templates t;
  HWND dialog = t.Make(IDD_USER_SETTING, &PlainProc);
  ASSERT_NE(dialog, nullptr);
  SetDlgItemTextW(dialog, 1088, L"carol");
  HWND tip = DressUserSettingWindow(dialog);
  struct Case {
    int id;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0, L"User Setting"},           {1085, L"&User Name:"},
      {1413, L"Job Name"},            {1414, L"&Automatic"},
      {1416, L"&Custom:"},            {1420, L"Secure Print Password"},
      {1422, L"4 to 8 digits [0000...99999999]"}, {1418, L"&Hide Password"},
      {1, L"OK"},                     {2, L"Cancel"},
      {1032, L"Restore Defaults"},    {9, L"Help"},
      {1088, L"carol"},  // the logon name's edit is no label
  };
  for (const Case& c : cases) EXPECT_EQ(DialogText(dialog, c.id), c.text) << c.id;
  ASSERT_NE(tip, nullptr);
  WCHAR cls[64] = {};
  GetClassNameW(tip, cls, 64);
  EXPECT_STREQ(cls, TOOLTIPS_CLASSW);
  EXPECT_EQ(GetWindow(tip, GW_OWNER), dialog);
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(tip)) << "the tooltip goes with its dialog";
}

// The colour of the pixels that differ from the background, or none.
struct Ink {
  int pixels = 0;
  bool windowText = false;
  COLORREF background = 0;
};

Ink DrawEntry(HWND combo, UINT state) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -static_cast<LONG>(kServerItemHeight), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DRAWITEMSTRUCT item{ODT_COMBOBOX, static_cast<UINT>(kServerList), 0, ODA_DRAWENTIRE, state, combo, dc,
                      {0, 0, 200, static_cast<LONG>(kServerItemHeight)}, 0};
  DrawServerItem(&item);
  GdiFlush();
  const auto* px = static_cast<const DWORD*>(bits);
  auto rgb = [](DWORD p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); };
  Ink ink;
  ink.background = rgb(px[0]);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  for (int i = 0; i < 200 * static_cast<int>(kServerItemHeight); ++i) {
    if (rgb(px[i]) == ink.background) continue;
    ++ink.pixels;
    if (rgb(px[i]) == text) ink.windowText = true;
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

TEST(ServerListWindow, IsOwnerDrawnAndDrawsItsEntriesInEveryState) {
  Templates t;
  HWND dialog = t.Make(IDD_AUTHENTICATION_SERVER, &ServerProc);
  ASSERT_NE(dialog, nullptr);
  HWND combo = GetDlgItem(dialog, kServerList);
  const LONG_PTR style = GetWindowLongPtrW(combo, GWL_STYLE);
  EXPECT_EQ(style & CBS_OWNERDRAWFIXED, CBS_OWNERDRAWFIXED);
  EXPECT_EQ(style & CBS_HASSTRINGS, CBS_HASSTRINGS);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"*Main Office Server"));
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), static_cast<LRESULT>(kServerItemHeight));

  const Ink plain = DrawEntry(combo, 0);
  EXPECT_EQ(plain.background, GetSysColor(COLOR_WINDOW));
  EXPECT_GT(plain.pixels, 20) << "the entry's text is drawn";
  EXPECT_TRUE(plain.windowText);
  const Ink selected = DrawEntry(combo, ODS_SELECTED);
  EXPECT_EQ(selected.background, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_GT(selected.pixels, 20);
  // Greyed by a rule: the text is still drawn, in the greyed colour.
  const Ink greyed = DrawEntry(combo, ODS_DISABLED | ODS_SELECTED);
  EXPECT_EQ(greyed.background, GetSysColor(COLOR_WINDOW));
  EXPECT_GT(greyed.pixels, 20);
  EXPECT_FALSE(greyed.windowText);
  DestroyWindow(dialog);
}

// The server button and Verify as the rules left them after a pass: the
// dialog's own enables switch on what no rule greyed, never what one did.
TEST(RuleGreys, TheDialogsOwnEnablesKeepWhatARuleGreyed) {
  ModelFixture model;
  for (bool greyedByRule : {false, true}) {
    RecordingDlgView view;
    for (int id : {kAuthPublicUser, kAuthRecordUser, kAuthServerButton, kAuthVerify}) view.Add(id);
    if (greyedByRule) view.Enable(kAuthVerify, false);  // the pass greyed Verify
    const std::vector<int> greyed = ReadRuleGreys(view, {kAuthServerButton, kAuthVerify, 9999});
    EXPECT_EQ(greyed, greyedByRule ? std::vector<int>{kAuthVerify} : std::vector<int>{});
    // A device that signs its users in at a server: both buttons would be on.
    UpdateUserAuthControls(view, {true, 2, 0}, *model.desc(), 2, 0);
    ApplyRuleGreys(view, greyed);
    EXPECT_TRUE(view.IsEnabled(kAuthServerButton));
    EXPECT_EQ(view.IsEnabled(kAuthVerify), !greyedByRule);
  }
}

}  // namespace
