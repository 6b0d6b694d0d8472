#include "common/plugin_devmode/devmode_cycle.h"

#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <vector>

#include "common/facts/excel_job_ctrl.h"
#include "common/facts/system_facts.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/devmode_facts.h"
#include "common/plugin_devmode/oemdev_merge.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"

namespace {

// Paper sources an input DEVMODE may choose; anything else becomes automatic.
constexpr short kAcceptedSources[] = {7, 257, 258, 259, 260, 261, 4, 1000};

bool IsAcceptedSource(short source) {
  return std::find(std::begin(kAcceptedSources), std::end(kAcceptedSources), source) != std::end(kAcceptedSources);
}

bool ExcelJobCtrlOn(const PluginModel& model, DevModeFacts& facts) {
  DWORD fallback = static_cast<DWORD>(model.Desc().ExcelJobCtrlDefault);
  return ReadExcelJobCtrl(facts.UserPrinterKey(), fallback) != 0;
}

// The renderer may run in the spooler: the application the job came from is
// the one the private part recorded when it was made.
bool RecordedByExcel(const OEMDEV& oem) {
  return _wcsnicmp(oem.szHostProcessName, L"EXCEL.EXE", std::size(oem.szHostProcessName) - 1) == 0;
}

// The user size in the private part, the width kept inside what the device
// feeds when the paper is very long.
void ClampLongUserPaper(const DEVDESC& desc, OEMDEV* out) {
  // Without the model's data there is no feed width to keep to.
  if (out->sizInUserDefPaperMM.cy <= 4570 || IsEmptyDevDesc(desc)) return;
  int16_t widest = std::max<int16_t>(desc.UserPaperWidthMax, 2970);
  int16_t narrowest = std::min<int16_t>(desc.UserPaperWidthMin, 900);
  if (out->sizInUserDefPaperMM.cx > widest) out->sizInUserDefPaperMM.cx = widest;
  if (out->sizInUserDefPaperMM.cx < narrowest) out->sizInUserDefPaperMM.cx = narrowest;
}

void SyncPaper(const PluginModel& model, HANDLE printer, const DEVMODEW* in, DEVMODEW* dmOut, OEMDEV* out) {
  if (IsKnownPaperId(model.Desc(), printer, in->dmPaperSize)) {
    dmOut->dmPaperSize = in->dmPaperSize;
  } else if (dmOut->dmPaperSize != 0 && !IsKnownPaperId(model.Desc(), printer, dmOut->dmPaperSize)) {
    // The host may already have copied the unknown id into the output: the
    // output then keeps the paper of the private settings (the model's
    // default when that is unknown too), so the public part says the paper
    // the job prints on and the id asked for shows as not taken.
    const int16_t kept = IsKnownPaperId(model.Desc(), printer, out->nPaperSize) ? out->nPaperSize
                                                                                : model.defaultOEMDev.nPaperSize;
    dmOut->dmPaperSize = kept;
  }
  int paper = dmOut->dmPaperSize;
  if (paper == DMPAPER_USER) {
    // An application's own size for the user size is the one it prints on.
    constexpr DWORD kSize = DM_PAPERWIDTH | DM_PAPERLENGTH;
    if (in->dmPaperSize == DMPAPER_USER && (in->dmFields & kSize) == kSize) {
      TakeUserPaperSize(model.Desc(), out, in->dmPaperWidth, in->dmPaperLength);
    }
    ClampLongUserPaper(model.Desc(), out);
    dmOut->dmPaperLength = out->sizInUserDefPaperMM.cy;
    dmOut->dmPaperWidth = out->sizInUserDefPaperMM.cx;
  } else if ((paper & kFormPaperIdFlag) != 0) {
    std::vector<PrinterForm> forms;
    int position = (paper & 0xFFF) - 1;
    if (EnumPrinterForms(printer, &forms) && position >= 0 && position < static_cast<int>(forms.size())) {
      dmOut->dmPaperWidth = static_cast<short>(forms[position].cx / 100);
      dmOut->dmPaperLength = static_cast<short>(forms[position].cy / 100);
    }
  } else if (const PAPERROW* row = FindModelPaper(model.Desc(), paper)) {
    dmOut->dmPaperWidth = static_cast<short>(row->width);
    dmOut->dmPaperLength = static_cast<short>(row->length);
  }
  dmOut->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
  out->nPaperSize = dmOut->dmPaperSize;
  if (out->nPaperSize == 0) {
    out->nPaperSize = DMPAPER_USER;
    int n = CountModelPapers(model.Desc());
    for (int i = 0; i < n; ++i) {
      const PAPERROW& row = model.Desc().PaperSizeRows[i];
      if (std::abs(row.length - in->dmPaperLength) <= 3 && std::abs(row.width - in->dmPaperWidth) <= 3) {
        out->nPaperSize = static_cast<int16_t>(row.head.value);
        break;
      }
    }
    // A size no paper of the model has is the user size, the one asked for.
    if (out->nPaperSize == DMPAPER_USER) TakeUserPaperSize(model.Desc(), out, in->dmPaperWidth, in->dmPaperLength);
  }
  if (out->nPaperSize == DMPAPER_USER) {
    out->sizPaper = out->sizInUserDefPaperMM;
  } else {
    out->sizPaper = {dmOut->dmPaperWidth, dmOut->dmPaperLength};
  }
}

SETTINGSMODEL SettingsModelOf(const PluginModel& model) {
  return {model.desc, model.optionList, &model.defaultOEMDev, &model.defaultDevOption, nullptr};
}

// The duplex kind of the public input into the private part (a booklet
// stays), the binding that goes with it, and dmDuplex written back from the
// private settings.
void SyncDuplex(const PluginModel& model, const DEVMODEW* in, DEVMODEW* dmOut, OEMDEV* out) {
  int kind = in->dmDuplex == DMDUP_VERTICAL || in->dmDuplex == DMDUP_HORIZONTAL ? in->dmDuplex : DMDUP_SIMPLEX;
  if (!IsBooklet(*out)) {
    out->nDuplex = kind == DMDUP_SIMPLEX ? kDuplexOneSided : kDuplexTwoSided;
    if (model.Desc().sw(DevSwitch::BindingEdge) != 0) {
      MergeDuplexPRN(out, kind);
    } else if (kind != DMDUP_SIMPLEX) {
      MergeDuplexMFP(model.Desc(), out, *in);
    }
  }
  UpdatePublicDuplex(SettingsModelOf(model), dmOut, *out, false);
}

// The public resolution into the private part. Rows may share their dpi
// (grey levels or plain): the record's own row stays when it has the dpi
// asked, else the last row with them is taken.
void SyncResolution(const DEVDESC& desc, const DEVMODEW* in, OEMDEV* out) {
  if ((in->dmFields & (DM_PRINTQUALITY | DM_YRESOLUTION)) == 0 || desc.ResolutionRows == nullptr) {
    return;
  }
  const RESOLUTIONROW* own = nullptr;
  const RESOLUTIONROW* last = nullptr;
  for (const RESOLUTIONROW* row = desc.ResolutionRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->xDpi != in->dmPrintQuality || row->yDpi != in->dmYResolution) continue;
    last = row;
    if (row->head.value == out->byResolution) own = row;
  }
  const RESOLUTIONROW* row = own != nullptr ? own : last;
  if (row == nullptr) return;
  if (out->nResoH != row->xDpi || out->nResoV != row->yDpi) {
    out->nResoH = row->xDpi;
    out->nResoV = row->yDpi;
    out->nResoHV = row->third;
  }
  out->byResolution = static_cast<uint8_t>(row->head.value);
}

