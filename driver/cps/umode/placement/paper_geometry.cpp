/*
 * Derives the output paper's size, margins and orientation in whole numbers for the placement
 * writers. The paper row is resolved first, and its record then feeds the size and margin
 * functions. Stored lengths are in 0.1 mm and results in points.
 */
#include "cps/umode/placement/paper_geometry.h"

#include <algorithm>

#include "cps/umode/queries/nup_kind.h"

namespace {

// A maximum of 0 or less, or a minimum above the maximum, means no limit.
int HoldToRange(int value, int low, int high) {
  if (high <= 0 || low > high) return value;
  return std::clamp(value, low, high);
}

int TenthMmToPointsRounded(int v) { return (v * 72 + 127) / 254; }

}  // namespace

bool GetOutputPaper(const DEVDESC& desc, const OEMDEV& oem, OutputPaper* paper) {
  *paper = OutputPaper{};
  return ResolvePaperRow(desc, oem, nullptr, &paper->id, &paper->info, nullptr) != 0;
}

PointMargins DeviceDefaultMargins(const DEVDESC& desc) {
  return {desc.UserPaperArea[0], desc.UserPaperArea[1], desc.UserPaperArea[2], desc.UserPaperArea[3]};
}

PointMargins PaperMarginsPoints(const DEVDESC& desc, const PAPERINFO& info) {
  // The row's imageable area is already in points and is taken unconverted.
  if (info.areaFlag != 0) return {info.area[0], info.area[1], info.area[2], info.area[3]};
  if (info.marginsFlag == 0) return DeviceDefaultMargins(desc);
  // 0.1 mm to hundredths of an inch, then to points, rounding half up.
  auto points = [](int v) { return ((v * 100 + 127) / 254 * 72 + 50) / 100; };
  // A margin of 42 (4.2 mm) becomes 17 hundredths of an inch, then 12 points.
  return {points(info.margins[0]), points(info.margins[1]), points(info.margins[2]), points(info.margins[3])};
}

void HoldToCustomRange(const DEVDESC& desc, int* width, int* length) {
  *width = HoldToRange(*width, desc.UserPaperWidthMin, desc.UserPaperWidthMax);
  *length = HoldToRange(*length, desc.UserPaperLengthMin, desc.UserPaperLengthMax);
}

void PaperSizePoints(const DEVDESC& desc, const OutputPaper& paper, int* width, int* length) {
  // The custom size is rounded and a listed size cut off: 2970 gives 842 points here but 841
  // below.
  if (paper.id == kPaperUserSize) {
    int w = paper.info.width;
    int l = paper.info.length;
    HoldToCustomRange(desc, &w, &l);
    *width = TenthMmToPointsRounded(w);
    *length = TenthMmToPointsRounded(l);
    return;
  }
  *width = paper.info.width * 72 / 254;
  *length = paper.info.length * 72 / 254;
}

int PlacementOrientation(const OEMDEV& oem, const RENDER_PDEV& pdev) {
  return IsNupJob(pdev) ? pdev.nOrientation : oem.nOrientation;
}
