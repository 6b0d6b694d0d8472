// SPRINST_SettingImport: a settings file applied to a printer. Nothing is
// stored until the whole file was read and every value checked; a failure
// while storing puts back what was stored before.
#include <windows.h>

#include <cstring>
#include <memory>

#include "common/devoption/devoption_list.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/collate_state.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_call.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/exports/stored_values.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

#include "common/contracts/dproc_funcs.h"

namespace {

uint32_t ImportSettings(const char* printerA, const char* pathA) {
  PrinterSettings printer;
  if (uint32_t code = printer.Begin(printerA, pathA, kSprinstFileRead, PrinterAccess::AdministerWhenAllowed))
    return code;
  const std::wstring& printerName = printer.name();

  // The file is read into copies; the printer's records change only when all
  // of it was taken.
  auto work = std::make_unique<SettingsWorkRecord>();
  auto oem = std::make_unique<OEMDEV>(*printer.oem());
  work->oem = oem.get();
  if (uint32_t code = ReadPrinterDevOption(printer.handle(), &work->devOption)) return code;
  GetCustomPaperData(printer.handle(), &work->customPaper);
  const SETTINGSMODEL model = UiSettingsModel();
  work->softOverlays = model.desc == nullptr || model.desc->sw(DevSwitch::Overlay_DlgType) != 0;
  if (uint32_t code = DecodeSettingsFile(printer.path(), printer.handle(), work.get(), nullptr)) return code;
  if (!ImportedOEMDevFits(model, *oem) || !ImportedDevOptionFits(model.options, work->devOption) ||
      !ImportedCustomPapersFit(work->customPaper))
    return kSprinstFileRead;

  WCHAR driverName[kDriverNameChars] = {};
  QueryDriverName(printer.handle(), driverName);
  StoredValues undo(printer.handle(), printerName, driverName);
  if (!undo.Snapshot(printer.admin())) return kSprinstMemory;

  for (int n = 1; n <= kPerPageLists; ++n) {
    if (!SaveInterSheetList(printerName.c_str(), driverName, n, work->perPage[n - 1].get())) {
      undo.Restore();
      return kSprinstStore;
    }
  }
  if (printer.admin()) {
    if (!WritePrinterBytes(printer.handle(), L"DevOption", REG_BINARY, &work->devOption, sizeof work->devOption)) {
      undo.Restore();
      return kSprinstDevOptionWrite;
    }
    DWORD collate = GetDeviceCollateState(model.desc, model.options, &work->devOption);
    if (!WritePrinterBytes(printer.handle(), L"CustomPaperData", REG_BINARY, &work->customPaper,
                           sizeof work->customPaper) ||
        !WritePrinterBytes(printer.handle(), L"LDCol", REG_DWORD, &collate, sizeof collate)) {
      undo.Restore();
      return kSprinstDevOptionWrite;
    }
  }

  // The file's settings go into the printer's DEVMODE, its public fields
  // follow them, and the next document sheet commits them.
  memcpy(printer.oem(), oem.get(), sizeof(OEMDEV));
  printer.oem()->bSettingsImported = 1;
  UpdateCmnDModeArea(model, printer.devmode(), *printer.oem(), nullptr, printerName.c_str());
  UpdateOEMDevChecksum(printer.oem());
  if (uint32_t code = printer.StoreDevMode()) {
    undo.Restore();
    return code;
  }
  return kSprinstDone;
}

}  // namespace

extern "C" LONG WINAPI SPRINST_SettingImport(LPCSTR printer, LPCSTR path) {
  return SprinstCall([&] { return ImportSettings(printer, path); });
}
