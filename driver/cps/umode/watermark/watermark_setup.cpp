// The `wmsetup` matrix that maps the watermark's device units onto the page,
// the real clip operators, and the start separator page that follows them.
#include <cstdint>

#include "cps/umode/data/render_device.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/placement/paper_geometry.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/separator/separator_pages.h"
#include "common/settings/paper_geometry.h"
#include "cps/umode/watermark/outline_cache.h"
#include "cps/umode/watermark/watermark_draw.h"
#include "cps/umode/watermark/watermark_writers.h"

namespace {

constexpr int kPortrait = 1;
constexpr int kSeparatorAtStart = 2;
constexpr int16_t kTrayOfDefaultSource = 0x7fff;

struct Origin {
  int x, y;
};

// The paper's length in points: the custom paper held to the device's
// range, else the row's length in points when it gives one.
int PaperLengthPoints(const DEVDESC& desc, const OEMDEV& oem, const PAPERROW& row) {
  if (oem.nPaperSize == kPaperUserSize) {
    int width = 0;
    int length = oem.sizInUserDefPaperMM.cy;
    HoldToCustomRange(desc, &width, &length);
    return (length * 72 + 127) / 254;
  }
  return row.groupB[1] > 0 ? row.groupB[1] : row.length * 72 / 254;
}

int PaperWidthPoints(const DEVDESC& desc, const OEMDEV& oem, const PAPERROW& row) {
  if (oem.nPaperSize == kPaperUserSize) {
    int width = oem.sizInUserDefPaperMM.cx;
    int length = 0;
    HoldToCustomRange(desc, &width, &length);
    return (width * 72 + 127) / 254;
  }
  return row.width * 72 / 254;
}

// The job's paper upright, in points, with the margins the matrix starts
// from; false for a paper the device data does not describe.
struct JobPaper {
  int width, length;
  PointMargins margins;
};

bool FindJobPaper(const render::RenderJob& job, const OEMDEV& oem, JobPaper* paper) {
  const DEVDESC& desc = job.desc;
  if (IsServerFormId(oem.nPaperSize)) {
    const DEVMODEW* dm = job.publicDm();
    if (dm == nullptr) return false;
    *paper = {dm->dmPaperWidth * 72 / 254, dm->dmPaperLength * 72 / 254, DeviceDefaultMargins(desc)};
    return true;
  }
  const PAPERROW* row = FindPaperSizeRow(desc, oem.nPaperSize);
  if (row == nullptr) return false;
  PAPERINFO info{};
  for (int i = 0; i < 4; ++i) {
    info.margins[i] = row->margins[i];
    info.area[i] = row->area[i];
  }
  info.marginsFlag = row->marginsFlag;
  info.areaFlag = row->areaFlag;
  *paper = {PaperWidthPoints(desc, oem, *row), PaperLengthPoints(desc, oem, *row), PaperMarginsPoints(desc, info)};
  return true;
}

// Where the printable area's top left corner lies on the page, in points
// from the bottom left.
Origin PageOrigin(const render::RenderJob& job, const OEMDEV& oem) {
  JobPaper paper;
  if (!FindJobPaper(job, oem, &paper)) return {0, 0};
  const PointMargins& m = paper.margins;
  return oem.nOrientation == kPortrait ? Origin{m.left, paper.length - m.bottom} : Origin{m.left, m.top};
}

void WriteMatrixLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const OEMDEV& oem) {
  // The matrix divides by the resolutions as soon as it is defined.
  if (!HasResolutions(oem)) return;
  const Origin o = PageOrigin(job, oem);
  if (oem.nOrientation == kPortrait)
    SpoolFormat(job, driver, "/wmsetup [ 72 %d V 0 0 -72 %d V %d %d ] def\n", oem.nResoH, oem.nResoV, o.x, o.y);
  else
    SpoolFormat(job, driver, "/wmsetup [ 0 72 %d V 72 %d V 0 %d %d ] def\n", oem.nResoH, oem.nResoV, o.x, o.y);
}

