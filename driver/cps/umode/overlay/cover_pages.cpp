// Front and back cover sheets, fed blank from their own trays, and the blank
// side that completes a half-printed two-sided sheet before a back cover or
// an end separator page.
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/inject/spool_text.h"
#include "common/oemdev/oemdev.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/queries/duplex_paper.h"
#include "cps/umode/queries/feature_flags.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr int kBooklet = 3;
constexpr int kOneSided = 1;

// The job's settings, which a cover tray meaning "same as the document"
// (32767) is resolved in.
OEMDEV* MutableJobOEMDev(PDEVOBJ pdevobj) {
  return pdevobj != nullptr ? static_cast<OEMDEV*>(pdevobj->pOEMDM) : nullptr;
}

bool FrontCoverActive(const OEMDEV& oem) {
  return oem.bFrontCover != 0 && oem.nFrontCoverMode == 1 && GetDevDescFlag(kFlagFCoverPrint) != 0;
}

bool BackCoverActive(const OEMDEV& oem) {
  return oem.bBackCover != 0 && oem.nBackCoverMode == 1 && GetDevDescFlag(kFlagBCoverPrint) != 0;
}

bool PrintsTwoSided(PDEVOBJ pdevobj, const OEMDEV& oem) {
  return oem.nDuplex != kOneSided && IsPaperEligibleForKind(pdevobj);
}

// A blank cover sheet: both sides of it when the job prints two-sided.
void WriteBlankSheet(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const OEMDEV& oem) {
  SpoolText(pdevobj, driver, PrintsTwoSided(pdevobj, oem) ? "showpage\nshowpage\n" : "showpage\n");
  RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (pdev != nullptr) ++pdev->nSheets;
}

// Selects a cover tray that differs from the document's; "same as the
// document" is first resolved in the settings. True when a tray was selected.
bool SelectCoverTray(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, OEMDEV& oem, int16_t& tray) {
  if (tray == oem.nDefaultSource) return false;
  if (tray == kTrayNoneChosen) tray = oem.nDefaultSource;
  WriteInputTrayCommand(tray, pdevobj, driver);
  return true;
}

}  // namespace

void WriteFrontCoverPage(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  OEMDEV* oem = MutableJobOEMDev(pdevobj);
  if (oem == nullptr) return;
  const bool front = FrontCoverActive(*oem);
  const bool back = BackCoverActive(*oem);
  if (!front && !back) return;
  SpoolText(pdevobj, driver, "%% Add Front cover page operator _QOR-PS_Begin_\n");
  const bool booklet = oem->nDuplex == kBooklet;
  int16_t* tray = front ? &oem->nFrontCoverTray : booklet ? &oem->nBackCoverTray : nullptr;
  const bool selected = tray != nullptr && SelectCoverTray(pdevobj, driver, *oem, *tray);
  if (front || (booklet && back)) WriteBlankSheet(pdevobj, driver, *oem);
  if (selected && *tray != oem->nDefaultSource) WriteInputTrayCommand(oem->nDefaultSource, pdevobj, driver);
  SpoolText(pdevobj, driver, "%% Add Front cover page operator _QOR-PS_End_\n");
}

void WriteBackCoverPage(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  OEMDEV* oem = MutableJobOEMDev(pdevobj);
  if (oem == nullptr || !BackCoverActive(*oem) || oem->nDuplex == kBooklet) return;
  SpoolText(pdevobj, driver, "%% Add Back cover page operator _QOR-PS_Begin_\n");
  WriteSetupFeatureCommands(pdevobj, driver);
  SelectCoverTray(pdevobj, driver, *oem, oem->nBackCoverTray);
  WriteBlankSheet(pdevobj, driver, *oem);
  SpoolText(pdevobj, driver, "%% Add Back cover page operator _QOR-PS_End_\n");
}

void WriteHalfSheetCompletion(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  const RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (oem == nullptr || pdev == nullptr) return;
  const bool endSeparator = IsSeparatorPageEnabled(pdevobj) && oem->CoverPrinter.nSeparatorMode == 3;
  const bool backCover = BackCoverActive(*oem) && oem->nDuplex != kBooklet;
  if (!endSeparator && !backCover) return;
  bool blank = false;
  if (oem->nDuplex == kBooklet) {
    blank = IsPaperEligibleForKind(pdevobj) && pdev->nDocPages == 1;
  } else if (oem->nDuplex != kOneSided) {
    blank = IsPaperEligibleForKind(pdevobj) && pdev->bFrontSide == 1;
  }
  if (blank) SpoolText(pdevobj, driver, "showpage\n");
}
