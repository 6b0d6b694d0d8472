#include "cps/umode/pdev/pdev_lifecycle.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <new>

#include "common/oemdev/record_facts.h"
#include "cps/umode/pdev/held_output.h"
#include "cps/umode/pdev/form_file.h"
#include "cps/umode/jobid/job_auth_entries.h"
#include "cps/umode/pdev/hook_table.h"
#include "cps/umode/pdev/hooks.h"
#include "cps/umode/job/stored_options.h"
#include "cps/umode/job/render_job.h"
#include "cps/umode/watermark/outline_cache.h"

namespace {

constexpr FLONG kGcapsDontJournal = 0x2000;
constexpr FLONG kGcaps2JpegSrc = 0x1;

int NupKind(const OEMDEV* oem) {
  return oem == nullptr ? 0 : NupValue(*oem);
}

// The host's palette maker, when the platform has one.
HPALETTE CreateRgbPalette() {
  using CreatePaletteFn = HPALETTE(APIENTRY*)(ULONG, ULONG, ULONG*, FLONG, FLONG, FLONG);
  HMODULE gdi = GetModuleHandleW(L"gdi32.dll");
  FARPROC create = gdi != nullptr ? GetProcAddress(gdi, "EngCreatePalette") : nullptr;
  if (create == nullptr) return nullptr;
  return reinterpret_cast<CreatePaletteFn>(reinterpret_cast<void*>(create))(PAL_RGB, 0, nullptr, 0, 0, 0);
}

void DeleteRgbPalette(HPALETTE palette) {
  using DeletePaletteFn = BOOL(APIENTRY*)(HPALETTE);
  HMODULE gdi = GetModuleHandleW(L"gdi32.dll");
  FARPROC del = gdi != nullptr ? GetProcAddress(gdi, "EngDeletePalette") : nullptr;
  if (del != nullptr) reinterpret_cast<DeletePaletteFn>(reinterpret_cast<void*>(del))(palette);
}

void AdjustSurface(const OEMDEV* oem, GDIINFO* gdi, DEVINFO* dev, RENDER_PDEV* pdev) {
  if (oem != nullptr && oem->bPassthruOff != 0) {
    // Without pass-through the host draws everything itself: a plain RGB
    // surface keeps application PostScript out of the job.
    pdev->hPalette = CreateRgbPalette();
    if (gdi != nullptr) {
      gdi->cBitsPixel = 24;
      gdi->ulNumColors = static_cast<ULONG>(-1);
      gdi->ulNumPalReg = 0;
      gdi->ulHTOutputFormat = HT_FORMAT_24BPP;
    }
    if (dev != nullptr) {
      dev->flGraphicsCaps = 0;
      dev->iDitherFormat = BMF_24BPP;
      dev->hpalDefault = pdev->hPalette;
      dev->flGraphicsCaps2 = 0;
    }
  } else if (dev != nullptr) {
    dev->flGraphicsCaps2 &= ~kGcaps2JpegSrc;
  }
}

// A connection to another machine's printer is not journaled.
void AdjustJournaling(const render::RenderJob& job, const OEMDEV* oem, DEVINFO* dev) {
  if (dev == nullptr) return;
  if (!job.printer.local) {
    dev->flGraphicsCaps |= kGcapsDontJournal;
    return;
  }
  if (oem == nullptr) return;
  const bool separator = oem->CoverPrinter.bSeparator != 0 && oem->CoverPrinter.nSeparatorMode != 0;
  if (oem->bWmk != 0 || separator) dev->flGraphicsCaps &= ~kGcapsDontJournal;
}

// One field of the private settings that a reset compares.
struct FieldRange {
  size_t offset;
  size_t size;
};

#define FIELD(f) \
  { offsetof(OEMDEV, f), sizeof(OEMDEV::f) }
#define SUBFIELD(f, s) \
  { offsetof(OEMDEV, f) + offsetof(decltype(OEMDEV::f), s), sizeof(decltype(OEMDEV::f)::s) }

// Settings whose change means the page set-up must be sent again.
const FieldRange kSetupFields[] = {
    FIELD(nOutPaperSize),
    FIELD(nOHPTray),
    FIELD(nBinding),
    FIELD(nBindingUp),
    FIELD(nBindingDown),
    FIELD(nScale),
    FIELD(nResoH),
    FIELD(nResoV),
    FIELD(nResoHV),
    FIELD(nColorMode),
    FIELD(nColorMatch),
    SUBFIELD(ColorImage, nScreen),
    SUBFIELD(ColorImage, nColorChg),
    SUBFIELD(ColorImage, nMkBlack),
    SUBFIELD(ColorChar, nScreen),
    SUBFIELD(ColorChar, nColorChg),
    SUBFIELD(ColorChar, nMkBlack),
    FIELD(nColorGraphics),
    SUBFIELD(ColorGraphics, nScreen),
    SUBFIELD(ColorGraphics, nColorChg),
    SUBFIELD(ColorGraphics, nMkBlack),
    FIELD(bTonerSave),
    FIELD(bRotate180),
    FIELD(nFrontImgShiftX),
    FIELD(nFrontImgShiftY),
    FIELD(nBackImgShiftX),
    FIELD(nBackImgShiftY),
    SUBFIELD(WmkInfo, crColor),
    SUBFIELD(WmkInfo, nAngle),
    SUBFIELD(WmkInfo, bBkGrnd),
    SUBFIELD(WmkInfo, bMultiStamp),
    FIELD(nCharRGBColor),
    FIELD(nImageRGBColor),
    FIELD(nGraphicsRGBColor),
    FIELD(nSimProfileMode),
    FIELD(nDestProfileMode),
    FIELD(nImageDestColor),
    FIELD(nCharDestColor),
    FIELD(nGraphDestColor),
    FIELD(nOverlay),
    SUBFIELD(WmkInfo, bFstPg),
};

template <size_t N>
bool TextDiffers(const WCHAR (&a)[N], const WCHAR (&b)[N]) {
  return wcsncmp(a, b, N) != 0;
}

bool ProfileDiffers(const PROFILEENTRY& a, const PROFILEENTRY& b) {
  return TextDiffers(a.szProfileName, b.szProfileName) || TextDiffers(a.szDownloadName, b.szDownloadName);
}

bool SetupDiffers(const OEMDEV& a, const OEMDEV& b) {
  const auto* pa = reinterpret_cast<const BYTE*>(&a);
  const auto* pb = reinterpret_cast<const BYTE*>(&b);
  for (const FieldRange& f : kSetupFields)
    if (memcmp(pa + f.offset, pb + f.offset, f.size) != 0) return true;
  const int ohp_a = a.bOHP != 0 ? a.nOHPMode : 0;
  const int ohp_b = b.bOHP != 0 ? b.nOHPMode : 0;
  if (ohp_a != ohp_b) return true;
  if (TextDiffers(a.WmkInfo.szFontName, b.WmkInfo.szFontName) || TextDiffers(a.WmkInfo.szWmkStr, b.WmkInfo.szWmkStr))
    return true;
  const PROFILEENTRY OEMDEV::*profiles[] = {&OEMDEV::CharRGBSc,  &OEMDEV::ImageRGBSc,  &OEMDEV::GraphRGBSc,
                                            &OEMDEV::SimProfile, &OEMDEV::DestProfile, &OEMDEV::ImageDestSc,
                                            &OEMDEV::CharDestSc, &OEMDEV::GraphDestSc};
  for (auto profile : profiles)
    if (ProfileDiffers(a.*profile, b.*profile)) return true;
  return false;
}

bool PublicSheetDiffers(const DEVMODEW* a, const DEVMODEW* b) {
  if (a == nullptr || b == nullptr) return false;
  return a->dmPaperSize != b->dmPaperSize || a->dmPaperLength != b->dmPaperLength ||
         a->dmPaperWidth != b->dmPaperWidth || a->dmDefaultSource != b->dmDefaultSource || a->dmDuplex != b->dmDuplex ||
         a->dmMediaType != b->dmMediaType;
}

void CarryDocument(const RENDER_PDEV& from, RENDER_PDEV* to) {
  to->bResetInDoc = 1;
  to->bDocStarted = 1;
  to->nDocPages = from.nDocPages;
  to->dwJobId = from.dwJobId;
  to->nNupKind = from.nNupKind;
  to->nPageLayout = from.nPageLayout;
  to->bPageBorder = from.bPageBorder;
  to->bSeparatorStartDone = from.bSeparatorStartDone;
  to->nSheets = from.nSheets;
  memcpy(to->szDocName, from.szDocName, sizeof(to->szDocName));
  to->szDocName[kDocNameChars] = L'\0';
  to->hFormFile = from.hFormFile;
  to->nFormFault = from.nFormFault;
  to->nFormFaultPage = from.nFormFaultPage;
  to->nSides = from.nSides;
  to->pPageList = from.pPageList;
  to->bSuppress = from.bSuppress;
}

}  // namespace

