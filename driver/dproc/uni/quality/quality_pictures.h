// The quality view's sample picture: a pair of device-independent bitmaps
// chosen by the colour matching setting, drawn with their own palettes.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/sheet/controls/resource_dib.h"

// Index 0-9 of the picture table for nColorMatch.
int QualityPictureIndex(int colorMatch);

struct QUALITYPAIR {
  int image;
  int mask;
};
QUALITYPAIR QualityPicture(const OEMDEV& oem);

// The colour picture the two-colour mark is placed against: the mapping
// above, except that nColorMatch 1 takes index 7.
QUALITYPAIR TwoColorReferencePicture(int colorMatch);

// Where the two-colour mark goes in the quality view for a mark of height h
// and a reference picture of height refHeight.
POINT QualityTwoColorMarkOrigin(const RECT& item, int colorMatch, int refHeight);
