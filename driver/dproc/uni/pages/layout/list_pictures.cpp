/*
 * Chooses image, mask, frame and overlay numbers for the drawing code, from plain values and
 * without painting anything or keeping state. Most pictures are strips: the image number picks the
 * strip and the frame a cell in it, while some have an image of their own for each case. The frame
 * arithmetic follows the order of cells in the image resources, so the two have to change
 * together. Values outside the tables get a fallback, not an error.
 */
#include "dproc/uni/pages/layout/list_pictures.h"

#include "common/oemdev/record_facts.h"

namespace {

constexpr int kNupStrip = 6050, kNupMask = 6051;
constexpr int kRefusedMark = 779, kRefusedMarkMask = 780;
// Picture and mask of a value the tables do not know.
constexpr LISTPICTURE kUnknown = {178, 180, 0, 0, 0};

// One value's pictures for both views. A portraitImage of 0 makes CombinationPicture use the
// landscape pair for portrait too, as for values 2 to 5.
struct COMBINATIONPICTURE {
  int value;
  int image, mask;                  // landscape view
  int portraitImage, portraitMask;  // portrait view (0: as landscape)
};
constexpr COMBINATIONPICTURE kCombination[] = {
    {0, 963, 964, 965, 966}, {1, 967, 968, 973, 974}, {2, 969, 970, 0, 0},
    {3, 971, 972, 0, 0},     {4, 978, 977, 0, 0},     {5, 975, 976, 0, 0},
};

// Binding-edge frames: 0-3 a portrait sheet (left, right, top, bottom),
// 4-7 a landscape sheet (top, bottom, left, right).
struct EDGEFRAME {
  int code;
  int portraitFrame;
  int landscapeFrame;
};
// Codes 0 to 7 name one edge of one sheet, so both columns agree. Codes 15 to 17 depend on the
// view: 15 is the left edge, frame 0 in portrait and 6 in landscape.
constexpr EDGEFRAME kEdgeFrames[] = {
    {0, 0, 0}, {1, 1, 1}, {6, 2, 2}, {7, 3, 3}, {2, 4, 4}, {3, 5, 5},
    {4, 6, 6}, {5, 7, 7}, {15, 0, 6}, {16, 1, 7}, {17, 2, 4},
};

}  // namespace

LISTPICTURE NupPicture(int value, bool landscapePages, bool postersRefused) {
  int frame = 0;
  if (value >= 0 && value <= 5) {
    frame = 2 * value;
  } else if (IsPosterNupValue(value)) {
    // Frames come in pairs, portrait then landscape. Posters start at 16, and their refused
    // versions lie 6 further on: value 8, refused, with landscape pages gives 16 + 2 + 6 + 1 = 25.
    frame = 16 + 2 * (value - 7) + (postersRefused ? 6 : 0);
  } else {
    // An unknown value gets frame 0 whatever the orientation.
    return {kNupStrip, kNupMask, 0, 0, 0};
  }
  return {kNupStrip, kNupMask, frame + (landscapePages ? 1 : 0), 0, 0};
}

LISTPICTURE CombinationPicture(int value, bool portraitView) {
  for (const COMBINATIONPICTURE& c : kCombination) {
    if (c.value != value) continue;
    if (portraitView && c.portraitImage != 0) return {c.portraitImage, c.portraitMask, 0, 0, 0};
    return {c.image, c.mask, 0, 0, 0};
  }
  return kUnknown;
}

bool DuplexPictureLandscape(bool portraitView, bool driverBooklet, int effectiveNup) {
  bool landscape = !portraitView;
  // A booklet sheet carries two pages side by side: it turns, unless the
  // N-up arrangement turned it already.
  if (driverBooklet && !(effectiveNup == 1 || effectiveNup == 3 || effectiveNup >= 6)) landscape = !landscape;
  return landscape;
}

// Values other than 2 and 3, -1 included, show frame 0. Booklet uses frame 2, or 3 when it is not
// available. The mask is the number after the image.
LISTPICTURE DuplexPicture(int value, bool landscapeSheets, bool bookletAvailable) {
  const int image = landscapeSheets ? 449 : 451;
  int frame = 0;
  if (value == 2) frame = 1;
  if (value == 3) frame = bookletAvailable ? 2 : 3;
  return {image, image + 1, frame, 0, 0};
}

