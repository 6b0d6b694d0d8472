// The document pages' web-page button ("Printer Information") on a real
// window: grey while the session knows no device address, and then the
// reason shows when the pointer rests on it (a grey button gets no mouse of
// its own, so the reason is a tool of the page over the button's place);
// enabled with an address, and the reason gone.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>

#include "dproc/uni/sheet/prologue/view_proc.h"
#include "framework/message_rows.h"
#include "page_fixture.h"

namespace {

TEST(WebPageButton, GreyWithoutAnAddressAndSaysWhy) {
  PageFixture f({});
  MessageRows rows;
  rows.Set(MsgBlock::ToolTip, 282, L"The printer's network address is not known.");
  HWND page = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  HWND button = CreateWindowW(L"BUTTON", L"Printer Information", WS_CHILD | WS_VISIBLE, 40, 120, 150, 24, page,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kWebPageButton)), nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  struct Case {
    const char* host;
    bool enabled;
    bool reason;
  } cases[] = {{"", false, true}, {"192.168.1.20", true, false}, {"", false, true}, {"a b", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("host \"") + c.host + "\"");
    std::memset(f.work().deviceHost, 0, sizeof f.work().deviceHost);
    std::memcpy(f.work().deviceHost, c.host, std::strlen(c.host));
    EnableWebPageButton(page, &f.page);
    EXPECT_EQ(IsWindowEnabled(button) != FALSE, c.enabled);
    HWND tip = WebPageButtonTip(page);
    const LRESULT tools = tip != nullptr ? SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0) : 0;
    ASSERT_EQ(tools, c.reason ? 1 : 0);
    if (!c.reason) continue;
    WCHAR text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_NE(std::wstring(text).find(L"address is not known"), std::wstring::npos) << text;
    EXPECT_EQ(tool.hwnd, page) << "the page carries the tool: the grey button gets no mouse";
    EXPECT_EQ(tool.rect.left, 40);
    EXPECT_EQ(tool.rect.top, 120);
    EXPECT_EQ(tool.rect.right, 190);
    EXPECT_EQ(tool.rect.bottom, 144);
  }
  // The sheet sets a page's buttons before it shows the page (its set-up,
  // each activation): the reason is there once the page comes into sight.
  std::memset(f.work().deviceHost, 0, sizeof f.work().deviceHost);
  ShowWindow(page, SW_HIDE);
  EnableWebPageButton(page, &f.page);
  EXPECT_EQ(SendMessageW(WebPageButtonTip(page), TTM_GETTOOLCOUNT, 0, 0), 1) << "set while the page is not in sight";
  ShowWindow(page, SW_SHOW);
  // A hidden button says nothing.
  ShowWindow(button, SW_HIDE);
  EnableWebPageButton(page, &f.page);
  EXPECT_EQ(SendMessageW(WebPageButtonTip(page), TTM_GETTOOLCOUNT, 0, 0), 0);
  DestroyWindow(page);
}

}  // namespace
