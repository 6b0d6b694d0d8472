/*
 * Turns a settings number and an object number into a pointer into the record itself, so whatever
 * a caller writes through it lands in the record. Settings 0 gives the shared group whatever the
 * object is, and 1 looks the object up. Other values give null, so callers must test the result.
 */
#include "dproc/uni/quality/coladjust/colour_adjust_sets.h"

namespace {

COLORADJUSTOBJECT* ObjectOf(OEMDEV& oem, int object) {
  if (object == kColAdjTextObject) return &oem.ColorAdjustMFP.EachText;
  if (object == kColAdjPhotoObject) return &oem.ColorAdjustMFP.EachPhoto;
  return nullptr;
}

}  // namespace

COLORMATCH* ColAdjMatchOf(OEMDEV& oem, int settings, int object) {
  if (settings == 0) return &oem.ColorAdjustMFP.MatchAll;
  COLORADJUSTOBJECT* o = settings == 1 ? ObjectOf(oem, object) : nullptr;
  return o != nullptr ? &o->Match : nullptr;
}

COLORBALANCE* ColAdjBalanceOf(OEMDEV& oem, int settings, int object) {
  if (settings == 0) return &oem.ColorAdjustMFP.BalanceAll;
  COLORADJUSTOBJECT* o = settings == 1 ? ObjectOf(oem, object) : nullptr;
  return o != nullptr ? &o->Balance : nullptr;
}

COLOROTHERS* ColAdjOthersOf(OEMDEV& oem, int settings, int object) {
  if (settings == 0) return &oem.ColorAdjustMFP.OthersAll;
  COLORADJUSTOBJECT* o = settings == 1 ? ObjectOf(oem, object) : nullptr;
  return o != nullptr ? &o->Others : nullptr;
}
