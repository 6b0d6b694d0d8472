// Which pages get an overlay, and the overlay writers around the page.
#include "cps/umode/overlay/overlay_writers.h"

#include <cstring>

#include "common/oemdev/record_facts.h"
#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/spool/spool_text.h"
#include "common/render_pdev/render_pdev.h"

namespace {

enum OverlayRule { kEverySheet = 2, kFirstPage = 3, kEvenSheets = 4, kOddSheets = 5 };

bool DeviceHasSoftOverlays() { return RenderDevDesc().sw(DevSwitch::Overlay_DlgType) != 0; }

}  // namespace

// Reads the page counters without changing them, so it may be asked several times for one page and
// gives the same answer until they move on.
bool OverlayPagePasses(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return false;
  const int perSheet = PagesPerSheet(pdev->nNupKind);
  int sheet = pdev->nDocPages;
  if (perSheet > 1) {
    // With 4 pages per sheet, counts 1, 5 and 9 pass; count 5 gives sheet 5 / 4 + 1 = 2, an even
    // one.
    if (pdev->nOverlayPages % perSheet != 1) return false;
    sheet = pdev->nOverlayPages / perSheet + 1;
  }
  switch (oem->nOverlay) {
    case kEverySheet:
      return true;
    case kFirstPage:
      return pdev->nDocPages == 1;
    case kEvenSheets:
      return sheet % 2 == 0;
    case kOddSheets:
      return sheet % 2 != 0;
    default:
      return false;
  }
}

DWORD RefuseJobWithoutItsForm(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  // The bounds match the rules OverlayPagePasses can accept; with any other value no page would
  // take the form, so its file is not checked.
  if (oem == nullptr || !DeviceHasSoftOverlays() || oem->nOverlay < kEverySheet || oem->nOverlay > kOddSheets)
    return ERROR_SUCCESS;
  return CheckSoftOverlayForm(job);
}

bool OverlayWritesOnPages(const OEMDEV& oem) { return oem.bOverlay != 0; }

bool IsSoftOverlayInFront(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  return oem != nullptr && DeviceHasSoftOverlays() && oem->bOverlay != 0 && oem->nFormListPos >= 0 &&
         oem->bCreateForm == 0 && oem->nFormLaying != 0 && OverlayPagePasses(job);
}

void WritePrinterOverlay(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const MACRO_ENTRY* entries = BeginPageTable();
  if (oem == nullptr || oem->bOverlay == 0 || entries == nullptr) return;
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != '\0'; ++entry) {
    // The scan goes on after a match, so each entry of this name that has a PrinterOverlay line is
    // expanded, in table order.
    if (strncmp(entry->name, "BP_Overlay", kMacroNameBytes) != 0) continue;
    const int line = FindLineByName(entry->lines, "PrinterOverlay");
    // Always a snippet: the overlay's name must not pick a Macro entry.
    if (line >= 0) ExpandSnippet(job, driver, entry->lines[line].text);
  }
}

void WriteSoftOverlayBehindPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  // Takes nFormLaying 0 where IsSoftOverlayInFront takes the other values, so a page never gets
  // the form both behind and in front.
  if (oem != nullptr && DeviceHasSoftOverlays() && oem->nFormLaying == 0 && OverlayPagePasses(job)) {
    WriteSoftOverlayForm(job, driver);
  }
}

void WritePrinterOverlayOnPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  // Devices with soft overlays are turned away here and served by the soft writers, so the two
  // kinds do not meet on one page.
  if (oem == nullptr || DeviceHasSoftOverlays() || oem->szOvlFname_PS[0] == '\0' || IsBooklet(*oem)) return;
  if (OverlayPagePasses(job)) WritePrinterOverlay(job, driver);
}

void WriteSoftOverlayFrontBracket(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = job.pdev;
  // The bracket opened here is closed by WriteSoftOverlayInFront, which repeats the same page
  // test. The page counters and overlay settings must therefore hold still between the two calls,
  // or the bracket stays open.
  if (pdev != nullptr && IsNupKind(pdev->nNupKind) && IsSoftOverlayInFront(job)) SpoolText(job, driver, "\n:\n");
}

void WriteSoftOverlayInFront(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr || !IsSoftOverlayInFront(job)) return;
  // The form goes out before the closing bracket, so it is still drawn within the state the
  // opening one set up.
  WriteSoftOverlayForm(job, driver);
  if (PagesPerSheet(pdev->nNupKind) > 1) SpoolText(job, driver, "\n;\n");
}
