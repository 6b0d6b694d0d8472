// Owner-drawn preset items drawn into a bitmap with the image library's
// strips: the kind icon, the preset's own icon where it has one, and where
// the name starts in the closed combo and in the open lists.
#include <gtest/gtest.h>
#include <windows.h>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/bar/preset_item_draw.h"
#include "presets/preset_fixtures.h"

namespace {

constexpr COLORREF kTeal = RGB(0, 128, 128), kGreen = RGB(0, 128, 0), kNavy = RGB(0, 0, 128);
constexpr int kWidth = 200, kHeight = 20;

// A white bitmap in a memory context, with the image library in place for
// the drawing code.
class Canvas {
 public:
  Canvas() {
    images_ = LoadLibraryW(L"ZEPLOR_R.DLL");
    saved_ = UiLibrary().imageModule;
    UiLibrary().imageModule = images_;
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    UiLibrary().imageModule = saved_;
    FreeLibrary(images_);
  }
  DRAWITEMSTRUCT Item(ULONG_PTR data, UINT state, UINT id = 0) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = id;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hDC = dc_;
    item.rcItem = {0, 0, kWidth, kHeight};
    item.itemData = data;
    return item;
  }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  HDC dc() const { return dc_; }
  bool loaded() const { return images_ != nullptr; }

 private:
  HMODULE images_ = nullptr, saved_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

int Margin() { return LOWORD(GetDialogBaseUnits()) / 2; }

TEST(PresetItemDraw, TheNameFollowsTheIconsInTheClosedComboAndLinesUpInTheLists) {
  Entry iconed(SmallPreset(L"A")), plain(SmallPreset(L"B"));
  iconed->header.iconShown = 1;
  const RECT r{10, 0, 210, 20};
  const int m = 3, x0 = 13;
  struct Case {
    const EasySetEntry* entry;
    bool comboEdit;
    int kindX, iconX, textLeft;
  };
  const Case cases[] = {
      {iconed.get(), true, x0, x0 + 18, x0 + 34 + m},
      {plain.get(), true, x0, -1, x0 + 16 + m},
      {nullptr, true, -1, -1, r.left + m},
      {iconed.get(), false, x0, x0 + 18, x0 + 34 + m},
      {plain.get(), false, x0, -1, x0 + 34 + m},
      {nullptr, false, -1, -1, x0 + 34 + m},
  };
  for (const Case& c : cases) {
    const PRESETITEMLAYOUT layout = PresetItemLayout(r, m, c.entry, c.comboEdit);
    EXPECT_EQ(layout.kindIcon.x, c.kindX);
    EXPECT_EQ(layout.presetIcon.x, c.iconX);
    EXPECT_EQ(layout.textLeft, c.textLeft);
    if (c.kindX >= 0) {
      EXPECT_EQ(layout.kindIcon.y, 2);  // centred in 20 pixels
    }
  }
}

TEST(PresetItemDraw, AnItemShowsItsKindAndItsOwnIcon) {
  Canvas canvas;
  ASSERT_TRUE(canvas.loaded());
  Entry personal(SmallPreset(L" ")), shared(SmallPreset(L" "));
  personal->kind = kPresetPersonal;
  personal->header.iconShown = 1;
  personal->header.iconIndex = 56;  // the first star: navy
  shared->kind = kPresetShared;
  shared->header.iconIndex = 56;  // chosen but not shown
  const int x0 = Margin(), y0 = (kHeight - kPresetIconSide) / 2;

  // Mode 1: the item data is the entry (the bar's combo).
  DRAWITEMSTRUCT item = canvas.Item(reinterpret_cast<ULONG_PTR>(personal.get()), ODS_COMBOBOXEDIT);
  DrawEasySetItem(nullptr, &item, kItemDataIsEntry);
  EXPECT_EQ(canvas.At(x0 + 8, y0 + 4), kGreen);      // the personal kind: one person
  EXPECT_EQ(canvas.At(x0 + 18 + 8, y0 + 8), kNavy);  // the star

  // Mode 0: the item data is a row whose first field is the entry.
  struct Row {
    EasySetEntry* entry;
    int other;
  } row{shared.get(), 0};
  item = canvas.Item(reinterpret_cast<ULONG_PTR>(&row), 0);
  item.CtlType = ODT_LISTBOX;
  DrawEasySetItem(nullptr, &item, kItemDataIsRow);
  EXPECT_EQ(canvas.At(x0 + 5, y0 + 4), kTeal);                           // the shared kind: two people
  EXPECT_EQ(canvas.At(x0 + 18 + 8, y0 + 8), GetSysColor(COLOR_WINDOW));  // no icon shown

  // An icon list item shows icon n centred.
  item = canvas.Item(0, 0, 56);
  DrawEasySetIconItem(nullptr, &item);
  EXPECT_EQ(canvas.At((kWidth - kPresetIconSide) / 2 + 8, y0 + 8), kNavy);
  item = canvas.Item(0, 0, 80);  // past the strip: nothing but the background
  DrawEasySetIconItem(nullptr, &item);
  EXPECT_EQ(canvas.At((kWidth - kPresetIconSide) / 2 + 8, y0 + 8), GetSysColor(COLOR_WINDOW));
}

// A name too long for the closed combo shows it goes on: its start and an
// ellipsis within the room; a name that fits stays whole.
TEST(PresetItemDraw, ANameTooLongForItsRoomEndsWithAnEllipsis) {
  Canvas canvas;
  HDC dc = canvas.dc();
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const std::wstring name = L"A3 duplex confidential";
  SIZE whole{};
  GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &whole);
  ASSERT_GT(whole.cx, 40);
  EXPECT_EQ(FittedPresetName(dc, name, whole.cx + 4), name);
  for (const int room : {static_cast<int>(whole.cx) * 2 / 3, static_cast<int>(whole.cx) / 2}) {
    SCOPED_TRACE(room);
    const std::wstring shown = FittedPresetName(dc, name, room);
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    EXPECT_LE(size.cx, room);
    EXPECT_LT(shown.size(), name.size() + 1);
    const bool ellipsis = shown.size() >= 3 && (shown.back() == L'\x2026' || shown.ends_with(L"..."));
    EXPECT_TRUE(ellipsis) << "shown: " << testing::PrintToString(shown);
    EXPECT_EQ(shown.substr(0, 4), name.substr(0, 4));
  }
  SelectObject(dc, old);
}

}  // namespace
