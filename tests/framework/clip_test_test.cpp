// The text-clipping diagnostic's fit rule and report lines.
#include <gtest/gtest.h>

#include <string>

#include "common/cliptest/clip_test.h"
#include "common/cliptest/clip_test_dialog.h"
#include "common/handles/handles.h"

namespace {

// Pins down the arithmetic and the output text of a check that tells whether a control's text fits
// its width. A margin chosen by control kind is taken off the width, ClipTestLimit turns the rest
// into the widest text allowed, and ClipTestReport compares a text with that limit and formats an
// Ok or Check!! line. Most tests pass plain numbers; the last one creates real windows to check
// kind detection and the reverse calculation from a text to a width.
TEST(ClipTest, FitRule) {
  EXPECT_EQ(ClipTestLimit(100, 10, 0), 85);  // usable 90, 95 %
  EXPECT_EQ(ClipTestLimit(50, 0, 0), 46);    // 47 would leave 3 pixels
  // Both margins come off first: 200 - 23 - 5 is 172, and 95 % of that, 163.4, is cut to 163.
  EXPECT_EQ(ClipTestLimit(200, 23, 5), 163);
  EXPECT_EQ(ClipTestReport(kClipButton, nullptr, 100, 85, 10, 0, L"OK", 1), L"Ok      \"OK\"\n");
  EXPECT_EQ(ClipTestReport(kClipButton, nullptr, 100, 86, 10, 0, L"OK", 1), L"Check!! \"OK\"\n");
}

// A hint area's text wrapped at the area's width must fit its height and
// width (a single word wider than the area sticks out).
TEST(ClipTest, WrappedTextsFitTheirArea) {
  const SIZE area{200, 40};
  EXPECT_EQ(ClipTestAreaReport(L"1100", area, SIZE{190, 39}, L"Set the binding", 2), L"");
  EXPECT_EQ(ClipTestAreaReport(L"1100", area, SIZE{190, 52}, L"Set the binding", 2),
            L"Check!!   1100 -- \"Set the binding\"\n");
  EXPECT_EQ(ClipTestAreaReport(L"1100", area, SIZE{201, 20}, L"Set", 1), L"Check!!   1100 -- \"Set\"\n");
  EXPECT_EQ(ClipTestAreaReport(L"1100", area, SIZE{200, 40}, L"Set", 3),
            L"Ok        1100 -- \"Set\"        #[Area: 200 x 40, Needed: 200 x 40]#\n");
}

// Modes 1 and 3 print a line for a fitting text where 2 and 4 stay silent, and 3 and 4 add the
// numbers. A combo item of width 50 with margin 23 has 27 usable pixels and a limit of 23, so a
// text of 24 is reported.
TEST(ClipTest, LinesByModeAndKind) {
  struct Case {
    int kind;
    int textWidth;
    int mode;
    const wchar_t* line;
  } cases[] = {
      {kClipStatic, 10, 2, L""},
      {kClipStatic, 60, 2, L"Check!! \"Paper\"\n"},
      {kClipStatic, 10, 1, L"Ok      \"Paper\"\n"},
      {kClipStatic, 10, 3,
       L"Ok      \"Paper\"        #[DisplayWidth: 46, CharWidth: 10, Ctrl: 50, Mrgn: 0, MrgnAdd: 0]#\n"},
      {kClipStatic, 10, 4, L""},
      {kClipStatic, 60, 4,
       L"Check!! \"Paper\"        #[DisplayWidth: 46, CharWidth: 60, Ctrl: 50, Mrgn: 0, MrgnAdd: 0]#\n"},
      {kClipComboItem, 10, 7, L"Ok        Size -- \"Paper\"\n"},
      {kClipComboItem, 24, 7, L"Check!!   Size -- \"Paper\"\n"},
      {kClipListItem, 10, 3,
       L"Ok        Size -- \"Paper\"        #[DisplayWidth: 23, CharWidth: 10, Ctrl: 50, Mrgn: 23, MrgnAdd: 0]#\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClipTestReport(c.kind, L"Size", 50, c.textWidth, ClipTestMargin(c.kind), 0, L"Paper", c.mode), c.line)
        << c.kind << " " << c.mode;
  }
  EXPECT_EQ(ClipTestBannerLine(L"Layout Tab", true), L"********** Layout Tab Start  ********************\n");
  EXPECT_EQ(ClipTestBannerLine(L"Layout Tab", false), L"********** Layout Tab Finish ********************\n");
}

TEST(ClipTest, MarginsAndMnemonics) {
  EXPECT_EQ(ClipTestMargin(kClipButton), 10);
  EXPECT_EQ(ClipTestMargin(kClipStatic), 0);
  EXPECT_EQ(ClipTestMargin(kClipGroupBox), 18);
  EXPECT_EQ(ClipTestMargin(0), 0);
  EXPECT_EQ(StripMnemonics(L"&Print"), L"Print");
  // A doubled ampersand stands for one literal character, so it survives as a single one while the
  // mnemonic mark before Close goes.
  EXPECT_EQ(StripMnemonics(L"Save && &Close"), L"Save & Close");
  EXPECT_EQ(StripMnemonics(L"End&"), L"End");
}

// A group box's title is measured in from its frame; a check box can be
// made exactly as wide as its text needs by the fit rule.
TEST(ClipTest, GroupBoxesAndTheWidthATextNeeds) {
  WindowHandle dialog(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(dialog);
  HWND group = CreateWindowExW(0, L"BUTTON", L"Position", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 200, 60,
                               dialog.get(), reinterpret_cast<HMENU>(1441), nullptr, nullptr);
  const std::wstring text = L"Share with every user of this printer";
  HWND box = CreateWindowExW(0, L"BUTTON", (L"&" + text).c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 80,
                             380, 20, dialog.get(), reinterpret_cast<HMENU>(1581), nullptr, nullptr);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(box, nullptr);
  // Both children are of window class BUTTON, so only the style tells a group box from a check
  // box.
  EXPECT_EQ(ClipTestKindOf(group), kClipGroupBox);
  const WindowDc dc(dialog.get());
  SIZE extent{};
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  const int width = ClipTestFitWidth(dialog.get(), box, kClipCheck);
  // The two bounds together prove the width is the smallest that fits: one pixel less and the
  // limit drops below the text.
  EXPECT_GE(ClipTestLimit(width, ClipTestMargin(kClipCheck), 0), extent.cx);
  EXPECT_LT(ClipTestLimit(width - 1, ClipTestMargin(kClipCheck), 0), extent.cx);
}

}  // namespace
