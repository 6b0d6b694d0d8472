// Number-field limits, bitmap sizes and the owner-drawn item background
// painted into a real memory bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

#include "ownerdraw/owner_draw.h"

namespace {

TEST(OwnerDraw, MaxDigitCountCountsTheMinusSign) {
  const struct {
    int a, b, length;
  } cases[] = {{-9, 9, 2}, {0, 0, 1}, {1, 999, 3}, {-100, 50, 4}, {INT_MIN, 0, 11}, {INT_MAX, 5, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetMaxDigitCount(c.a, c.b), c.length) << c.a << " " << c.b;
  }
}

TEST(OwnerDraw, BitmapSizeWidthLowHeightHigh) {
  HBITMAP bitmap = CreateBitmap(37, 21, 1, 32, nullptr);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(GetBitmapSize(bitmap), (21ull << 32) | 37u);
  DeleteObject(bitmap);
  EXPECT_EQ(GetBitmapSize(nullptr), 0u);
}

TEST(OwnerDraw, BackgroundColourByStateAndControl) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const struct {
    UINT control;
    UINT state;
    int color;
  } cases[] = {
      {ODT_COMBOBOX, ODS_SELECTED, COLOR_HIGHLIGHT},
      {ODT_COMBOBOX, ODS_SELECTED | ODS_DISABLED, COLOR_INACTIVECAPTION},
      {ODT_LISTBOX, ODS_SELECTED | ODS_DISABLED, COLOR_HIGHLIGHT},
      {ODT_COMBOBOX, 0, COLOR_WINDOW},
      {ODT_COMBOBOX, ODS_DISABLED, COLOR_BTNFACE},
      {ODT_LISTBOX, ODS_DISABLED, COLOR_WINDOW},
  };
  for (const auto& c : cases) {
    DRAWITEMSTRUCT item{};
    item.CtlType = c.control;
    item.itemState = c.state;
    item.hDC = dc;
    item.rcItem = {1, 1, 7, 7};
    EXPECT_EQ(OwnerItemBackgroundColor(&item), c.color);
    FillOwnerItemBackground(&item);
    EXPECT_EQ(GetPixel(dc, 3, 3), GetSysColor(c.color)) << c.control << " " << c.state;
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
