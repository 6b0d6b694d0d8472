// What a dialog keeps beside its window belongs to that window alone: two
// dialogs of one kind open at once (two sheets in one process) each find
// their own, and a window that goes takes its object with it.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/controls/window_state.h"
#include "common/handles/handles.h"

namespace {

struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
  int row = -1;
};

constexpr WindowState<Counted> kState(L"ZeplorWindowStateTest");

HWND MakeWindow() {
  return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(WindowState, EachWindowKeepsItsOwnAndDropsIt) {
  WindowHandle first(MakeWindow()), second(MakeWindow());
  ASSERT_TRUE(first && second);
  Counted* a = kState.Of(first.get());
  Counted* b = kState.Of(second.get());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  a->row = 3;
  EXPECT_EQ(kState.Of(first.get()), a) << "found again by its window";
  EXPECT_EQ(kState.Of(second.get())->row, -1) << "the other dialog's choice is not this one's";
  EXPECT_EQ(Counted::alive, 2);
  kState.Drop(first.get());
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(GetPropW(first.get(), L"ZeplorWindowStateTest"), nullptr);
  EXPECT_EQ(kState.Of(nullptr), nullptr);
  kState.Drop(second.get());
  EXPECT_EQ(Counted::alive, 0);
}

TEST(WindowState, AKeptWindowIsDestroyedWithItsDialog) {
  constexpr WindowState<WindowHandle> kTip(L"ZeplorWindowStateTip");
  WindowHandle dialog(MakeWindow());
  HWND tip = MakeWindow();
  ASSERT_TRUE(dialog && tip != nullptr);
  kTip.Of(dialog.get())->reset(tip);
  EXPECT_TRUE(IsWindow(tip));
  kTip.Drop(dialog.get());
  EXPECT_FALSE(IsWindow(tip));
}

}  // namespace