bool EnablePdevWorker(PDEVOBJ pdevobj, const WCHAR* device, GDIINFO* gdi, DEVINFO* dev, const DRVENABLEDATA* host,
                      RENDER_PDEV* pdev, const PAGELIMITS& limits, const OEMDEV& defaults) {
  memset(pdev, 0, sizeof(*pdev));
  // The job's context, its settings checked once here.
  render::RenderJob* job = render::MakeRenderJob(pdevobj, device, pdev, limits, defaults);
  if (job == nullptr) return false;
  // The job goes by the printer's stored options: a tray or unit they say
  // is not installed gives way.
  FollowStoredOptions(*job);
  // A new record has defined no watermark procedure, whatever a record that
  // lay at the same address before it did.
  ForgetJobWatermarkProcedure(pdev);
  BindHostFunctions(host, pdev);
  if (gdi != nullptr) {
    pdev->cxPhys = gdi->szlPhysSize.cx;
    pdev->cyPhys = gdi->szlPhysSize.cy;
    pdev->xPhysOffset = gdi->ptlPhysOffset.x;
    pdev->yPhysOffset = gdi->ptlPhysOffset.y;
  }
  const OEMDEV* oem = job->oem;
  pdev->nNupKind = NupKind(oem);
  if (oem != nullptr) {
    pdev->nPageLayout = oem->nPageLayout;
    pdev->bPageBorder = oem->bPageBorder;
  }
  if (const DEVMODEW* dm = job->publicDm(); dm != nullptr) pdev->nOrientation = dm->dmOrientation;
  pdev->hFormFile = INVALID_HANDLE_VALUE;
  AdjustSurface(oem, gdi, dev, pdev);
  AdjustJournaling(*job, oem, dev);
  return true;
}

