#include "dproc/uni/pages/paper/basic_pictures.h"

#include "common/features/option_item.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"
#include "dproc/uni/constraints/constraint_marks.h"

namespace {

// Job-retention images by option value: printed at once (0 and any other),
// stored (1), held (2), secured (3), proof copy first (4). The model's own
// list stores in a user box (7) and holds at the device (9): they show the
// pictures of storing and holding.
struct RETENTIONPICTURE {
  int32_t value;
  MASKEDPAIR picture;
};
constexpr RETENTIONPICTURE kRetentionPictures[] = {{1, {771, 772}}, {2, {773, 774}}, {3, {769, 770}},
                                                   {4, {777, 778}}, {7, {771, 772}}, {9, {773, 774}}};
constexpr MASKEDPAIR kPrintedAtOnce{767, 768};

// The icon centred across the top of the item, on the page's background so
// that a picture drawn before leaves nothing behind.
void DrawIcon(const DRAWITEMSTRUCT* item, MASKEDPAIR picture) {
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const SIZE size = ImageBitmapSize(picture.image);
  if (size.cx <= 0 || size.cy <= 0) return;
  const RECT& r = item->rcItem;
  const LONG left = r.left + ((r.right - r.left) - size.cx) / 2;
  const RECT at{left, r.top, left + size.cx, r.top + size.cy};
  DrawMaskedBitmap(item->hDC, at, picture.image, picture.mask);
}

}  // namespace

MASKEDPAIR BasicIconPicture(int controlId, const OEMDEV& oem) {
  switch (controlId) {
    case IDC_BASIC_ORIENTATION_ICON:
      return oem.nOrientation == 1 ? MASKEDPAIR{192, 193} : MASKEDPAIR{408, 409};
    case IDC_BASIC_OUT_SIZE_ICON:
      return {431, 432};
    case IDC_BASIC_COLLATE_ICON:
      return oem.bCollate != 0 ? MASKEDPAIR{194, 195} : MASKEDPAIR{196, 197};
    case IDC_BASIC_JOB_OFFSET_ICON:
      return oem.bJobOffset != 0 ? MASKEDPAIR{6073, 6074} : MASKEDPAIR{6075, 6076};
    case IDC_BASIC_MEDIA_INFO_ICON:
      return {198, 199};
    default:
      return {0, 0};
  }
}

MASKEDPAIR JobRetentionPicture(int32_t value) {
  for (const RETENTIONPICTURE& row : kRetentionPictures) {
    if (row.value == value) return row.picture;
  }
  return kPrintedAtOnce;
}

bool DrawBasicPageItem(const DRAWITEMSTRUCT* item, const OEMDEV* oem, const SESSIONWORK* work) {
  if (item == nullptr) return false;
  if (item->CtlID == IDC_BASIC_JOB_RETENTION) {
    const auto* row = reinterpret_cast<const OPTIONITEM*>(item->itemData);
    const bool hasRow = item->itemID != static_cast<UINT>(-1) && row != nullptr &&
                        item->itemData != static_cast<ULONG_PTR>(CB_ERR);
    const MASKEDPAIR picture = JobRetentionPicture(hasRow ? row->value : 0);
    const MASKEDPAIR overlay = hasRow && SheetRowConstrained(work, row) != 0 ? kUnavailableOverlay : MASKEDPAIR{0, 0};
    return DrawPictureComboItem(item, picture.image, picture.mask, 0, overlay.image, overlay.mask) != FALSE;
  }
  if (oem == nullptr) return false;
  const MASKEDPAIR picture = BasicIconPicture(static_cast<int>(item->CtlID), *oem);
  if (picture.image == 0) return false;
  DrawIcon(item, picture);
  return true;
}