// A printer overlay needs a form the user recorded; without one the overlay
// is off. The user's form count lies in the user's own per-printer key.
void CheckOverlayForms(const PluginModel& model, DevModeFacts& facts, const OEMDEV* in, OEMDEV* out) {
  if (HasSoftOverlays(model.Desc()) || in->bOverlay == 0) return;
  DWORD forms = 0;
  if (HKEY key = facts.UserPrinterKey(); key != nullptr) {
    DWORD size = sizeof forms;
    DWORD type = 0;
    if (RegQueryValueExW(key, L"FormCount", nullptr, &type, reinterpret_cast<BYTE*>(&forms), &size) != ERROR_SUCCESS)
      forms = 0;
  }
  if (forms == 0) {
    out->bOverlay = 0;
    std::memset(out->szOvlFname_PS, 0, sizeof out->szOvlFname_PS);
  }
}

void SyncPublicFields(const PluginModel& model, const DEVMODESIDE& side, DevModeFacts& facts, OEMDMPARAM* p) {
  const DEVMODEW* in = p->pPublicDMIn;
  DEVMODEW* dmOut = p->pPublicDMOut;
  // A private part that is not this model's was replaced by the defaults:
  // what the steps below read of the input's private part is read of them.
  auto* oemIn = static_cast<const OEMDEV*>(p->pOEMDMIn);
  if (!IsValidOEMDev(p->hPrinter, in, oemIn)) oemIn = &model.defaultOEMDev;
  auto* out = static_cast<OEMDEV*>(p->pOEMDMOut);
  HANDLE printer = p->hPrinter;

  // a. Collate where the device can collate, or the system collates itself
  // (the renderer always offers it and leaves the collating to the device).
  bool deviceCollates = ReadPrinterDword(printer, L"LDCol", 0) != 0;
  if (side.renderer) {
    dmOut->dmFields |= DM_COLLATE;
    dmOut->dmCollate = deviceCollates ? in->dmCollate : 0;
    if (!deviceCollates) out->bCollate = 0;
  } else if (deviceCollates || GetOSVersionClass() != kOsNT4) {
    dmOut->dmFields |= DM_COLLATE;
    dmOut->dmCollate = in->dmCollate;
    if (!deviceCollates) out->bCollate = 0;
  } else {
    dmOut->dmFields &= ~DM_COLLATE;
    dmOut->dmCollate = 0;
    out->bCollate = 0;
  }
  // b. A workbook keeps the duplex settings it stored.
  const bool excelJobCtrl = ExcelJobCtrlOn(model, facts);
  if (excelJobCtrl && facts.ProgramIsExcel()) dmOut->dmFields &= ~DM_DUPLEX;
  // c-e. Paper.
  SyncPaper(model, printer, in, dmOut, out);
  // f. Scale.
  if ((in->dmFields & DM_SCALE) != 0 && in->dmScale != 0) dmOut->dmScale = in->dmScale;
  // g. Paper source and colour matching.
  dmOut->dmDefaultSource = IsAcceptedSource(in->dmDefaultSource) ? in->dmDefaultSource : DMBIN_AUTO;
  dmOut->dmFields |= DM_DEFAULTSOURCE;
  out->nDefaultSource = dmOut->dmDefaultSource;
  dmOut->dmICMMethod = oemIn->ColorICM.nMethod;
  // h, i. Duplex.
  const bool keepStoredDuplex =
      excelJobCtrl && (side.renderer ? RecordedByExcel(*oemIn) : facts.ProgramIsExcel() && !facts.ProgramIsSpooler());
  if (keepStoredDuplex) {
    dmOut->dmDuplex = in->dmDuplex;
    out->nDuplex = oemIn->nDuplex;
    out->nBinding = oemIn->nBinding;
    UpdatePublicDuplex(SettingsModelOf(model), dmOut, *out, true);
  } else if ((in->dmFields & DM_DUPLEX) != 0) {
    SyncDuplex(model, in, dmOut, out);
  }
  // j. Resolution.
  SyncResolution(model.Desc(), in, out);
  // k. Binding position for four-edge models.
  if (model.Desc().sw(DevSwitch::BindingEdge) != 0) {
    if (side.adjustBinding != nullptr) {
      side.adjustBinding(out);
    } else {
      NormalizeBindingEdge(model.Desc(), out);
    }
  }
  // l. Overlay.
  CheckOverlayForms(model, facts, oemIn, out);
}

