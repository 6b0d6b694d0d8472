// A settings import staged whole before anything it changes is written: the
// ten per-page lists, the watermark lists, the printer's shared watermarks,
// device options, custom papers and collate state (with the right to
// administer the printer) and the DEVMODE
// with the file's settings go into one value of the user's printer key in
// one write, the step that commits the import. They are then written to
// their own places and the staged value is removed. A process that dies
// before the commit changed nothing; one that dies after it leaves the
// staged value, and the next settings entry point of the printer (export,
// import, default setting) writes the rest first, so no reader of them meets
// a mix of old and new. Each step writes a trace line ("settings import:
// staged", "settings import: InterSheet3 written", "settings import:
// personal watermarks written", "settings import: overlay forms written",
// ..., "settings import: done").
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/devoption/devoption.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

inline constexpr const WCHAR* kImportStageValue = L"SettingsImportStaged";

struct ImportStage {
  std::array<InterSheetPtr, kPerPageLists> perPage;
  // The file's watermark lists: the personal list and the order are the
  // user's; the shared list is written with the printer's data only.
  bool watermarks = false;
  std::vector<WMKINFO> sharedWatermarks;
  std::vector<WMKINFO> personalWatermarks;
  std::vector<WMORDER> watermarkOrder;
  // The file's overlay forms, of the model's kind: they replace the user's list.
  bool overlays = false;
  bool softOverlays = true;
  std::vector<OVERLAYROW> overlayRows;
  bool printerData = false;  // the shared watermarks and the next three are written
  DEVOPTION devOption{};
  CUSTOMPAPERDATA customPaper{};
  DWORD collate = 0;
  bool printerDevMode = false;  // the DEVMODE is stored as the printer's too
  std::vector<BYTE> devmode;
};

// The commit: the stage as one value. False when it cannot be written
// (nothing changed then).
bool CommitImportStage(const std::wstring& printerName, const std::wstring& driverName, const ImportStage& stage);

// Writes a committed stage to its places and removes it. kSprinstDone, or the
// code of the write that failed (the stage is kept for the next try).
uint32_t WriteImportStage(HANDLE printer, const std::wstring& printerName, const std::wstring& driverName,
                          const ImportStage& stage);

// Finishes an import that a process left committed but unwritten: reads the
// staged value of the printer, if any, and writes it. kSprinstDone when
// nothing was pending or all was written.
uint32_t FinishStagedImport(HANDLE printer, const std::wstring& printerName);

// Removes a staged value (after an import that failed while writing and put
// back what it had written).
void DropImportStage(const std::wstring& printerName, const std::wstring& driverName);
