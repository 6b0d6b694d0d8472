// Which setting group of the record the colour-adjust view's pages edit: all
// objects together, or the text or photo object of per-object setting. The
// graphics object (and any other value) has no such group; the pages then
// show and store nothing of it.
#pragma once

#include "common/oemdev/oemdev.h"

inline constexpr int kColAdjTextObject = 0;
inline constexpr int kColAdjPhotoObject = 1;
inline constexpr int kColAdjGraphicsObject = 2;

// The group of `object` under `settings` (0 all objects, 1 per object); null
// for the graphics object or another value.
COLORMATCH* ColAdjMatchOf(OEMDEV& oem, int settings, int object);
COLORBALANCE* ColAdjBalanceOf(OEMDEV& oem, int settings, int object);
COLOROTHERS* ColAdjOthersOf(OEMDEV& oem, int settings, int object);

// The group the record's own choice names.
inline COLORMATCH* ActiveColAdjMatch(OEMDEV& oem) {
  return ColAdjMatchOf(oem, oem.ColorAdjustMFP.nMatchSettings, oem.ColorAdjustMFP.nMatchType);
}
inline COLORBALANCE* ActiveColAdjBalance(OEMDEV& oem) {
  return ColAdjBalanceOf(oem, oem.ColorAdjustMFP.nMatchSettings, oem.ColorAdjustMFP.nMatchType);
}
inline COLOROTHERS* ActiveColAdjOthers(OEMDEV& oem) {
  return ColAdjOthersOf(oem, oem.ColorAdjustMFP.nMatchSettings, oem.ColorAdjustMFP.nMatchType);
}