void EnableHostOnlyPdev(const DRVENABLEDATA* host, RENDER_PDEV* pdev) {
  memset(pdev, 0, sizeof(*pdev));
  ForgetJobWatermarkProcedure(pdev);
  BindHostFunctions(host, pdev);
  pdev->hFormFile = INVALID_HANDLE_VALUE;
}

void ResetPdevWorker(PDEVOBJ old_obj, PDEVOBJ new_obj) {
  const RENDER_PDEV* from = RenderPdevOf(old_obj);
  RENDER_PDEV* to = RenderPdevOf(new_obj);
  if (from == nullptr || to == nullptr || from->bDocStarted != 1) return;
  CarryDocument(*from, to);
  // The form file now belongs to the new record alone, and so does the
  // output held back until the job knows whether it records a form.
  const_cast<RENDER_PDEV*>(from)->hFormFile = INVALID_HANDLE_VALUE;
  MoveHeldOutput(from, to);

  const OEMDEV* a = JobOEMDev(old_obj);
  const OEMDEV* b = JobOEMDev(new_obj);
  bool new_sheet = PublicSheetDiffers(old_obj->pPublicDM, new_obj->pPublicDM);
  bool duplex_only_other = false;
  if (a != nullptr && b != nullptr) {
    new_sheet = new_sheet || memcmp(&a->sizInUserDefPaperMM, &b->sizInUserDefPaperMM, sizeof(a->sizInUserDefPaperMM));
    new_sheet = new_sheet || (from->nNupKind == 0 && a->nOrientation != b->nOrientation);
    if (a->nDuplex != b->nDuplex) {
      if (b->nDuplex >= 1 && b->nDuplex <= 3)
        new_sheet = true;
      else
        duplex_only_other = true;
    }
  }
  if (new_sheet) {
    to->nSetupChanged = -1;
    to->nNupPages = 0;
    to->nOrientation = new_obj->pPublicDM != nullptr ? new_obj->pPublicDM->dmOrientation : 0;
    to->bFrontSide = 0;
    const int k = PagesPerSheet(from->nNupKind);
    to->nOverlayPages = (from->nOverlayPages + k - 1) / k * k;
    return;
  }
  if (duplex_only_other) return;
  to->nSetupChanged = a != nullptr && b != nullptr && SetupDiffers(*a, *b) ? -1 : 0;
  to->nNupPages = from->nNupPages;
  to->nOrientation = from->nOrientation;
  to->bFrontSide = from->bFrontSide;
  to->nOverlayPages = from->nOverlayPages;
}

void DisablePdevWorker(PDEVOBJ pdevobj) {
  RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
  if (pdev == nullptr) return;
  const OEMDEV* oem = JobOEMDev(pdevobj);
  if (oem != nullptr && oem->bPassthruOff != 0 && pdev->hPalette != nullptr) DeleteRgbPalette(pdev->hPalette);
  CloseFormFile(pdev);
  ReleaseJobAuthEntries(pdev);
  render::ForgetRenderJob(pdev);
  ForgetJobWatermarkProcedure(pdev);
  DropHeldOutput(pdev);  // a document never ended: none of it is sent
  delete pdev;
  pdevobj->pdevOEM = nullptr;
}
