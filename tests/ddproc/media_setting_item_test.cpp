// The setting combos of the Media Type Setting dialogs draw their entries
// from the media lists' rows: a row that carries the constrained mark shows
// its stop icon before its text, an unmarked row the text alone; the
// drawing is checked in the pixels of a real owner-drawn combo's item.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/devoption/devoption_list.h"
#include "common/handles/handles.h"
#include "common/ownerdraw/option_row_item.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 16;

struct ItemPicture {
  COLORREF pixels[kHeight][kWidth];
};

// Draws item 0 of an owner-drawn combo holding one entry whose data is `data`
// into a fresh bitmap and returns the bitmap's pixels (as COLORREF).
ItemPicture DrawEntry(ULONG_PTR data, UINT action = ODA_DRAWENTIRE, UINT itemId = 0, UINT state = 0) {
  ItemPicture picture{};
  HWND combo = CreateWindowExW(0, L"COMBOBOX", L"",
                               WS_POPUP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0, 0, kWidth, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_NE(combo, nullptr);
  if (combo == nullptr) return picture;
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Thick Paper"));
  SendMessageW(combo, CB_SETITEMDATA, 0, static_cast<LPARAM>(data));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  MemoryDc dc(CreateCompatibleDC(nullptr));
  GdiObject bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  EXPECT_TRUE(bitmap && bits != nullptr);
  if (!bitmap || bits == nullptr) {
    DestroyWindow(combo);
    return picture;
  }
  HGDIOBJ old = SelectObject(dc.get(), bitmap.get());
  SelectObject(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
  const RECT whole{0, 0, kWidth, kHeight};
  FillRect(dc.get(), &whole, GetSysColorBrush(COLOR_WINDOW));
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_COMBOBOX;
  item.CtlID = 1003;
  item.itemID = itemId;
  item.itemAction = action;
  item.itemState = state;
  item.hwndItem = combo;
  item.hDC = dc.get();
  item.rcItem = {0, 0, kWidth, kHeight};
  item.itemData = data;
  EXPECT_TRUE(DrawOwnMarkOptionItem(&item));
  GdiFlush();
  const auto* words = static_cast<const DWORD*>(bits);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const DWORD w = words[y * kWidth + x];
      picture.pixels[y][x] = RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF);
    }
  }
  SelectObject(dc.get(), old);
  DestroyWindow(combo);
  return picture;
}

// Pixels of columns [from, to) that differ from the window colour.
int Marked(const ItemPicture& picture, int from, int to) {
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  int count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = from; x < to; ++x) count += picture.pixels[y][x] != background ? 1 : 0;
  }
  return count;
}

MEDIATYPEITEM MediaRow(int32_t constrained) {
  MEDIATYPEITEM row{};
  SetOptionRow(&row, sizeof row, "Thick", 3, L"Thick Paper");
  row.head.constrained = constrained;
  return row;
}

TEST(MediaSettingItems, AConstrainedRowShowsItsStopIconBeforeItsText) {
  MEDIATYPEITEM row = MediaRow(1);
  ASSERT_EQ(row.head.iconId, kConstrainedIconId);
  const ItemPicture picture = DrawEntry(reinterpret_cast<ULONG_PTR>(&row));
  EXPECT_GT(Marked(picture, 0, 16), 40) << "no stop icon in the item's first 16 pixels";
  EXPECT_GT(Marked(picture, 20, kWidth), 0) << "no text behind the icon";
  EXPECT_EQ(OptionRowIcon(&row.head, row.head.constrained != 0), kConstrainedIconId);
}

TEST(MediaSettingItems, AnUnmarkedRowShowsItsTextAlone) {
  MEDIATYPEITEM row = MediaRow(0);
  const ItemPicture picture = DrawEntry(reinterpret_cast<ULONG_PTR>(&row));
  EXPECT_EQ(Marked(picture, 0, 18), 0) << "an icon before the text of an unmarked row";
  EXPECT_GT(Marked(picture, 20, kWidth), 0) << "no text";
  EXPECT_EQ(OptionRowIcon(&row.head, false), 0);
  EXPECT_EQ(OptionRowIcon(nullptr, true), 0);
}

TEST(MediaSettingItems, AnEntryWithoutARowIsNeverReadThrough) {
  // CB_ERR is no row: the text alone, nothing read behind the value.
  const ItemPicture picture = DrawEntry(static_cast<ULONG_PTR>(CB_ERR));
  EXPECT_EQ(Marked(picture, 0, 18), 0);
  EXPECT_GT(Marked(picture, 20, kWidth), 0);
}

TEST(MediaSettingItems, AnEmptyFieldShowsTheFocusRectangleOnlyWithTheFocus) {
  // A combo with nothing chosen draws its field as item -1: without the
  // focus nothing, with it the focus rectangle alone.
  const UINT none = static_cast<UINT>(-1);
  EXPECT_EQ(Marked(DrawEntry(0, ODA_DRAWENTIRE, none, 0), 0, kWidth), 0);
  EXPECT_GT(Marked(DrawEntry(0, ODA_DRAWENTIRE, none, ODS_FOCUS), 0, kWidth), 0);
}

}  // namespace
