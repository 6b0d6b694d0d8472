// SPRINST_SettingExport: every setting of a printer into a settings file.
#include <windows.h>

#include <memory>

#include "common/trace/barrier.h"
#include "common/facts/printer_facts.h"
#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

#include "common/contracts/dproc_funcs.h"

namespace {

// The printer's shared watermarks, the user's personal ones and their
// display order. A list that cannot be read is not written as an empty one:
// an import of the file would clear the list it replaces.
uint32_t ReadWatermarkLists(HANDLE printer, const std::wstring& printerName, const WCHAR* driverName,
                            SettingsWorkRecord* work) {
  // Only Failed stops the export; any other result goes on with what the vector holds. The code is
  // the one for a failed file write although no file was touched, so the note is what tells the
  // two apart.
  if (GetPrinterWatermarks(printer, &work->sharedWatermarks) == ListLoad::Failed) {
    NoteRefusal(L"Watermark_Public", nullptr, 0, L"the printer's shared watermarks cannot be read");
    return kSprinstFileWrite;
  }
  if (GetUserWatermarks(printerName.c_str(), driverName, &work->personalWatermarks) == ListLoad::Failed) {
    NoteRefusal(L"Watermark_Private", nullptr, 0, L"the user's personal watermarks cannot be read");
    return kSprinstFileWrite;
  }
  // The order is worked out from the rows of both lists, so it has to follow both reads.
  work->watermarkOrder =
      GetUserWatermarkOrder(printerName.c_str(), driverName, work->sharedWatermarks.data(),
                            work->sharedWatermarks.size(), work->personalWatermarks.data(),
                            work->personalWatermarks.size());
  return kSprinstDone;
}

// The user's overlay forms of the model's kind.
uint32_t ReadOverlayRows(const std::wstring& printerName, const WCHAR* driverName, const DEVDESC& desc,
                         SettingsWorkRecord* work) {
  // softOverlays selects which of the two stores is opened, so the caller must have set it
  // already. A null list from either one ends in the refusal below instead of an empty section.
  if (work->softOverlays) {
    if (auto list = OpenFormList(printerName.c_str(), driverName)) {
      work->overlays = OverlayRowsOf(*list);
      return kSprinstDone;
    }
  } else if (auto list = OpenFormInfoList(printerName.c_str(), driverName,
                                          desc.OvlFormLocationRows)) {
    work->overlays = OverlayRowsOf(*list);
    return kSprinstDone;
  }
  NoteRefusal(L"Overlay", nullptr, 0, L"the user's overlay forms cannot be read");
  return kSprinstFileWrite;
}

// Gathers everything into one record, encodes it into a document in memory and writes the file
// last, so a failure while gathering leaves an existing file at that path as it was.
uint32_t ExportSettings(const char* printerA, const char* pathA) {
  PrinterSettings printer;
  if (uint32_t code = printer.Begin(printerA, pathA, kSprinstFileWrite, PrinterAccess::Default)) return code;
  const std::wstring& printerName = printer.name();
  auto work = std::make_unique<SettingsWorkRecord>();
  FillExportHeader(printer.handle(), &work->header);
  // Borrowed, not copied: it points into the DEVMODE that `printer` holds. `printer` is declared
  // before `work` and so outlives it.
  work->oem = printer.oem();

  WCHAR driverName[kDriverNameChars] = {};
  QueryDriverName(printer.handle(), driverName);
  // Lists are numbered from 1 and slots from 0; the slot owns the list once it is loaded. A null
  // list is reported as lack of memory and ends the export.
  for (int n = 1; n <= kPerPageLists; ++n) {
    work->perPage[n - 1].reset(LoadInterSheetList(printerName.c_str(), driverName, n));
    if (work->perPage[n - 1] == nullptr) return kSprinstMemory;
    SetPerPageListDefault(work->perPage[n - 1].get(), n);
  }
  if (uint32_t code = ReadWatermarkLists(printer.handle(), printerName, driverName, work.get())) return code;
  const SETTINGSMODEL model = UiSettingsModel();
  // Must precede ReadOverlayRows, which reads the flag from the record.
  work->softOverlays = HasSoftOverlays(model.Desc());
  if (uint32_t code = ReadOverlayRows(printerName, driverName, model.Desc(), work.get())) return code;
  // A printer that has no stored options is no failure here: the library's defaults are then
  // exported.
  if (uint32_t code = ReadPrinterDevOption(printer.handle(), &work->devOption)) return code;
  GetCustomPaperData(printer.handle(), &work->customPaper);

  IniDocPtr doc(IniCreate());
  if (doc == nullptr) return kSprinstMemory;
  if (!SettingsCodec(kCodecWrite, doc.get(), work.get())) return kSprinstFileWrite;
  // The note is started again just before the write, so that what it says afterwards concerns the
  // file and not the gathering.
  BeginRefusalNote(printer.path().c_str());
  if (IniWriteFile(doc.get(), printer.path().c_str())) return kSprinstDone;
  // The last error is read directly after the failed write, before another call can change it.
  NoteFileError(GetLastError(), printer.path().c_str());
  return kSprinstFileWrite;
}

}  // namespace

// make_unique and the containers report lack of memory by throwing, and an exception must not
// cross this C entry point into the caller. The lambda captures by reference, which holds because
// Barrier returns its result before the arguments go away.
extern "C" LONG WINAPI SPRINST_SettingExport(LPCSTR printer, LPCSTR path) {
  // Whatever escapes the work reads as memory that could not be allocated.
  return Barrier("SPRINST_SettingExport", static_cast<LONG>(kSprinstMemory),
                 [&]() -> LONG { return static_cast<LONG>(ExportSettings(printer, path)); });
}
