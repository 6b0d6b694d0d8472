/*
 * Fits the binding position to the side of the page picture. Orientation or a square paper makes
 * the picture portrait, some N-up kinds flip it, and a table for the resulting side maps the
 * stored position.
 */
#include "cpsui/normal/devmode/cui_devmode.h"

#include "common/oemdev/record_facts.h"

namespace {

bool IsPortraitPicture(const OEMDEV& d) {
  if (d.nOrientation == DMORIENT_PORTRAIT) return true;
  if (d.nPaperSize == DMPAPER_USER && d.sizInUserDefPaperMM.cx == d.sizInUserDefPaperMM.cy) return true;
  return d.sizPaper.cx == d.sizPaper.cy;
}

}  // namespace

BOOL CUI_AdjustBindingPosition(OEMDEV* oem) {
  int kind = NupValue(*oem);
  bool portrait = IsPortraitPicture(*oem);
  if (kind == 1 || kind == 3) {
    portrait = !portrait;  // two and six pages per sheet turn the picture
  } else if (kind != 0 && kind != 2 && kind != 4 && kind != 5) {
    return FALSE;
  }
  uint8_t before = oem->nBinding;
  uint8_t b = before;
  if (portrait) {
    // Positions 2 to 5 move to this side's own: 2 becomes 0, 5 becomes 7.
    static constexpr uint8_t kPortrait[8] = {0, 1, 0, 1, 6, 7, 6, 7};
    b = b >= 8 ? 0 : kPortrait[b];
  } else {
    static constexpr uint8_t kLandscape[8] = {2, 3, 2, 3, 4, 5, 4, 5};
    b = b >= 8 ? 2 : kLandscape[b];
  }
  oem->nBinding = b;
  return b != before;
}
