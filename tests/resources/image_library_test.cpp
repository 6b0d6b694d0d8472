// Pictures of ZEPLOR_R: bitmaps of the sizes and depths the drawing code
// relies on, masked pairs that show the background through, icons and
// cursors loaded by id, and no id outside the library's lists.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <stdexcept>

#include "resource_library.h"

namespace {

using zeplor_test::FindJapanese;

// Checks the pictures of the library that the WithImageLibrary fixture loads for each test and
// reaches through library_. One table of rows gives the expected size and depth, and rows of the
// same table, looked up by id, feed the drawing test. That test paints a mask and its picture onto
// a memory bitmap while the drawing object is constructed, then reads single pixels from it. The
// remaining tests load icons and cursors by id and compare the ids found in the library with fixed
// lists.
struct BitmapRow {
  int id;
  int width, height, bitsPerPixel;
  // The mask must match the picture's width, height and depth, since both ids are checked against
  // this one row.
  int maskId;  // 0: drawn without a mask
};

constexpr BitmapRow kBitmaps[] = {
    {198, 16, 16, 4, 199},                                                    // stop icon
    {202, 16, 16, 4, 203},                                                    // information icon
    {204, 204, 200, 4, 0},     {403, 21, 22, 4, 404}, {405, 21, 22, 4, 406},  // paper view background
    {410, 32, 32, 4, 411},                                                    // hint icon
    {10034, 15, 45, 1, 10035},                                                // check images of list views
};

const BitmapRow& Row(int id) {
  for (const BitmapRow& row : kBitmaps)
    if (row.id == id) return row;
  // An id missing from the table ends the test with an exception instead of drawing some other
  // row.
  throw std::out_of_range("no bitmap row");
}

// Id ranges of the bitmaps, icons and cursors the library may hold.
std::set<int> ListedBitmapIds() {
  // Both ends of a range count, so {180, 217} gives 38 ids; order and overlaps do not matter in a
  // set.
  return zeplor_test::IdsOf({{178, 178},    {180, 217},   {219, 231},    {236, 256},     {258, 326},     {331, 350},
                             {369, 406},    {408, 411},   {455, 455},    {457, 457},     {459, 459},     {415, 452},
                             {461, 472},    {480, 483},   {485, 540},    {551, 782},     {801, 957},     {963, 1008},
                             {1012, 1012},  {1015, 1016}, {1019, 1053},  {1063, 1065},   {1067, 1087},   {5190, 5191},
                             {6050, 6051},  {6069, 6077}, {9956, 10031}, {10034, 10053}, {11000, 11065}, {11100, 11101},
                             {11104, 11139}});
}
std::set<int> ListedIconIds() {
  return zeplor_test::IdsOf({{135, 138},
                             {140, 140},
                             {142, 152},
                             {453, 454},
                             {456, 456},
                             {458, 458},
                             {460, 460},
                             {473, 474},
                             {477, 479},
                             {1054, 1058}});
}

class ImageLibrary : public zeplor_test::WithImageLibrary {};

TEST_F(ImageLibrary, BitmapsHaveTheirSizeAndDepth) {
  for (const BitmapRow& row : kBitmaps) {
    for (int id : {row.id, row.maskId}) {
      if (id == 0) continue;
      SCOPED_TRACE(id);
      auto resource = FindJapanese(library_.get(), RT_BITMAP, id);
      // A resource that was not found comes back with size 0, so this stops the test before the
      // header is read through a null pointer.
      ASSERT_GE(resource.size, sizeof(BITMAPINFOHEADER));
      auto info = reinterpret_cast<const BITMAPINFOHEADER*>(resource.data);
      EXPECT_EQ(info->biWidth, row.width);
      EXPECT_EQ(info->biHeight, row.height);
      EXPECT_EQ(info->biBitCount, row.bitsPerPixel);
      EXPECT_EQ(info->biCompression, static_cast<DWORD>(BI_RGB));

      // Loading through GDI may convert the picture to the display's depth, so only the size is
      // compared here.
      HBITMAP loaded = LoadBitmapW(library_.get(), MAKEINTRESOURCEW(id));
      ASSERT_NE(loaded, nullptr);
      BITMAP bitmap{};
      GetObjectW(loaded, sizeof bitmap, &bitmap);
      EXPECT_EQ(bitmap.bmWidth, row.width);
      EXPECT_EQ(bitmap.bmHeight, row.height);
      DeleteObject(loaded);
    }
  }
}

// Draws a masked pair as the pages do (mask SRCAND, then image SRCINVERT)
// over a background colour and reads the result back.
class MaskedDrawing {
 public:
  MaskedDrawing(HMODULE library, const BitmapRow& row, COLORREF background) : row_(row) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so y = 0 is the top row, and 32 bits per
    // pixel leave no padding between rows; At relies on both.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), row.width, -row.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    target_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    old_ = SelectObject(dc_, target_);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, row.width, row.height};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
    // The order matters: SRCAND keeps the background where the mask is white and blackens it where
    // the mask is black, then SRCINVERT XORs the picture in. Over black that gives the picture's
    // own colour, and a black picture pixel leaves the kept background unchanged.
    Blit(library, row.maskId, SRCAND);
    Blit(library, row.id, SRCINVERT);
    // GDI may batch drawing calls; they must be finished before At reads the memory directly.
    GdiFlush();
  }
  ~MaskedDrawing() {
    // The bitmap has to leave the device context before it can be deleted; pixels_ points into its
    // memory and ends with it.
    SelectObject(dc_, old_);
    DeleteObject(target_);
    DeleteDC(dc_);
  }
  COLORREF At(int x, int y) const {
    DWORD bgrx = pixels_[y * row_.width + x];
    // A pixel holds 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so red is stored as 0x00FF0000 and
    // returned as 0x000000FF. Coordinates must lie inside the row's width and height.
    return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
  }

