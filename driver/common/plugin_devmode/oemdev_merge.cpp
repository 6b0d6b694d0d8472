#include "common/plugin_devmode/oemdev_merge.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "common/handles/handles.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/kept_ranges.h"
#include "common/oemdev/oemdev_validate.h"

BOOL MergeOEMDev(const PluginModel& model, OEMDMPARAM* param) {
  auto* in = static_cast<const OEMDEV*>(param->pOEMDMIn);
  auto* out = static_cast<OEMDEV*>(param->pOEMDMOut);
  if (in == nullptr || out == nullptr) return FALSE;
  if (!IsValidOEMDev(param->hPrinter, param->pPublicDMIn, in)) {
    // Another driver's private part, or one changed outside: none of it is
    // taken, the model's defaults stand in for it. The public fields below
    // are the application's own request all the same and are still taken.
    *out = model.defaultOEMDev;
  } else {
    // The output buffer always holds a whole record; its own dwSize may be
    // stale, so only the input's size limits the copy.
    DWORD size = std::min<DWORD>(in->dwSize, kOEMDevSize);
    DWORD outSize = out->dwSize, outSignature = out->dwSignature, outVersion = out->dwVersion;
    if (in != out) std::memmove(out, in, size);
    out->dwSize = outSize;
    out->dwSignature = outSignature;
    out->dwVersion = outVersion;
    // A record from outside (its checksum fresh, so taken as this model's)
    // keeps the fields every page, the job and the public fields read as
    // they are inside their ranges.
    KeepRecordRanges(model.Desc(), model.defaultOEMDev, out);
  }

  const DEVMODEW* dmIn = param->pPublicDMIn;
  DEVMODEW* dmOut = param->pPublicDMOut;
  if (dmIn != nullptr) {
    if ((dmIn->dmFields & DM_COPIES) != 0) {
      const OEMRANGE range = CopiesRange(model.Desc());
      const int copies = std::max(range.low, std::min<int>(dmIn->dmCopies, range.high));
      out->nCopies = static_cast<uint16_t>(copies);
      if (dmOut != nullptr) dmOut->dmCopies = static_cast<short>(copies);
    }
    if ((dmIn->dmFields & DM_ORIENTATION) != 0) {
      if (dmIn->dmOrientation == DMORIENT_PORTRAIT || dmIn->dmOrientation == DMORIENT_LANDSCAPE) {
        out->nOrientation = static_cast<uint8_t>(dmIn->dmOrientation);
      }
      if (dmOut != nullptr) dmOut->dmOrientation = out->nOrientation;
    }
  }
  out->dwSize = kOEMDevSize;
  out->dwVersion = kOEMDevVersion;
  return TRUE;
}

void SetMonoFlagFromDriver(OEMDEV* oem, HANDLE printer, const DEVMODEW* dm) {
  if (oem == nullptr) return;
  PrinterHandle opened;
  if (printer == nullptr) {
    if (dm == nullptr || dm->dmDeviceName[0] == L'\0') return;
    WCHAR name[CCHDEVICENAME + 1] = {};
    std::wmemcpy(name, dm->dmDeviceName, CCHDEVICENAME);
    if (!OpenPrinterW(name, opened.out(), nullptr)) return;
    printer = opened.get();
  }
  WCHAR driver[kDriverNameChars];
  if (QueryDriverName(printer, driver)) {
    size_t n = std::wcslen(driver);
    if (n >= 4 && std::wcscmp(driver + n - 4, L"Mono") == 0) oem->nColorMode = 1;
  }
}
