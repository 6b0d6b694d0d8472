// The image shift, the binding shift and the binding reduction, and the
// paper area they are measured against.
#include <algorithm>
#include <cstring>

#include "cps/umode/data/render_device.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/placement/paper_geometry.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/settings/sheet_rules.h"

namespace {

constexpr int kFormBit = 0x1000;
// Six rows of five 32-bit integers fill 6 x 5 x 4 = 120 bytes, the array size FindResolutionRow
// takes.
constexpr int kGroupDRows = 6;

enum class BindingGroup { kLeft, kRight, kTop, kBottom, kNone };

BindingGroup GroupOf(int position) {
  switch (position) {
    case 0:
    case 4:
    case 15:
      return BindingGroup::kLeft;
    case 1:
    case 5:
    case 16:
      return BindingGroup::kRight;
    case 2:
    case 6:
    case 17:
      return BindingGroup::kTop;
    case 3:
    case 7:
      return BindingGroup::kBottom;
    default:
      return BindingGroup::kNone;
  }
}

BindingGroup BindingGroupOf(const DEVDESC& desc, const OEMDEV& oem) {
  return GroupOf(GetBindingEdge(desc, oem.nOrientation, oem));
}

bool IsFrontSide(const RENDER_PDEV& pdev) { return pdev.bFrontSide != 0; }

// The binding margin of the current side, in millimetres.
int BindingMargin(const OEMDEV& oem, const RENDER_PDEV& pdev) {
  return IsFrontSide(pdev) ? oem.nBindingUp : oem.nBindingDown;
}

// Resolutions across and down the effective orientation's page.
void PlacementResolutions(const OEMDEV& oem, const RENDER_PDEV& pdev, int* x_res, int* y_res) {
  const bool portrait = PlacementOrientation(oem, pdev) == 1;
  *x_res = portrait ? oem.nResoH : oem.nResoV;
  *y_res = portrait ? oem.nResoV : oem.nResoH;
}

// The binding margin of the current side in device units across and down.
void BindingMarginUnits(const OEMDEV& oem, const RENDER_PDEV& pdev, int* dx, int* dy) {
  int x_res = 0;
  int y_res = 0;
  PlacementResolutions(oem, pdev, &x_res, &y_res);
  // Ten times the millimetres gives tenths, of which 254 make an inch. A 10 mm margin at 600 dpi
  // becomes MulDiv(100, 600, 254) = 236 units, rounded to the nearest.
  const int margin = BindingMargin(oem, pdev) * 10;
  *dx = MulDiv(margin, x_res, 254);
  *dy = MulDiv(margin, y_res, 254);
}

// One row {resolution, left, top, right, bottom} of a per-resolution table.
bool FindResolutionRow(const uint8_t (&table)[120], int resolution, int margins[4]) {
  for (int row = 0; row < kGroupDRows; ++row) {
    int32_t entry[5];
    // The table is plain bytes with no promised alignment, so a row is copied out before it is
    // read as integers.
    memcpy(entry, table + row * sizeof entry, sizeof entry);
    if (entry[0] == resolution) {
      for (int i = 0; i < 4; ++i) margins[i] = entry[1 + i];
      return true;
    }
  }
  // Without a matching row margins stays as it was, so values the caller put there earlier still
  // stand.
  return false;
}

// The reduced binding: the picture shrinks by the ratio and is centred in
// what stays, then moves off the binding edge.
void GetBindingShiftReduced(const render::RenderJob& job, int* x, int* y, const OEMDEV& oem, const RENDER_PDEV& pdev) {
  const DEVDESC& desc = job.desc;
  // The division drops the fraction, so the picture is placed by whole percents: a ratio of 967320
  // counts as 96.
  const int percent = GetBindingReductionRatio(job) / 10000;
  int width = 0;
  int height = 0;
  GetPrintableSizePoints(job, &width, &height);
  int x_res = 0;
  int y_res = 0;
  PlacementResolutions(oem, pdev, &x_res, &y_res);
  const int w = MulDiv(width, x_res, 72);
  const int h = MulDiv(height, y_res, 72);
  // Half of the freed space goes on each side: with w = 4960 at 96 percent, 4761 units stay and cx
  // is 99.
  int cx = (w - w * percent / 100) / 2;
  int cy = (h - h * percent / 100) / 2;
  if (GetEffectiveOrientation(desc, oem.nOrientation, oem) != PlacementOrientation(oem, pdev)) std::swap(cx, cy);
  int dx = 0;
  int dy = 0;
  BindingMarginUnits(oem, pdev, &dx, &dy);
  const bool front = IsFrontSide(pdev);
  // Along the binding axis one side of the sheet gets the margin and the other gets zero: left and
  // top edges move the front, right and bottom edges the back. The other axis is only centred.
  switch (BindingGroupOf(desc, oem)) {
    case BindingGroup::kLeft:
      *x = front ? dx : 0, *y = cy;
      break;
    case BindingGroup::kRight:
      *x = front ? 0 : dx, *y = cy;
      break;
    case BindingGroup::kTop:
      *x = cx, *y = front ? dy : 0;
      break;
    case BindingGroup::kBottom:
      *x = cx, *y = front ? 0 : dy;
      break;
    case BindingGroup::kNone:
      *x = 0, *y = 0;
      break;
  }
}

}  // namespace