HRESULT FillDefaults(const PluginModel& model, const DEVMODESIDE& side, OEMDMPARAM* p) {
  auto* out = static_cast<OEMDEV*>(p->pOEMDMOut);
  if (out == nullptr) return E_FAIL;
  *out = model.defaultOEMDev;
  StampOEMDevHeader(out);
  SetMonoFlagFromDriver(out, p->hPrinter, p->pPublicDMIn);
  if (out->nColorMatch != 7) out->ColorICM.nMethod = 1;
  if (DEVMODEW* in = p->pPublicDMIn) {
    in->dmPaperSize = out->nPaperSize;
    in->dmMediaType = static_cast<DWORD>(static_cast<int32_t>(out->nMediaType));
    in->dmDefaultSource = out->nDefaultSource;
    in->dmPrintQuality = out->nResoH;
    in->dmYResolution = out->nResoV;
    in->dmColor = model.Desc().ColorClass == 2 ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
  }
  if (DEVMODEW* dmOut = p->pPublicDMOut) {
    if (side.renderer || ReadPrinterDword(p->hPrinter, L"LDCol", 0) != 0 || GetOSVersionClass() != kOsNT4) {
      dmOut->dmFields |= DM_COLLATE;
    } else {
      dmOut->dmFields &= ~DM_COLLATE;
    }
    dmOut->dmCollate = 0;
    out->bCollate = 0;
    dmOut->dmICMMethod = 1;
  }
  return S_OK;
}

}  // namespace

HRESULT PluginDevMode(const PluginModel& model, const DEVMODESIDE& side, DWORD dwMode, POEMDMPARAM p) {
  if (p == nullptr || dwMode < OEMDM_SIZE || dwMode > OEMDM_MERGE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  auto* out = static_cast<OEMDEV*>(p->pOEMDMOut);
  // The printer's names, the user's key and the program's name are asked
  // once for the whole call.
  DevModeFacts facts(p->hPrinter);
  switch (dwMode) {
    case OEMDM_SIZE:
      p->cbBufSize = kOEMDevSize;
      break;
    case OEMDM_DEFAULT:
      if (FillDefaults(model, side, p) != S_OK) return E_FAIL;
      break;
    default:
      MergeOEMDev(model, p);
      if (dwMode == OEMDM_MERGE && out != nullptr) StampOEMDevHeader(out);
      if (p->pPublicDMIn != nullptr && p->pOEMDMIn != nullptr && p->pPublicDMOut != nullptr) {
        if (out == nullptr) return S_OK;
        SyncPublicFields(model, side, facts, p);
      }
      break;
  }
  if (out != nullptr) {
    // The renderer carries the name the input recorded; the user-interface
    // side records the application it runs in.
    if (!side.renderer) std::memcpy(out->szHostProcessName, facts.ProgramName(), sizeof out->szHostProcessName);
    // What goes back to the host is read by every library and stored with
    // the document: its texts end inside their fields and its lengths and
    // counts stay inside their arrays, whatever the input carried.
    SanitizeOEMDev(out);
  }
  return S_OK;
}