 private:
  void Blit(HMODULE library, int id, DWORD rop) {
    HBITMAP bitmap = LoadBitmapW(library, MAKEINTRESOURCEW(id));
    HDC source = CreateCompatibleDC(dc_);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(dc_, 0, 0, row_.width, row_.height, source, 0, 0, rop);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
  }
  BitmapRow row_;
  HDC dc_ = nullptr;
  HBITMAP target_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* pixels_ = nullptr;
};

TEST_F(ImageLibrary, MaskedPairsShowTheBackgroundAroundThePicture) {
  // This colour differs from every colour expected inside the pictures, so a kept background
  // cannot be mistaken for a drawn pixel.
  const COLORREF background = RGB(0, 128, 128);
  {
    MaskedDrawing stop(library_.get(), Row(198), background);
    EXPECT_EQ(stop.At(0, 0), background);          // outside the disc
    EXPECT_EQ(stop.At(7, 8), RGB(255, 255, 255));  // the bar
    EXPECT_EQ(stop.At(8, 4), RGB(255, 0, 0));      // the disc
  }
  {
    MaskedDrawing hint(library_.get(), Row(410), background);
    EXPECT_EQ(hint.At(0, 0), background);
    EXPECT_EQ(hint.At(16, 14), RGB(255, 255, 0));
  }
  {
    MaskedDrawing stop(library_.get(), Row(405), background);
    EXPECT_EQ(stop.At(0, 0), background);
    EXPECT_EQ(stop.At(10, 11), RGB(255, 255, 255));
  }
  {
    // Band 0 is empty, band 1 an open box, band 2 a ticked box.
    MaskedDrawing checks(library_.get(), Row(10034), background);
    // The bands are 15 rows high: y = 7 lies in band 0, y = 22 is row 7 of band 1, and y = 39 is
    // row 9 of band 2.
    EXPECT_EQ(checks.At(7, 7), background);
    EXPECT_EQ(checks.At(1, 16), RGB(0, 0, 0));
    EXPECT_EQ(checks.At(7, 22), RGB(255, 255, 255));
    EXPECT_EQ(checks.At(0, 22), background);
    EXPECT_EQ(checks.At(6, 39), RGB(0, 0, 0));
  }
}

