// SPRINST_SettingImport: a settings file applied to a printer. Nothing is
// stored until the whole file was read and every value checked; then all of
// it is staged in one write and written out (import_stage.h); a failure while
// writing puts back what was stored before.
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/trace/barrier.h"
#include "common/devoption/devoption_list.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/collate_state.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/import_stage.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/exports/stored_values.h"
#include "dproc/uni/presets/store/preset_session_lists.h"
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
  work->softOverlays = HasSoftOverlays(model.Desc());
  IniDocPtr doc;
  if (uint32_t code = DecodeSettingsFile(printer.path(), printer.handle(), work.get(), &doc)) return code;
  if (!ImportedValuesFit(doc.get(), printer.handle(), model, *work, &work->customPaper))
    return kSprinstFileRead;

  WCHAR driverName[kDriverNameChars] = {};
  QueryDriverName(printer.handle(), driverName);
  // The chosen form's and watermark's places stay inside the lists the
  // printer will hold: the file's shared list only for those who may store it.
  size_t shared = work->sharedWatermarks.size();
  if (!printer.admin()) {
    std::vector<WMKINFO> current;
    GetPrinterWatermarks(printer.handle(), &current);
    shared = current.size();
  }
  ClampListPositions(UsableOverlayRows(work->overlays, work->softOverlays), static_cast<int>(shared),
                     static_cast<int>(work->personalWatermarks.size()), oem.get());

  // Everything the import changes is staged first: the file's settings go
  // into the printer's DEVMODE, its public fields follow them, and the next
  // document sheet commits them.
  memcpy(printer.oem(), oem.get(), sizeof(OEMDEV));
  printer.oem()->bSettingsImported = 1;
  UpdateCmnDModeArea(model, printer.devmode(), *printer.oem(), nullptr, printerName.c_str());
  UpdateOEMDevChecksum(printer.oem());
  auto stage = std::make_unique<ImportStage>();
  for (int n = 1; n <= kPerPageLists; ++n) stage->perPage[n - 1] = std::move(work->perPage[n - 1]);
  stage->watermarks = true;
  if (printer.admin()) stage->sharedWatermarks = std::move(work->sharedWatermarks);
  stage->personalWatermarks = std::move(work->personalWatermarks);
  stage->watermarkOrder = std::move(work->watermarkOrder);
  stage->overlays = true;
  stage->softOverlays = work->softOverlays;
  stage->overlayRows = std::move(work->overlays);
  stage->printerData = printer.admin();
  stage->printerDevMode = printer.admin();
  stage->devOption = work->devOption;
  stage->customPaper = work->customPaper;
  stage->collate = GetDeviceCollateState(model.Desc(), model.options, &work->devOption);
  const DEVMODEW* dm = printer.devmode();
  const auto* dmBytes = reinterpret_cast<const BYTE*>(dm);
  stage->devmode.assign(dmBytes, dmBytes + dm->dmSize + dm->dmDriverExtra);

  StoredValues undo(printer.handle(), printerName, driverName);
  if (!undo.Snapshot(printer.admin())) return kSprinstMemory;
  // The commit: one write that the readers see whole or not at all.
  if (!CommitImportStage(printerName, driverName, *stage)) return kSprinstStore;
  if (uint32_t code = WriteImportStage(printer.handle(), printerName, driverName, *stage)) {
    // A write that failed (rather than a process that died) puts back what
    // was there.
    undo.Restore();
    DropImportStage(printerName, driverName);
    return code;
  }
  return kSprinstDone;
}

}  // namespace

extern "C" LONG WINAPI SPRINST_SettingImport(LPCSTR printer, LPCSTR path) {
  // Whatever escapes the work reads as memory that could not be allocated.
  return Barrier("SPRINST_SettingImport", static_cast<LONG>(kSprinstMemory),
                 [&]() -> LONG { return static_cast<LONG>(ImportSettings(printer, path)); });
}
