// The PostScript lines of page placement.
#include <algorithm>

#include "cps/umode/data/render_device.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/placement/decimal_text.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/placement/paper_geometry.h"

namespace {

constexpr int kBookletDuplex = 3;

// The device's printable area for the document's orientation, from what the
// host reported at enable.
struct PrintableArea {
  int width, height, full_height;
};

// The offset is taken off twice, once for each edge, and landscape swaps the axes. With 5100 by
// 6600 units and offsets of 100 and 150, portrait gives 4900 by 6300 with full height 6600;
// landscape gives 6300 by 4900 with full height 5100.
PrintableArea DevicePrintableArea(const render::RenderJob& job, const RENDER_PDEV& pdev) {
  const bool landscape = job.publicDm() != nullptr && job.publicDm()->dmOrientation == DMORIENT_LANDSCAPE;
  if (landscape) return {pdev.cyPhys - 2 * pdev.yPhysOffset, pdev.cxPhys - 2 * pdev.xPhysOffset, pdev.cxPhys};
  return {pdev.cxPhys - 2 * pdev.xPhysOffset, pdev.cyPhys - 2 * pdev.yPhysOffset, pdev.cyPhys};
}

// Both resolutions are divisors in the PostScript lines of the fit to paper.
bool ResolutionsValid(const OEMDEV& oem) { return oem.nResoH > 0 && oem.nResoV > 0; }

// The page already prints at its own size on its own paper.
bool PrintsAsIs(const OEMDEV& oem) { return IsOutputSizeOriginal(RenderDevDesc(), oem) && oem.bScaleAuto != 0; }

// Manual zoom with a zoom the lines can divide by.
bool HasManualZoom(const OEMDEV& oem) { return oem.bScaleAuto == 0 && oem.nScale > 0; }

// Width and height the clips of manual zoom are cut to, and whether they are
// N-up cell sizes that the procedure set's divisor scales.
struct ClipArea {
  int width, height;
  bool nup;
};

ClipArea ManualZoomClipArea(const render::RenderJob& job, const OEMDEV& oem, const RENDER_PDEV& pdev) {
  // N-up in binding mode 1 clips to the physical size less one offset; other jobs clip to the
  // paper less its margins, left and right from the width, top and bottom from the height.
  if (IsNupJob(pdev) && oem.nBindingMode == 1)
    return {pdev.cxPhys - pdev.xPhysOffset, pdev.cyPhys - pdev.yPhysOffset, true};
  int width = 0;
  int height = 0;
  int margins[4];
  GetPaperAreaInDeviceUnits(job, &width, &height, margins);
  return {width - margins[0] - margins[2], height - margins[1] - margins[3], false};
}

void WriteRealRectClip(const render::RenderJob& job, IPrintOemDriverPS* driver, const ClipArea& area, int zoom) {
  // The zoom is in hundredths: 150 is written as 1.50 and 105 as 1.05, the two-digit form keeping
  // the inner zero. Dividing by it turns a width of 3000 at 1.50 into 2000, which covers 3000
  // again once the zoom scale applies.
  const int whole = zoom / 100;
  const int part = zoom % 100;
  if (area.nup)
    SpoolFormat(job, driver, "0 0 %d divrate mul %d.%02d div %d divrate mul %d.%02d div realrectclip\n", area.width,
                whole, part, area.height, whole, part);
  else
    SpoolFormat(job, driver, "0 0 %d %d.%02d div %d %d.%02d div realrectclip\n", area.width, whole, part, area.height,
                whole, part);
}

}  // namespace

// The writer that defines `rate` and the writers that divide by it all ask this one test, so they
// agree for any given job. Loosening the condition in just one of them would leave PostScript
// using an undefined name.
bool IsRateDefined(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr || PrintsAsIs(*oem) || !ResolutionsValid(*oem)) return false;
  const PrintableArea area = DevicePrintableArea(job, *pdev);
  OutputPaper paper;
  // Width and height must be positive because rateX and rateY divide by them.
  return area.width > 0 && area.height > 0 && GetOutputPaper(job.desc, *oem, &paper);
}