// The banner before the job, once, from the separator tray when it is not
// the job's own.
void WriteStartSeparatorWhenDue(const render::RenderJob& job, IPrintOemDriverPS* driver, bool resolve_unchosen_tray) {
  OEMDEV* oem = job.oem;
  RENDER_PDEV* pdev = job.pdev;
  COVERPRINTER& cover = oem->CoverPrinter;
  if (pdev == nullptr || !IsSeparatorPageEnabled(job) || cover.nSeparatorMode != kSeparatorAtStart ||
      pdev->bSeparatorStartDone != 0)
    return;
  // Selected around the page only when not the job's own tray. The set-up
  // selects the job's tray for a separator tray never chosen (0x7fff): it
  // takes the job's tray into the settings, so nothing follows the page.
  if (cover.nSeparatorTray != oem->nDefaultSource) {
    if (resolve_unchosen_tray && cover.nSeparatorTray == kTrayOfDefaultSource)
      cover.nSeparatorTray = oem->nDefaultSource;
    WriteInputTrayCommand(cover.nSeparatorTray, job, driver);
  }
  pdev->bSeparatorStartDone = 1;
  WriteSeparatorStartPage(job, driver);
  if (cover.nSeparatorTray != oem->nDefaultSource) WriteInputTrayCommand(oem->nDefaultSource, job, driver);
}

}  // namespace

namespace {

// A procedure holds at most 65535 objects in every interpreter.
constexpr size_t kProcedureObjects = 65000;

size_t Tokens(const std::string& text) {
  size_t count = 0;
  bool in_token = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!space && !in_token) ++count;
    in_token = !space;
  }
  return count;
}

// A watermark on every page: its outline is defined here, at the end of the
// document set-up, outside every page's save, as a procedure each page calls
// instead of carrying the outline itself.
void DefineWatermarkProcedure(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return;
  NoteJobWatermarkProcedure(pdev, nullptr);
  if (oem->bWmk == 0 || oem->WmkInfo.bFstPg != 0) return;
  const std::shared_ptr<const std::string> outline = WatermarkOutline(job, driver);
  if (outline == nullptr || outline->empty() || Tokens(*outline) > kProcedureObjects) return;
  SpoolText(job, driver, kWatermarkProcedureDefinition);
  SpoolText(job, driver, *outline);
  SpoolText(job, driver, kWatermarkProcedureEnd);
  NoteJobWatermarkProcedure(pdev, outline);
}

}  // namespace

void WriteWatermarkSetup(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return;
  WriteMatrixLine(job, driver, *oem);
  SpoolText(job, driver, "userdict begin /realrectclip /rectclip load def end\n");
  static constexpr const char* kClips[][2] = {
      {"realclippath", "clippath"}, {"realinitclip", "initclip"}, {"realclip", "clip"}, {"realeoclip", "eoclip"}};
  for (const auto& pair : kClips) SpoolFormat(job, driver, "userdict begin /%s /%s load def end\n", pair[0], pair[1]);
  DefineWatermarkProcedure(job, driver);
  WriteStartSeparatorWhenDue(job, driver, true);
}

bool WatermarkPageArea(const render::RenderJob& job, const OEMDEV& oem, int* width, int* height) {
  JobPaper paper;
  if (!HasResolutions(oem) || !FindJobPaper(job, oem, &paper)) return false;
  const PointMargins& m = paper.margins;
  const int across = paper.width - m.left - m.right;
  const int along = paper.length - m.top - m.bottom;
  // A landscape page's width runs along the paper's length.
  const bool portrait = oem.nOrientation == kPortrait;
  *width = (portrait ? across : along) * oem.nResoH / 72;
  *height = (portrait ? along : across) * oem.nResoV / 72;
  return *width > 0 && *height > 0;
}

void WriteWatermarkMatrix(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return;
  WriteSetupFeatureCommands(job, driver);
  WriteMatrixLine(job, driver, *oem);
  WriteStartSeparatorWhenDue(job, driver, false);
}
