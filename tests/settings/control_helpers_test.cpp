// Control helpers: visibility and enabling, the help file's name, UTF-8 and palettes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "framework/control_helpers.h"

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

}  // namespace