bool PlacementWritesOnPages(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return false;
  // The flags are tested without working out the shifts, so true means only that a line is
  // possible: image and binding shifts that cancel out still write nothing.
  return oem->bRotate180 != 0 || oem->bImgShift != 0 || oem->bBinding != 0 || HasManualZoom(*oem) || IsRateDefined(job);
}

void WritePageRotation(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return;
  if (!IsNupJob(*pdev)) {
    // Rotation turns the page about the origin, so the origin is first moved to the opposite
    // corner by the page size; without that the turned page would fall off the sheet.
    if (oem->bRotate180 != 0)
      SpoolFormat(job, driver, "currentpagedevice /PageSize get aload pop translate %d rotate\n", 180);
    return;
  }
  // Two and six pages a sheet of portrait pages lie across the sheet the
  // other way round; a turn the user asked for cancels that.
  const bool turned = IsNupAcrossKind(pdev->nNupKind) && pdev->nOrientation == 1;
  // Exactly one of the two turns must be asked for; two half turns cancel out and need no line.
  // The PostScript itself tests for `definenup`, so the turn is made only where that name is
  // defined.
  if (turned != (oem->bRotate180 != 0))
    SpoolFormat(job, driver,
                "/definenup where {pop currentpagedevice /PageSize get aload pop translate %d rotate} if\n", 180);
}

// Writes the scale that fits the document's printable area into the paper's, preceded by the
// translations that place it. The order matters: `rate` is defined first because the translations
// use it, and the scale comes last so that the translations are measured in unscaled points.
void WriteFitToPaperScale(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  if (!IsRateDefined(job)) return;
  const OEMDEV& oem = *job.oem;
  const RENDER_PDEV& pdev = *job.pdev;
  const DEVDESC& desc = job.desc;
  const PrintableArea device = DevicePrintableArea(job, pdev);
  OutputPaper paper;
  GetOutputPaper(desc, oem, &paper);
  const PointMargins m = PaperMarginsPoints(desc, paper.info);
  int paper_width = 0;
  int paper_length = 0;
  PaperSizePoints(desc, paper, &paper_width, &paper_length);
  const bool booklet = oem.nDuplex == kBookletDuplex;
  // Printable width and length of the output paper in points, each one point smaller for a
  // booklet.
  const int a = paper_width - m.left - m.right - (booklet ? 1 : 0);
  const int b = paper_length - m.top - m.bottom - (booklet ? 1 : 0);

  // The paper's width is converted to device units and divided by the document's: 576 points at
  // 600 dpi are 4800 units, and against 6000 units the rate is 0.8.
  SpoolFormat(job, driver, "/rateX %d %d mul 72 div round %d div def\n", a, oem.nResoH, device.width);
  SpoolFormat(job, driver, "/rateY %d %d mul 72 div round %d div def\n", b, oem.nResoV, device.height);
  // The smaller rate is taken so that both directions fit. The braces make `rate` a procedure that
  // reads rateX and rateY at each use, so these two must stay defined for the later lines.
  SpoolText(job, driver, "/rate {rateX rateY lt {rateX} {rateY} ifelse} def\n");
  if (booklet) {
    // Each axis is moved in two steps, first by the margin difference and then by half the space
    // the scaled area leaves over. With margins of 12 and a rate of 0.8 the first step is 12 - 9.6
    // = 2.4 points. In the second, 6000 units at 600 dpi are 720 points, scaled to 576, so a paper
    // width of 576 leaves nothing to centre.
    SpoolFormat(job, driver, "%d %d rate mul sub 0 translate\n", m.left, m.right);
    SpoolFormat(job, driver, "%d %d 72 mul %d div round rate mul sub 2 div 0 translate\n", a, device.width, oem.nResoH);
    SpoolFormat(job, driver, "0 %d %d rate mul sub translate\n", m.top, m.bottom);
    SpoolFormat(job, driver, "0 %d %d 72 mul %d div round rate mul sub 2 div translate\n", b, device.height,
                oem.nResoV);
  } else {
    SpoolFormat(job, driver, "%d %d rate mul sub 0 translate\n", m.left, m.right);
    // Landscape needs only the margin difference. Portrait takes the paper length less the top
    // margin, minus the scaled full height less the bottom margin: length 842, full height 842,
    // margins of 12 and a rate of 0.5 give 830 - 415 = 415 points.
    if (job.publicDm() != nullptr && job.publicDm()->dmOrientation == DMORIENT_LANDSCAPE)
      SpoolFormat(job, driver, "0 %d %d rate mul sub translate\n", m.top, m.bottom);
    else
      // The vertical placement keeps the top margin at the top of the paper:
      // it is measured with the top and bottom margins.
      SpoolFormat(job, driver, "0 %d %d sub %d 72 mul %d div round %d sub rate mul sub translate\n", paper_length,
                  m.top, device.full_height, oem.nResoV, m.bottom);
  }
  // One factor for both axes keeps the page's proportions.
  SpoolText(job, driver, "rate rate scale\n");
}

