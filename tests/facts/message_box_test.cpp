// Warnings from the message text block: shown only with both texts present
// and inside the block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/facts/message_box.h"

namespace {

// Lets ShowMsgFromTable open a real message box and reads it through a window hook on the same
// thread. Block lays the texts out in slots of kSlot characters, so a text's position is its slot
// number times kSlot. A BoxSpy must exist before the call: it records the texts and dismisses the
// box, which would otherwise wait for a user.
constexpr size_t kSlot = 290;

// Each text with its terminator must fit in 290 characters, or it runs into the next slot.
std::vector<WCHAR> Block(std::initializer_list<const WCHAR*> texts) {
  std::vector<WCHAR> block(texts.size() * kSlot, L'\0');
  size_t slot = 0;
  for (const WCHAR* text : texts) wcscpy(&block[slot++ * kSlot], text);
  return block;
}

// Records the box's caption and text and closes it.
struct BoxSpy {
  static inline std::wstring caption, text;
  static inline int shown = 0;
  static inline HHOOK hook = nullptr;

  // After the box has set its texts (its WM_INITDIALOG has run).
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_INITDIALOG) {
      HWND box = message->hwnd;
      WCHAR buffer[400];
      GetWindowTextW(box, buffer, ARRAYSIZE(buffer));
      caption = buffer;
      GetDlgItemTextW(box, 0xFFFF, buffer, ARRAYSIZE(buffer));
      text = buffer;
      ++shown;
      // Posted rather than sent, so the box finishes its setup before it handles OK.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
  }
  BoxSpy() {
    // The records are static because the hook is a plain callback; each spy clears what the last
    // one left.
    caption.clear();
    text.clear();
    shown = 0;
    hook = SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId());
  }
  ~BoxSpy() { UnhookWindowsHookEx(hook); }
};

TEST(ShowMsgFromTable, ShowsTheTextsAtTheGivenPositions) {
  auto block = Block({L"Printer", L"The paper tray is empty.", L""});
  BoxSpy spy;
  ASSERT_NE(spy.hook, nullptr);
  EXPECT_TRUE(ShowMsgFromTable(nullptr, block.data(), block.size(), 0, kSlot));
  EXPECT_EQ(spy.shown, 1);
  EXPECT_EQ(spy.caption, L"Printer");
  EXPECT_EQ(spy.text, L"The paper tray is empty.");
}

TEST(ShowMsgFromTable, ShowsNothingForEmptyOrOutsideTexts) {
  auto block = Block({L"Printer", L"Text", L""});
  BoxSpy spy;
  EXPECT_FALSE(ShowMsgFromTable(nullptr, block.data(), block.size(), 2 * kSlot, kSlot));
  EXPECT_FALSE(ShowMsgFromTable(nullptr, block.data(), block.size(), 0, 2 * kSlot));
  // Position 870 equals the block's size, the first index outside it.
  EXPECT_FALSE(ShowMsgFromTable(nullptr, block.data(), block.size(), 0, 3 * kSlot));
  EXPECT_FALSE(ShowMsgFromTable(nullptr, nullptr, 0, 0, 0));
  // Both positions lie inside, but no terminator follows before the end.
  std::vector<WCHAR> unended(8, L'x');
  EXPECT_FALSE(ShowMsgFromTable(nullptr, unended.data(), unended.size(), 0, 4));
  EXPECT_EQ(spy.shown, 0);
}

}  // namespace
