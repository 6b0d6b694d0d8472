// The pictures of the Layout and Finish lists: which strip, frame and mark
// each item shows for its value and the settings, and that every picture so
// chosen is in the image library with the frames it is drawn from.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <utility>

#include "dproc/uni/pages/finishing/fold_pictures.h"
#include "dproc/uni/pages/layout/list_pictures.h"

namespace {

// Checks the functions that turn a list value and the current settings into a picture, given as
// image, mask, frame and sometimes an overlay. The first tests compare single results with rows of
// expected numbers, including values outside the lists, which must fall back to a fixed picture or
// none. The last test runs the same functions over ranges of values and loads each resulting
// bitmap from the image library, so a number that is right in the tables but absent or too short
// there still fails.
struct NUPCASE {
  int value;
  bool landscape;
  bool refused;
  int frame;
};

TEST(ListPictures, PagesPerSheetFrames) {
  // For 1 and 5 the frame is twice the value, plus one for landscape. The posters 7 to 9 lie two
  // further on, and a refused poster six beyond that: 7 in landscape, refused, is 14 + 2 + 1 + 6 =
  // 23. Refusal does not move 5, and the unlisted 6 and 0 fall back to frame 0 or 1 by
  // orientation.
  const NUPCASE cases[] = {
      {1, false, false, 2}, {1, true, false, 3},  {5, false, false, 10}, {5, true, true, 11},
      {7, false, false, 16}, {8, true, false, 19}, {9, false, true, 26}, {7, true, true, 23},
      {6, false, false, 0},  {0, true, false, 1},
  };
  for (const NUPCASE& c : cases) {
    const LISTPICTURE p = NupPicture(c.value, c.landscape, c.refused);
    EXPECT_EQ(p.image, 6050);
    EXPECT_EQ(p.mask, 6051);
    EXPECT_EQ(p.frame, c.frame) << "value " << c.value << " landscape " << c.landscape << " refused " << c.refused;
  }
}

// A booklet turns an upright view to landscape when nup is 0 or 2, but not when it is 1 or 6. A
// landscape view stays landscape in both of its rows.
TEST(ListPictures, DoubleSidedTurnsForDriverBookletsUnlessNupTurnedIt) {
  struct CASE {
    bool portraitView, booklet;
    int nup;
    bool landscape;
  };
  const CASE cases[] = {{true, false, 0, false}, {false, false, 0, true}, {true, true, 0, true},
                        {true, true, 2, true},   {true, true, 1, false},  {false, true, 3, true},
                        {true, true, 6, false}};
  for (const CASE& c : cases) {
    EXPECT_EQ(DuplexPictureLandscape(c.portraitView, c.booklet, c.nup), c.landscape)
        << c.portraitView << " " << c.booklet << " " << c.nup;
  }
  EXPECT_EQ(DuplexPicture(1, true, true).image, 449);
  EXPECT_EQ(DuplexPicture(2, false, true).image, 451);
  EXPECT_EQ(DuplexPicture(2, false, true).frame, 1);
  EXPECT_EQ(DuplexPicture(3, false, true).frame, 2);
  // Value 3 has a second frame for when it is not available: 3 in place of 2.
  EXPECT_EQ(DuplexPicture(3, false, false).frame, 3);
  // An unknown value takes the first frame.
  EXPECT_EQ(DuplexPicture(9, true, true).frame, 0);
}

TEST(ListPictures, BindingEdgeFramesAndRefusedMark) {
  struct CASE {
    int code;
    bool portrait;
    int frame;
  };
  // Codes 0 to 7 each have a frame of their own, though not in order: 6 and 7 come before 2 to 5.
  // Codes 15 to 17 depend on the orientation and share those frames, so 15 is frame 0 in portrait,
  // like code 0, and frame 6 in landscape, like code 4. The unknown 9 takes frame 0.
  const CASE cases[] = {{0, true, 0},   {1, false, 1},  {6, true, 2},   {7, true, 3},  {2, true, 4},
                        {3, false, 5},  {4, true, 6},   {5, true, 7},   {15, true, 0}, {15, false, 6},
                        {16, true, 1},  {16, false, 7}, {17, true, 2},  {17, false, 4}, {9, true, 0}};
  for (const CASE& c : cases) {
    EXPECT_EQ(BindingEdgePicture(c.code, c.portrait, true, false).frame, c.frame) << c.code << " " << c.portrait;
  }
  const LISTPICTURE simplex = BindingEdgePicture(0, true, true, false);
  EXPECT_EQ(std::make_pair(simplex.image, simplex.mask), std::make_pair(6069, 6070));
  // An overlay image of 0 means that no mark is drawn.
  EXPECT_EQ(simplex.overlayImage, 0);
  const LISTPICTURE refused = BindingEdgePicture(16, false, false, true);
  EXPECT_EQ(std::make_pair(refused.image, refused.mask), std::make_pair(6071, 6072));
  // Refusal keeps the strip's own picture and adds the mark as a separate overlay.
  EXPECT_EQ(std::make_pair(refused.overlayImage, refused.overlayMask), std::make_pair(779, 780));
}

TEST(ListPictures, PageOrderFramesByClass) {
  struct CASE {
    int layoutClass, row;
    bool portrait;
    int nup, frame;
  };
  // In class 2 the rows 4 to 7 start at frames 4, 8, 6 and 10, and one is added when nup 2 is in
  // landscape or nup 3 in portrait: row 6 with nup 2 in landscape is 6 + 1 = 7. A row outside its
  // class gives 0, and class -1 gives -1, no frame at all.
  const CASE cases[] = {
      {-1, 0, true, 0, -1}, {0, 0, true, 1, 1},  {0, 1, true, 1, 3},  {0, 4, true, 1, 0},
      {1, 3, false, 1, 2},  {1, 2, false, 1, 0}, {2, 4, true, 2, 4},  {2, 5, true, 2, 8},
      {2, 6, true, 4, 6},   {2, 7, true, 5, 10}, {2, 4, true, 3, 5},  {2, 7, false, 3, 10},
      {2, 6, false, 2, 7},  {2, 1, true, 2, 0},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(PageOrderFrame(c.layoutClass, c.row, c.portrait, c.nup), c.frame)
        << "class " << c.layoutClass << " row " << c.row << " portrait " << c.portrait << " nup " << c.nup;
  }
  // Two frames for each kind, the second for a false first argument: kind 2 with false is 2 + 1 =
  // 3.
  EXPECT_EQ(BorderKindFrame(true, 1), 0);
  EXPECT_EQ(BorderKindFrame(false, 1), 1);
  EXPECT_EQ(BorderKindFrame(true, 2), 2);
  EXPECT_EQ(BorderKindFrame(false, 2), 3);
}

TEST(ListPictures, CombinationFoldPositionAndModePictures) {
  EXPECT_EQ(CombinationPicture(0, false).image, 963);
  EXPECT_EQ(CombinationPicture(0, true).image, 965);
  EXPECT_EQ(CombinationPicture(1, true).image, 973);
  EXPECT_EQ(CombinationPicture(4, true).mask, 977);
  // Values past the list share picture 178 here and for folds, while an unknown print position
  // below has no picture, image 0.
  EXPECT_EQ(CombinationPicture(7, true).image, 178);
  EXPECT_EQ(FoldPicture(8).mask, 999);
  EXPECT_EQ(FoldPicture(13).image, 998);
  EXPECT_EQ(FoldPicture(0).image, FoldPicture(3).image);  // the model's half fold
  EXPECT_EQ(FoldPicture(16).image, 178);
  EXPECT_EQ(PrintPositionPicture(2).image, 1022);
  EXPECT_EQ(PrintPositionPicture(3).image, 0);
  EXPECT_EQ(BindingModePicture(1, true, 16).image, 1031);
  EXPECT_EQ(BindingModePicture(0, true, 7).image, 1074);
  EXPECT_EQ(BindingModePicture(0, false, 16).image, 1028);
  EXPECT_EQ(BindingModePicture(1, false, 3).mask, 1081);
  EXPECT_EQ(BindingModePicture(0, false, 0).image, 1027);
}

// Every picture the lists choose is in the image library, with the mask of
// its size and the frame it is drawn from.
TEST(ListPictures, EveryChosenPictureIsInTheLibrary) {
  // Loaded as data only, so its bitmaps can be read without running any of its code.
  HMODULE images = LoadLibraryExW(L"ZEPLOR_R.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(images, nullptr);
  std::set<std::pair<int, int>> checked;
  auto check = [&](int image, int mask, int frame, int frameHeight) {
    // Skips the absent picture and any image and frame already seen, since many settings lead to
    // the same one.
    if (image == 0 || !checked.insert({image, frame}).second) return;
    for (int id : {image, mask}) {
      // Zero for both sizes, without a default-size flag, loads the bitmap at its real size, which
      // the height check relies on.
      HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(images, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0));
      // Leaves only this lambda on failure; the loops go on and the library is still freed.
      ASSERT_NE(bitmap, nullptr) << "bitmap " << id;
      BITMAP b{};
      GetObjectW(bitmap, sizeof b, &b);
      DeleteObject(bitmap);
      if (frameHeight > 0) {
        EXPECT_EQ(b.bmWidth, 32) << "bitmap " << id;
        // Frames are stacked downwards, so frame 10 of height 32 needs a bitmap at least 11 * 32 =
        // 352 high.
        EXPECT_GE(b.bmHeight, (frame + 1) * frameHeight) << "bitmap " << id << " frame " << frame;
      }
    }
  };
  auto picture = [&](const LISTPICTURE& p) {
    check(p.image, p.mask, p.frame, 32);
    // The overlay is a single picture, so frame 0 is enough, and check passes over it when its
    // image is 0.
    check(p.overlayImage, p.overlayMask, 0, 32);
  };
  for (int v : {1, 2, 3, 4, 5, 7, 8, 9}) {
    for (bool landscape : {false, true}) {
      for (bool refused : {false, true}) picture(NupPicture(v, landscape, refused));
    }
  }
  for (int v = 0; v <= 5; ++v) {
    picture(CombinationPicture(v, false));
    picture(CombinationPicture(v, true));
  }
  for (int v : {1, 2, 3}) {
    for (bool landscape : {false, true}) {
      for (bool available : {false, true}) picture(DuplexPicture(v, landscape, available));
    }
  }
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 17}) {
    // The third argument selects the strip, so tying it to the orientation reaches both strips;
    // refused is true to bring in the overlay too.
    for (bool portrait : {false, true}) picture(BindingEdgePicture(code, portrait, portrait, true));
  }
  // Twelve frames, because the highest page order frame is 10 + 1 = 11.
  for (int frame = 0; frame < 12; ++frame) check(5191, 5190, frame, 32);
  for (int frame = 0; frame < 4; ++frame) check(1008, 1007, frame, 32);
  for (int v = 0; v <= 15; ++v) check(FoldPicture(v).image, FoldPicture(v).mask, 0, 32);
  // A frame height of 0 asks only that the bitmaps exist, with no demand on their width or height.
  for (int position : {0, 1, 2}) check(PrintPositionPicture(position).image, PrintPositionPicture(position).mask, 0, 0);
  check(471, 472, 0, 0);
  for (int mode : {0, 1}) {
    for (bool portrait : {false, true}) {
      for (int code : {0, 1, 2, 3, 5, 6, 7, 16, 17}) {
        const LISTPICTURE p = BindingModePicture(mode, portrait, code);
        check(p.image, p.mask, 0, 0);
      }
    }
  }
  // Comes after the last check, since each one loads from this module.
  FreeLibrary(images);
}

}  // namespace
