// The lines before the watermark's paths: back to the watermark's own
// coordinates, the N-up cell shift, the zoom, and the fill pattern.
#include "common/oemdev/record_facts.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/placement/page_placement.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/watermark/watermark_draw.h"

namespace {

constexpr int kGreyMode = 1;

// The pattern procedure: colour, background flag, the pattern bits and the
// pattern cell, made into a pattern and set.
constexpr const char* kPatternProcedure[] = {
    "/SetPt{/ph ~ d/pw ~ d/ps ~ d/bBkGrnd ~ d/blue ~ d/green ~ d/red ~ d/paintproc{\r\n",
    "red green blue setrgbcolor 32 32 +S bBkGrnd{8 8}{32 32}? T [8 0 0 -8 0 8] {ps}\r\n",
    "imagemask}d/pd 20 dict d pd `/PaintType 1 d/PatternType 1 d/TilingType 1 d\r\n",
    "/BBox [0 0 pw ph] d/XStep pw d/YStep ph d/PaintProc{` paintproc E}bd E\r\n",
    "pd [-1 0 0 1 0 0] makepattern setpattern}d\r\n",
};

// One colour component 0..255 as a fraction with two digits: 13 is 0.05.
struct Component {
  int whole, hundredths;
};
Component Fraction(int c) {
  const int h = c * 100 / 255;
  return {h / 100, h % 100};
}

// The pattern cell: finer in grey mode when the page is made small.
int PatternSize(const OEMDEV& oem, const RENDER_PDEV& pdev) {
  if (oem.nColorMode != kGreyMode) return 32;
  if (!IsNupJob(pdev)) return oem.nScale < 30 ? 16 : 32;
  return PagesPerSheet(pdev.nNupKind) == 16 || oem.nScale < 30 ? 16 : 8;
}

void WriteColourLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const OEMDEV& oem,
                     const RENDER_PDEV& pdev) {
  const uint32_t colour = static_cast<uint32_t>(oem.WmkInfo.crColor);
  int red = GetRValue(colour);
  int green = GetGValue(colour);
  int blue = GetBValue(colour);
  if (oem.nColorMode == kGreyMode) red = green = blue = (green * 59 + blue * 11 + red * 30) / 100;
  const Component r = Fraction(red);
  const Component g = Fraction(green);
  const Component b = Fraction(blue);
  const int size = PatternSize(oem, pdev);
  SpoolFormat(job, driver, "%d.%02d %d.%02d %d.%02d %s @ {<AA55AA55AA55AA55>}{<FFFFFFFFFFFFFFFF>}? %d %d SetPt\r\n\r\n",
              r.whole, r.hundredths, g.whole, g.hundredths, b.whole, b.hundredths,
              oem.WmkInfo.bBkGrnd != 0 ? "true" : "false", size, size);
}

// The watermark belongs to the job's page, not to the document's drawing: at
// the show-page point of an N-up cell the coordinates are the job's page as
// the layout lays it on the sheet, its x axis across the sheet (downwards)
// for two and six pages a sheet and along it (rightwards) for the others,
// both the other way with the page turned by the user. A drawing that left
// the cell turned over (the host turns a page that stands the other way from
// the job's paper to fit it) would print the watermark upside down and out
// of its cell: such a cell is turned back about the page's centre. The test
// reads the cell's x axis on the sheet's default coordinates and turns only
// when it runs against the layout's (more than a third of a turn off it), so
// a host whose cells stand as the layout's never sees a turn.
void WriteCellTurnBack(const render::RenderJob& job, IPrintOemDriverPS* driver, const OEMDEV& oem,
                       const RENDER_PDEV& pdev) {
  const bool across = IsNupAcrossKind(pdev.nNupKind);
  const bool user_turned = oem.bRotate180 != 0;
  // From the x axis (m0 m1) on the stack, how far it runs the layout's way.
  const char* along = across ? (user_turned ? "exch pop" : "exch pop neg") : (user_turned ? "pop neg" : "pop");
  SpoolFormat(job, driver,
              "/definenup where {pop dosoftoverlay not {matrix currentmatrix matrix defaultmatrix matrix invertmatrix\n"
              "matrix concatmatrix dup 0 get exch 1 get 2 copy dup mul exch dup mul add sqrt -2 div 3 1 roll %s\n"
              "gt {currentpagedevice /PageSize get aload pop translate 180 rotate} if} if} if\n",
              along);
}

}  // namespace

void WriteWatermarkDrawSetup(const render::RenderJob& job, IPrintOemDriverPS* driver, const OEMDEV& oem) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr) return;
  SpoolFormat(job, driver, "/dosoftoverlay %s d\r\n", IsSoftOverlayInFront(job) ? "true" : "false");
  SpoolText(job, driver, "\r\n\r\n:\r\n/definenup where {pop}{mysetup matrix invertmatrix concat}ifelse\r\n");
  if (IsNupJob(*pdev)) WriteCellTurnBack(job, driver, oem, *pdev);
  SpoolText(job, driver, "/definenup where {pop dosoftoverlay not {wmsetup concat}if}{wmsetup concat}ifelse\r\n");
  if (IsNupJob(*pdev)) {
    SpoolText(job, driver, "/definenup where {begin nupimageshift end} if\n");
    WriteBindingReductionScale(job, driver);
  }
  // A zoom of 0 would scale the watermark to nothing.
  if (oem.bScaleAuto == 0 && oem.nScale > 0) {
    const int whole = oem.nScale / 100;
    const int part = oem.nScale % 100;
    SpoolFormat(job, driver, "/definenup where {pop dosoftoverlay not {%d.%02d rate div %d.%02d rate div scale}if}if\n",
                whole, part, whole, part);
  }
  for (const char* line : kPatternProcedure) SpoolText(job, driver, line);
  WriteColourLine(job, driver, oem, *pdev);
}
