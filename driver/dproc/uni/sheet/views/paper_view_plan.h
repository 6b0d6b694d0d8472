// The geometry of the paper view: which bitmaps of the image library make up
// the picture of the printed sheet, in which order and where, as a pure
// function of the settings record and the view facts.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/record_facts.h"
#include "dproc/uni/sheet/views/view_blit.h"
#include "dproc/uni/sheet/views/view_facts.h"

inline constexpr int kViewBackground = 204;
inline constexpr int kCaptionBand = 27;  // pixels at the top of the inner area kept for the caption

// The paper bitmap and the sheet orientation the paper step chose.
struct PAPERCHOICE {
  int image;  // 0: no paper bitmap
  int mask;
  RECT insets;  // left, top, right, bottom of the page area inside the bitmap
  int landscape;  // L: 1 when the sheet is drawn landscape
};

struct PAPERVIEWPLAN {
  RECT inner;  // A: the item rectangle less 2 pixels each side
  RECT paper;  // P
  RECT page;   // G
  RECT cells;  // K: the N-up frame's rectangle
  int landscape;
  BlitList blits;  // every layer up to the caption, in drawing order
};

// N-up value of the view: nNup while bNup is on, else 0; poster values count 0.
int ViewNup(const OEMDEV& oem);
bool IsViewBooklet(const OEMDEV& oem);
bool IsViewDriverBooklet(const VIEWFACTS& facts, const OEMDEV& oem);
// 0 when bLayout is off; else 1 for mode 1, 2 for 2 and 4, 3 for 3 and 5, 0 otherwise.
int GetCombinationClass(const OEMDEV& oem);
// bLayout on and the mode fits the sheet orientation L.
bool CombinationApplies(const OEMDEV& oem, int landscape);
bool IsColourPicture(const OEMDEV& oem);

// The pair (image, mask) of the two-colour mark for nSelectTwoColors; {0, 0} for other values.
POINT TwoColorMarkPair(int selection);

PAPERCHOICE ChoosePaper(const VIEWFACTS& facts, const OEMDEV& oem);
// The content picture's id for the sheet orientation.
int ContentPictureId(const VIEWFACTS& facts, const OEMDEV& oem, int landscape);

// The whole picture for an item rectangle whose left and top are 0.
// `captionHeight`: the pixels the caption's lines take below the inner
// area's top; the sheet is centred below kCaptionBand but never starts
// within the caption, whatever the item's height.
PAPERVIEWPLAN PlanPaperView(const VIEWFACTS& facts, const OEMDEV& oem, const RECT& item, const BitmapSizeFn& size,
                            int captionHeight = kCaptionBand);

// Centred in r: left = r.left + width(r)/2 - w/2, top likewise.
POINT CentreIn(const RECT& r, SIZE s);