void WriteImageAndBindingShift(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return;
  int x = 0;
  int y = 0;
  int bx = 0;
  int by = 0;
  if (oem->bImgShift != 0) GetImageShiftOffset(&x, &y, *oem, *pdev);
  if (oem->bBinding != 0) GetBindingShift(job, &bx, &by, *oem, *pdev);
  // The sums are tested, not the parts, so an image shift and a binding shift that cancel each
  // other write no line.
  if (x + bx == 0 && y + by == 0) return;
  // The fit to paper has already scaled the coordinates by `rate`, so the shift is divided by it
  // to keep its size on paper: 30 at a rate of 0.5 is written as a move of 60.
  if (IsRateDefined(job))
    SpoolFormat(job, driver, "%d rate div %d rate div translate\n", bx + x, by + y);
  else
    SpoolFormat(job, driver, "%d %d translate\n", bx + x, by + y);
}

// Page content can set or reset the clip at any time, so each clip operator is replaced by a
// procedure that does the real work and then cuts the result to the zoomed rectangle.
void WriteClipProcedures(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr || !HasManualZoom(*oem)) return;
  const ClipArea area = ManualZoomClipArea(job, *oem, *pdev);
  static constexpr const char* kOperators[][2] = {
      {"clippath", "realclippath"}, {"initclip", "realinitclip"}, {"clip", "realclip"}, {"eoclip", "realeoclip"}};
  for (const auto& op : kOperators) {
    // The definitions go into userdict, and its `begin` is matched by the `end` that closes each
    // procedure's text. The `real` names are only used here, so they must be defined before the
    // procedures run.
    SpoolFormat(job, driver, "userdict begin /%s {\n%s\n", op[0], op[1]);
    WriteRealRectClip(job, driver, area, oem->nScale);
    SpoolText(job, driver, "}bind def end\n");
  }
}

void WriteBindingReductionScale(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr || oem->bBinding == 0 || oem->nBindingMode != 1) return;
  char ratio[32];
  // A ratio of 950000 is written as 0.950000 and 1000000 as 1.0.
  FormatMillionths(GetBindingReductionRatio(job), "0", ratio);
  SpoolFormat(job, driver, "%s %s scale\n", ratio, ratio);
}

void WriteZoomScale(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  // Every factor below divides by `rate`, so nothing is written when the fit to paper has not
  // defined it.
  if (oem == nullptr || pdev == nullptr || !HasManualZoom(*oem) || !IsRateDefined(job)) return;
  const int whole = oem->nScale / 100;
  const int part = oem->nScale % 100;
  // Dividing by `rate` cancels the fit's own scale and leaves just the zoom: 1.50 at a rate of
  // 0.75 writes a scale of 2, and 0.75 times 2 is 1.50.
  SpoolFormat(job, driver, "%d.%02d rate div %d.%02d rate div scale\n", whole, part, whole, part);
  // The clip must follow the scale, because its width and height are already divided by the zoom.
  WriteRealRectClip(job, driver, ManualZoomClipArea(job, *oem, *pdev), oem->nScale);
}
