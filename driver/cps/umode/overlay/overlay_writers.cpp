// Which pages get an overlay, and the overlay writers around the page.
#include "cps/umode/overlay/overlay_writers.h"

#include <cstring>

#include "common/oemdev/record_facts.h"
#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/inject/spool_text.h"
#include "cps/umode/pdev/hooks.h"
#include "common/render_pdev/render_pdev.h"

namespace {

enum OverlayRule { kEverySheet = 2, kFirstPage = 3, kEvenSheets = 4, kOddSheets = 5 };

bool DeviceHasSoftOverlays() {
  const DEVDESC* desc = RenderDevDesc();
  return desc != nullptr && desc->sw(DevSwitch::Overlay_DlgType) != 0;
}

bool IsNupKind(int kind) { return kind >= 1 && kind <= 5; }

}  // namespace

bool OverlayPagePasses(PDEVOBJ pdevobj) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  const RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (oem == nullptr || pdev == nullptr) return false;
  const int perSheet = PagesPerSheet(pdev->nNupKind);
  int sheet = pdev->nDocPages;
  if (perSheet > 1) {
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

bool OverlayWritesOnPages(const OEMDEV& oem) { return oem.bOverlay != 0; }

bool IsSoftOverlayInFront(PDEVOBJ pdevobj) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  return oem != nullptr && DeviceHasSoftOverlays() && oem->bOverlay != 0 && oem->nFormListPos >= 0 &&
         oem->bCreateForm == 0 && oem->nFormLaying != 0 && OverlayPagePasses(pdevobj);
}

void WritePrinterOverlay(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  const MACRO_ENTRY* entries = BeginPageTable();
  if (oem == nullptr || oem->bOverlay == 0 || entries == nullptr) return;
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != '\0'; ++entry) {
    if (strncmp(entry->name, "BP_Overlay", kMacroNameBytes) != 0) continue;
    const int line = FindLineByName(entry->lines, "PrinterOverlay");
    // Always a snippet: the overlay's name must not pick a Macro entry.
    if (line >= 0) ExpandSnippet(pdevobj, driver, entry->lines[line].text);
  }
}

void WriteSoftOverlayBehindPage(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  if (oem != nullptr && DeviceHasSoftOverlays() && oem->nFormLaying == 0 && OverlayPagePasses(pdevobj)) {
    WriteSoftOverlayForm(pdevobj, driver);
  }
}

void WritePrinterOverlayOnPage(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = JobOEMDev(pdevobj);
  if (oem == nullptr || DeviceHasSoftOverlays() || oem->szOvlFname_PS[0] == '\0' || oem->nDuplex == 3) return;
  if (OverlayPagePasses(pdevobj)) WritePrinterOverlay(pdevobj, driver);
}

void WriteSoftOverlayFrontBracket(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (pdev != nullptr && IsNupKind(pdev->nNupKind) && IsSoftOverlayInFront(pdevobj))
    SpoolText(pdevobj, driver, "\n:\n");
}

void WriteSoftOverlayInFront(PDEVOBJ pdevobj, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (pdev == nullptr || !IsSoftOverlayInFront(pdevobj)) return;
  WriteSoftOverlayForm(pdevobj, driver);
  if (PagesPerSheet(pdev->nNupKind) > 1) SpoolText(pdevobj, driver, "\n;\n");
}
