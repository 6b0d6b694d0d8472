// Number-field limits, bitmap sizes and the owner-drawn item background
// painted into a real memory bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

#include "common/fonts/font_lookup.h"
#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"

namespace {

// Results are checked by reading them back from GDI objects the tests make themselves: a pixel's
// colour for backgrounds, and the first non-white column for text and icons. ItemCanvas holds the
// memory DC, the bitmap and the DRAWITEMSTRUCT together, and each check takes a new one so that it
// starts out white. Glyph shapes are not compared, only where ink begins. The digit count is the
// longer text of the two limits: -100 needs four characters, 50 only two.
TEST(OwnerDraw, MaxDigitCountCountsTheMinusSign) {
  const struct {
    int a, b, length;
  } cases[] = {{-9, 9, 2}, {0, 0, 1}, {1, 999, 3}, {-100, 50, 4}, {INT_MIN, 0, 11}, {INT_MAX, 5, 10}};
  // The longer limit may be either argument. INT_MIN has ten digits and a sign, and its magnitude
  // does not fit an int, so plain negation would overflow.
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
  // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
  // compatible with that would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The disabled state changes the colour for the combo box only. A list box keeps highlight when
  // selected and window colour otherwise.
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
    // All rows paint the same bitmap, and neighbouring rows expect different system colours, so a
    // skipped fill would leave the previous row's colour here.
    EXPECT_EQ(GetPixel(dc, 3, 3), GetSysColor(c.color)) << c.control << " " << c.state;
  }
  // The old bitmap goes back first, since one still selected into a DC cannot be deleted.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// A white 200 x 24 item on a 32-bit DIB whose pixels the test reads.
class ItemCanvas {
 public:
  ItemCanvas() {
    BITMAPINFO info{};
    // The negative height makes the rows run from the top down, and 32-bit rows need no padding,
    // so pixel (x, y) is at y * kWidth + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    // The pixel memory belongs to the bitmap and is gone once the destructor deletes it.
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    oldFont_ = SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
    PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
    item_.CtlType = ODT_COMBOBOX;
    item_.hDC = dc_;
    item_.rcItem = {0, 0, kWidth, kHeight};
  }
  ~ItemCanvas() {
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DRAWITEMSTRUCT* item() { return &item_; }
  // First column with a pixel that is not white, -1 when none.
  int LeftmostInk() const {
    // Columns form the outer loop, so the first hit has the smallest x. A background painted in a
    // colour other than white would count as ink too.
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) {
        // The top byte of a BI_RGB pixel is no part of its colour, so it is masked off.
        if ((pixels_[y * kWidth + x] & 0xFFFFFF) != 0xFFFFFF) return x;
      }
    }
    return -1;
  }

 private:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 24;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  DWORD* pixels_ = nullptr;
  DRAWITEMSTRUCT item_{};
};

TEST(OwnerDrawItems, TextBesideTheIconOrFlushInTheComboField) {
  {
    ItemCanvas canvas;
    // This state marks the combo box's own field, where text without an icon moves to the left
    // edge; a list row starts it at column 20 or later.
    canvas.item()->itemState = ODS_COMBOBOXEDIT;
    EXPECT_TRUE(DrawItemIconText(canvas.item(), 0, L"Letter"));
    int x = canvas.LeftmostInk();
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 5);
  }
  {
    ItemCanvas canvas;  // a list row keeps the icon's place even without an icon
    EXPECT_TRUE(DrawItemIconTextEx(canvas.item(), 0, L"Letter"));
    EXPECT_GE(canvas.LeftmostInk(), 20);
  }
  {
    ItemCanvas canvas;
    EXPECT_TRUE(DrawItemIconTextEx(canvas.item(), 0, nullptr));
    EXPECT_EQ(canvas.LeftmostInk(), -1);
  }
}

TEST(OwnerDrawItems, MissingPicturesLeaveTheTextInItsPlace) {
  const int frameWidth = 40;
  // The base unit's low word is the average character width and serves as left margin. With a
  // width of 8, ink must begin in columns 48 to 52.
  const int textX = LOWORD(GetDialogBaseUnits()) + frameWidth;
  ItemCanvas strip;
  EXPECT_TRUE(DrawItemBitmapText(strip.item(), nullptr, 60001, 60002, 0, L"Tray 1", 16, frameWidth));
  EXPECT_GE(strip.LeftmostInk(), textX);
  EXPECT_LT(strip.LeftmostInk(), textX + 5);
  ItemCanvas overlay;
  EXPECT_TRUE(DrawItemBitmapOverlayText(overlay.item(), nullptr, 60001, 60002, 0, L"Tray 1", 0, 0));
  // The last two arguments are 0, yet the text still has to leave 32 pixels after the margin.
  EXPECT_GE(overlay.LeftmostInk(), LOWORD(GetDialogBaseUnits()) + 32);
}

TEST(FontLookup, TrueTypeFaceByExactName) {
  HDC dc = CreateCompatibleDC(nullptr);
  LOGFONTW font{};
  font.lfHeight = 99;
  // Noto Sans Mono comes without an italic face: the upright one, marked italic.
  ASSERT_TRUE(FindFontByFaceName(dc, L"Noto Sans Mono", 1, &font));
  EXPECT_STREQ(font.lfFaceName, L"Noto Sans Mono");
  EXPECT_EQ(font.lfItalic, 1);
  // Weight and width of 0 leave both to GDI's font mapper.
  EXPECT_EQ(font.lfWeight, 0);
  EXPECT_EQ(font.lfWidth, 0);
  LOGFONTW untouched{};
  // The 99 is a marker: finding it again after both failed lookups shows that the height was not
  // overwritten.
  untouched.lfHeight = 99;
  EXPECT_FALSE(FindFontByFaceName(dc, L"noto sans mono", 0, &untouched));  // the face's case counts
  EXPECT_FALSE(FindFontByFaceName(dc, L"No Such Face", 0, &untouched));
  EXPECT_EQ(untouched.lfHeight, 99);
  DeleteDC(dc);
}

}  // namespace
