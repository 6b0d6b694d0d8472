// SPRINST_DefaultSetting: a settings file stored as the printer's default
// settings, from which the "Default" preset is built.
#include <windows.h>

#include <memory>

#include "common/auth/auth_record.h"
#include "common/trace/barrier.h"
#include "common/devoption/library_defaults.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/exports/stored_values.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

#include "common/contracts/dproc_funcs.h"

namespace {

// Decodes and checks the file completely before the first registry write, so a refused file leaves
// the stored defaults alone.
uint32_t StoreDefaults(const char* printerA, const char* pathA) {
  PrinterSettings printer;
  if (uint32_t code = printer.Begin(printerA, pathA, kSprinstFileRead, PrinterAccess::Administer)) return code;

  auto work = std::make_unique<SettingsWorkRecord>();
  // Decoding goes into a copy, so the settings held by PrinterSettings stay as they were loaded.
  auto oem = std::make_unique<OEMDEV>(*printer.oem());
  work->oem = oem.get();
  // The starting point is the library's defaults, not the device options this printer has stored.
  work->devOption = LibraryDefaults().devOption;
  const SETTINGSMODEL model = UiSettingsModel();
  work->softOverlays = HasSoftOverlays(model.Desc());

  IniDocPtr doc;
  if (uint32_t code = DecodeSettingsFile(printer.path(), printer.handle(), work.get(), &doc)) return code;
  if (!ImportedValuesFit(doc.get(), printer.handle(), model, *work, nullptr)) return kSprinstFileRead;

  // The defaults must not name a preset, so its kind and name are cleared before the structure is
  // stored.
  oem->nPresetKind = 0;
  SecureZeroMemory(oem->szPresetName, sizeof oem->szPresetName);
  // Every user's default: the caller's credentials stay in the caller's store.
  ClearStoredCredentials(oem.get());
  // The settings are stored twice, as a structure and as text, so secrets have to be removed from
  // both.
  if (!BlankSecretKeys(doc.get())) return kSprinstMemory;
  DWORD textBytes = 0;
  IniTextPtr text(IniToText(doc.get(), &textBytes));
  if (text == nullptr) return kSprinstDefaultWrite;

  // Taken before the first write, because a later one may fail when earlier values are already
  // replaced.
  PrinterValuesSnapshot before;
  if (!before.Take(printer.handle(), {L"DefaultOEMDEV", L"DefaultDevOption", L"DefaultEasySet"}))
    return kSprinstDefaultWrite;
  // The chain stops at the first failure: if DefaultDevOption cannot be written, DefaultEasySet is
  // not tried, and the snapshot puts back the values.
  const bool written =
      WritePrinterBytes(printer.handle(), L"DefaultOEMDEV", REG_BINARY, oem.get(), sizeof(OEMDEV)) &&
      WritePrinterBytes(printer.handle(), L"DefaultDevOption", REG_BINARY, &work->devOption, sizeof(DEVOPTION)) &&
      WritePrinterBytes(printer.handle(), L"DefaultEasySet", REG_BINARY, text.get(), textBytes);
  if (written) return kSprinstDone;
  before.Restore(printer.handle());
  return kSprinstDefaultWrite;
}

}  // namespace

extern "C" LONG WINAPI SPRINST_DefaultSetting(LPCSTR printer, LPCSTR path) {
  // Whatever escapes the work reads as memory that could not be allocated.
  return Barrier("SPRINST_DefaultSetting", static_cast<LONG>(kSprinstMemory),
                 [&]() -> LONG { return static_cast<LONG>(StoreDefaults(printer, path)); });
}