TEST_F(ImageLibrary, IconsLoadInBothSizes) {
  for (int id : {473, 474}) {
    SCOPED_TRACE(id);
    EXPECT_NE(FindJapanese(library_.get(), RT_GROUP_ICON, id).data, nullptr);
    // LoadIconW returns a shared icon, which must not be destroyed, unlike the LoadImageW copies
    // below.
    HICON standard = LoadIconW(library_.get(), MAKEINTRESOURCEW(id));
    EXPECT_NE(standard, nullptr);
    for (int size : {16, 32}) {
      HICON icon = static_cast<HICON>(LoadImageW(library_.get(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
      ASSERT_NE(icon, nullptr) << size;
      ICONINFO info{};
      // GetIconInfo creates bitmaps that the caller must delete; hbmColor is null for a black and
      // white icon.
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP mask{};
      GetObjectW(info.hbmMask, sizeof mask, &mask);
      EXPECT_EQ(mask.bmWidth, size);
      DeleteObject(info.hbmMask);
      if (info.hbmColor) DeleteObject(info.hbmColor);
      DestroyIcon(icon);
    }
  }
}

TEST_F(ImageLibrary, CursorsLoadWithTheirHotSpots) {
  struct {
    int id;
    DWORD x, y;
  } const cursors[] = {{10032, 8, 8}, {10033, 15, 15}};
  for (const auto& row : cursors) {
    SCOPED_TRACE(row.id);
    EXPECT_NE(FindJapanese(library_.get(), RT_GROUP_CURSOR, row.id).data, nullptr);
    EXPECT_NE(LoadCursorW(library_.get(), MAKEINTRESOURCEW(row.id)), nullptr);
    HCURSOR cursor =
        static_cast<HCURSOR>(LoadImageW(library_.get(), MAKEINTRESOURCEW(row.id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, row.x);
    EXPECT_EQ(info.yHotspot, row.y);
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DestroyCursor(cursor);
  }
}

// Every listed id exists, loads through the system's resource functions and
// has a picture in it; no picture lies outside the lists.
TEST_F(ImageLibrary, HoldsExactlyTheListedPicturesAndEachLoads) {
  const std::set<int> listed = ListedBitmapIds();
  EXPECT_EQ(listed.size(), 1027u);
  // Comparing whole sets catches both a missing id and an extra one.
  EXPECT_EQ(zeplor_test::ResourceIds(library_.get(), RT_BITMAP), listed);
  for (int id : listed) {
    HBITMAP bitmap = LoadBitmapW(library_.get(), MAKEINTRESOURCEW(id));
    ASSERT_NE(bitmap, nullptr) << "bitmap " << id;
    BITMAP info{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info)) << "bitmap " << id;
    EXPECT_GT(info.bmWidth, 0) << "bitmap " << id;
    EXPECT_GT(info.bmHeight, 0) << "bitmap " << id;
    // Freed in each turn, so that over a thousand bitmaps do not pile up in the process.
    DeleteObject(bitmap);
  }

  const std::set<int> icons = ListedIconIds();
  EXPECT_EQ(icons.size(), 31u);
  EXPECT_EQ(zeplor_test::ResourceIds(library_.get(), RT_GROUP_ICON), icons);
  for (int id : icons) {
    HICON icon = LoadIconW(library_.get(), MAKEINTRESOURCEW(id));
    EXPECT_NE(icon, nullptr) << "icon " << id;
  }

  const std::set<int> cursors{10032, 10033};
  EXPECT_EQ(zeplor_test::ResourceIds(library_.get(), RT_GROUP_CURSOR), cursors);
  for (int id : cursors) EXPECT_NE(LoadCursorW(library_.get(), MAKEINTRESOURCEW(id)), nullptr) << "cursor " << id;
}

}  // namespace
