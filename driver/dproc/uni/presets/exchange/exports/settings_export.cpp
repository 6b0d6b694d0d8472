// SPRINST_SettingExport: every setting of a printer into a settings file.
#include <windows.h>

#include <memory>

#include "common/facts/printer_facts.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

#include "common/contracts/dproc_funcs.h"

namespace {

struct DocFree {
  void operator()(IniDoc* doc) const { IniFree(doc); }
};

uint32_t ExportSettings(const char* printerA, const char* pathA) {
  std::wstring printerName;
  std::wstring path;
  if (!TakeSprinstName(printerA, &printerName)) return kSprinstPrinterOpen;
  if (!TakeSprinstName(pathA, &path)) return kSprinstFileWrite;
  PrinterSettings printer;
  if (uint32_t code = printer.Open(printerName, false, false)) return code;
  auto work = std::make_unique<SettingsWorkRecord>();
  FillExportHeader(printer.handle(), &work->header);
  if (uint32_t code = printer.LoadDevMode()) return code;
  work->oem = printer.oem();

  WCHAR driverName[kDriverNameChars] = {};
  QueryDriverName(printer.handle(), driverName);
  for (int n = 1; n <= kPerPageLists; ++n) {
    work->perPage[n - 1].reset(LoadInterSheetList(printerName.c_str(), driverName, n));
    if (work->perPage[n - 1] == nullptr) return kSprinstMemory;
    SetPerPageListDefault(work->perPage[n - 1].get(), n);
  }
  const SETTINGSMODEL model = UiSettingsModel();
  work->softOverlays = model.desc == nullptr || model.desc->sw(DevSwitch::Overlay_DlgType) != 0;
  if (uint32_t code = ReadPrinterDevOption(printer.handle(), &work->devOption)) return code;
  GetCustomPaperData(printer.handle(), &work->customPaper);

  std::unique_ptr<IniDoc, DocFree> doc(IniCreate());
  if (doc == nullptr) return kSprinstMemory;
  if (!SettingsCodec(kCodecWrite, doc.get(), work.get())) return kSprinstFileWrite;
  return IniWriteFile(doc.get(), path.c_str()) ? kSprinstDone : kSprinstFileWrite;
}

}  // namespace

extern "C" LONG WINAPI SPRINST_SettingExport(LPCSTR printer, LPCSTR path) {
  try {
    return static_cast<LONG>(ExportSettings(printer, path));
  } catch (...) {
    return kSprinstMemory;
  }
}