// With the feature off, x and y are not written, so the caller must set them beforehand. The
// settings count tenths of a millimetre, and a positive Y setting gives a negative offset.
void GetImageShiftOffset(int* x, int* y, const OEMDEV& oem, const RENDER_PDEV& pdev) {
  if (GetDevDescFlag(kFlagImageShiftPrint) == 0) return;
  const bool front = IsFrontSide(pdev);
  *x = MulDiv(front ? oem.nFrontImgShiftX : oem.nBackImgShiftX, oem.nResoH, 254);
  *y = -MulDiv(front ? oem.nFrontImgShiftY : oem.nBackImgShiftY, oem.nResoV, 254);
}

void GetPrintableSizePoints(const render::RenderJob& job, int* width, int* height) {
  *width = *height = 0;
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  const DEVDESC& desc = job.desc;
  OutputPaper paper;
  if (oem == nullptr || pdev == nullptr || !GetOutputPaper(desc, *oem, &paper)) return;
  int w = 0;
  int l = 0;
  PaperSizePoints(desc, paper, &w, &l);
  const PointMargins m = DeviceDefaultMargins(desc);
  *width = w - m.left - m.right;
  *height = l - m.top - m.bottom;
  if (PlacementOrientation(*oem, *pdev) == 2) std::swap(*width, *height);
}

// The result is a share of kRatioOne. A 10 mm margin on the left edge is 28 points; on a printable
// width of 560 points that leaves 532 / 560, or 95 percent, while the height alone would need no
// reduction. The smaller ratio is used for both directions, so the picture fits and keeps its
// proportions.
int32_t GetBindingReductionRatio(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr || oem->bBinding == 0 || oem->nBindingMode != 1) return kRatioOne;
  const int d = MulDiv(BindingMargin(*oem, *pdev) * 10, 72, 254);
  int x = 0;
  int y = 0;
  switch (BindingGroupOf(job.desc, *oem)) {
    case BindingGroup::kLeft:
    case BindingGroup::kRight:
      x = d;
      break;
    case BindingGroup::kTop:
    case BindingGroup::kBottom:
      y = d;
      break;
    case BindingGroup::kNone:
      break;
  }
  // These N-up kinds lay the pages a quarter turned on the sheet, so the margin comes off the
  // other dimension.
  if (pdev->nNupKind == 1 || pdev->nNupKind == 3) std::swap(x, y);
  int w = 0;
  int h = 0;
  GetPrintableSizePoints(job, &w, &h);
  // Without a printable area there is nothing to reduce (and nothing to
  // divide by).
  if (w <= 0 || h <= 0) return kRatioOne;
  const int64_t rx = (w / 2 + static_cast<int64_t>(w - x) * kRatioOne) / w;
  const int64_t ry = (h / 2 + static_cast<int64_t>(h - y) * kRatioOne) / h;
  return static_cast<int32_t>(rx < ry ? rx : ry);
}

void GetBindingShift(const render::RenderJob& job, int* x, int* y, const OEMDEV& oem, const RENDER_PDEV& pdev) {
  if (oem.nBindingMode == 1) {
    GetBindingShiftReduced(job, x, y, oem, pdev);
    return;
  }
  int dx = 0;
  int dy = 0;
  BindingMarginUnits(oem, pdev, &dx, &dy);
  // The binding edge changes hands when the sheet is turned over, so the back moves the opposite
  // way: a left margin of 236 units gives x = 236 on the front and -236 on the back.
  const int side = IsFrontSide(pdev) ? 1 : -1;
  switch (BindingGroupOf(job.desc, oem)) {
    case BindingGroup::kLeft:
      *x = side * dx, *y = 0;
      break;
    case BindingGroup::kRight:
      *x = -side * dx, *y = 0;
      break;
    case BindingGroup::kTop:
      *x = 0, *y = side * dy;
      break;
    case BindingGroup::kBottom:
      *x = 0, *y = -side * dy;
      break;
    case BindingGroup::kNone:
      break;
  }
}

void GetPaperAreaInDeviceUnits(const render::RenderJob& job, int* width, int* height, int margins[4]) {
  *width = *height = 0;
  for (int i = 0; i < 4; ++i) margins[i] = 0;
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  const DEVDESC& desc = job.desc;
  if (oem == nullptr || pdev == nullptr) return;
  // The user paper's row comes first as a fallback. It is kept when the paper cannot be found, has
  // neither flag set, or has a group D table without this resolution.
  FindResolutionRow(desc.UserPaperGroupD, oem->nResoH, margins);
  OutputPaper paper;
  if (!GetOutputPaper(desc, *oem, &paper)) return;
  if (paper.info.groupDFlag != 0) {
    FindResolutionRow(paper.info.groupD, oem->nResoH, margins);
  } else if (paper.info.marginsFlag != 0) {
    // Tenths of a millimetre go through thousandths of an inch, in integers at each step: 42
    // becomes 165, which at 600 dpi gives 99 units.
    for (int i = 0; i < 4; ++i) margins[i] = (paper.info.margins[i] * 1000 + 127) / 254 * oem->nResoH / 1000;
  }
  int w = paper.info.width;
  int l = paper.info.length;
  // For output ids 356 to 358 the input paper's id is tested instead. An id with the form bit
  // takes its size from the public DEVMODE when there is one.
  const int output_id = oem->nOutPaperSize >= 356 && oem->nOutPaperSize <= 358 ? oem->nPaperSize : oem->nOutPaperSize;
  if ((output_id & kFormBit) != 0 && job.publicDm() != nullptr) {
    w = job.publicDm()->dmPaperWidth;
    l = job.publicDm()->dmPaperLength;
  } else if (paper.id == kPaperUserSize) {
    HoldToCustomRange(desc, &w, &l);
  }
  *width = (w * oem->nResoH + 127) / 254;
  *height = (l * oem->nResoV + 127) / 254;
  if (PlacementOrientation(*oem, *pdev) == 2) std::swap(*width, *height);
}
