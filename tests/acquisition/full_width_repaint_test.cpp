// The InTray list's repaint subclass on a real list-view control: a paint of
// part of a row reaches the list's own procedure widened to the full client
// width, its height as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "common/listview/full_width_repaint.h"

namespace {

RECT g_painted{};

// Below the subclass under test: records what the list's paint covers.
LRESULT CALLBACK RecordPaint(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_PAINT) GetUpdateRect(list, &g_painted, FALSE);
  return DefSubclassProc(list, message, wParam, lParam);
}

TEST(FullWidthRepaint, APartialPaintCoversWholeRows) {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&init));
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | WS_VISIBLE | LVS_REPORT, 0, 0, 320, 200, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(SetWindowSubclass(list, &RecordPaint, 1, 0));
  ASSERT_TRUE(InstallFullWidthRepaint(list));
  UpdateWindow(list);
  RECT client{};
  GetClientRect(list, &client);
  const RECT cases[] = {{10, 20, 40, 36}, {0, 50, 5, 60}, {client.left, 70, client.right, 90}};
  for (const RECT& part : cases) {
    SCOPED_TRACE(part.left);
    g_painted = RECT{};
    InvalidateRect(list, &part, FALSE);
    UpdateWindow(list);
    EXPECT_EQ(g_painted.left, client.left);
    EXPECT_EQ(g_painted.right, client.right);
    EXPECT_EQ(g_painted.top, part.top);
    EXPECT_EQ(g_painted.bottom, part.bottom);
  }
  EXPECT_TRUE(DestroyWindow(list));
}

}  // namespace
