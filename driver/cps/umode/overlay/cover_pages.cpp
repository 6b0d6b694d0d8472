// Front and back cover sheets, fed blank from their own trays, and the blank
// side that completes a half-printed two-sided sheet before a back cover or
// an end separator page.
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/spool/spool_text.h"
#include "common/oemdev/oemdev.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/queries/duplex_paper.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr int kBooklet = 3;

bool FrontCoverActive(const OEMDEV& oem) {
  return oem.bFrontCover != 0 && oem.nFrontCoverMode == 1 && GetDevDescFlag(kFlagFCoverPrint) != 0;
}

bool BackCoverActive(const OEMDEV& oem) {
  return oem.bBackCover != 0 && oem.nBackCoverMode == 1 && GetDevDescFlag(kFlagBCoverPrint) != 0;
}

// A blank cover sheet: both sides of it when the job prints two-sided.
void WriteBlankSheet(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, PrintsTwoSided(job) ? "showpage\nshowpage\n" : "showpage\n");
  RENDER_PDEV* pdev = job.pdev;
  if (pdev != nullptr) ++pdev->nSheets;
}

// Selects a cover tray that differs from the document's; "same as the
// document" is first resolved in the settings. True when a tray was selected.
bool SelectCoverTray(const render::RenderJob& job, IPrintOemDriverPS* driver, OEMDEV& oem, int16_t& tray) {
  if (tray == oem.nDefaultSource) return false;
  if (tray == kTrayNoneChosen) tray = oem.nDefaultSource;
  WriteInputTrayCommand(tray, job, driver);
  return true;
}

}  // namespace

void WriteFrontCoverPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  OEMDEV* oem = job.oem;
  if (oem == nullptr) return;
  const bool front = FrontCoverActive(*oem);
  const bool back = BackCoverActive(*oem);
  if (!front && !back) return;
  SpoolText(job, driver, "%% Add Front cover page operator _QOR-PS_Begin_\n");
  const bool booklet = oem->nDuplex == kBooklet;
  int16_t* tray = front ? &oem->nFrontCoverTray : booklet ? &oem->nBackCoverTray : nullptr;
  const bool selected = tray != nullptr && SelectCoverTray(job, driver, *oem, *tray);
  if (front || (booklet && back)) WriteBlankSheet(job, driver);
  if (selected && *tray != oem->nDefaultSource) WriteInputTrayCommand(oem->nDefaultSource, job, driver);
  SpoolText(job, driver, "%% Add Front cover page operator _QOR-PS_End_\n");
}

void WriteBackCoverPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  OEMDEV* oem = job.oem;
  if (oem == nullptr || !BackCoverActive(*oem) || oem->nDuplex == kBooklet) return;
  SpoolText(job, driver, "%% Add Back cover page operator _QOR-PS_Begin_\n");
  WriteSetupFeatureCommands(job, driver);
  SelectCoverTray(job, driver, *oem, oem->nBackCoverTray);
  WriteBlankSheet(job, driver);
  SpoolText(job, driver, "%% Add Back cover page operator _QOR-PS_End_\n");
}

void WriteHalfSheetCompletion(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return;
  const bool endSeparator = IsSeparatorPageEnabled(job) && oem->CoverPrinter.nSeparatorMode == 3;
  const bool backCover = BackCoverActive(*oem) && oem->nDuplex != kBooklet;
  if (!endSeparator && !backCover) return;
  // A booklet's blank follows its first page; a two-sided sheet's, a front.
  const bool blank = PrintsTwoSided(job) && (oem->nDuplex == kBooklet ? pdev->nDocPages == 1 : pdev->bFrontSide == 1);
  if (blank) SpoolText(job, driver, "showpage\n");
}