// A code without an entry leaves frame 0. Code 16 with a landscape picture gives frame 7. Overlay
// numbers of 0 mean that no refused mark is drawn.
LISTPICTURE BindingEdgePicture(int code, bool portraitPicture, bool simplex, bool refused) {
  int frame = 0;
  for (const EDGEFRAME& e : kEdgeFrames) {
    if (e.code == code) frame = portraitPicture ? e.portraitFrame : e.landscapeFrame;
  }
  const int image = simplex ? 6069 : 6071;
  return {image, image + 1, frame, refused ? kRefusedMark : 0, refused ? kRefusedMarkMask : 0};
}

int PageOrderFrame(int layoutClass, int row, bool portraitPicture, int nup) {
  switch (layoutClass) {
    case -1:
      return -1;
    case 1:
      // Class 1 uses order values 2 and 3, giving frames 0 and 2; the default class uses 0 and 1,
      // giving frames 1 and 3. Values outside those pairs fall to frame 0.
      return row == 3 ? 2 : 0;
    case 2: {
      // Keeps row - 4 inside the four-entry array below.
      if (row < 4 || row > 7) return 0;
      // The pages make a portrait sheet: 4-, 9- and 16-up of portrait
      // pages, 2- and 6-up of landscape ones.
      const bool portraitSheet =
          portraitPicture ? (nup == 2 || nup == 4 || nup == 5) : (nup == 1 || nup == 3);
      constexpr int kPortraitSheet[] = {4, 8, 6, 10};
      // Each order has a pair of frames, portrait sheet first. Row 5 with nup 2 gives 8 for
      // portrait pages and 9 for landscape ones.
      return kPortraitSheet[row - 4] + (portraitSheet ? 0 : 1);
    }
    default:
      return row == 0 ? 1 : row == 1 ? 3 : 0;
  }
}

int BorderKindFrame(bool portraitPicture, int borderKind) {
  // The orientation adds 1 and a kind other than 1 adds 2: landscape with kind 1 is frame 1,
  // portrait with another kind is frame 2.
  return (portraitPicture ? 0 : 1) + (borderKind != 1 ? 2 : 0);
}

LISTPICTURE PrintPositionPicture(int position) {
  switch (position) {
    case 0:
      return {469, 470, 0, 0, 0};
    case 1:
      return {1020, 1021, 0, 0, 0};
    case 2:
      return {1022, 1023, 0, 0, 0};
    default:
      return {0, 0, 0, 0, 0};
  }
}

LISTPICTURE BindingModePicture(int mode, bool portraitView, int code) {
  // Columns: the first two code pairs, the single code, any other code.
  struct ROW {
    int mode;
    bool portrait;
    int first[2];
    int second[2];
    int single;
    int pictures[4][2];
  };
  // One row for each pairing of mode and view. Column 3 catches codes that are not listed, so a
  // new code shows that picture until it gets a column.
  static constexpr ROW kRows[] = {
      {1, true, {1, 16}, {6, 17}, 7, {{1031, 1043}, {1032, 1044}, {1078, 1079}, {1030, 1042}}},
      {0, true, {1, 16}, {6, 17}, 7, {{1025, 1037}, {1026, 1038}, {1074, 1075}, {1024, 1036}}},
      {1, false, {2, 17}, {5, 16}, 3, {{1035, 1047}, {1034, 1046}, {1080, 1081}, {1033, 1045}}},
      {0, false, {2, 17}, {5, 16}, 3, {{1029, 1041}, {1028, 1040}, {1076, 1077}, {1027, 1039}}},
  };
  for (const ROW& r : kRows) {
    // Any mode but 1 counts as 0, so one of the four rows matches. Mode 1 in portrait with code 16
    // takes column 0, 1031 and 1043; mode 0 in landscape with code 3 takes column 2, 1076 and
    // 1077.
    if (r.mode != (mode == 1 ? 1 : 0) || r.portrait != portraitView) continue;
    int column = 3;
    if (code == r.first[0] || code == r.first[1]) {
      column = 0;
    } else if (code == r.second[0] || code == r.second[1]) {
      column = 1;
    } else if (code == r.single) {
      column = 2;
    }
    return {r.pictures[column][0], r.pictures[column][1], 0, 0, 0};
  }
  return {0, 0, 0, 0, 0};
}
