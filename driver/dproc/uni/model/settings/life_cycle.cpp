// Reset, merge and public update of the private settings record.
#include "dproc/uni/model/settings/life_cycle.h"

#include <winspool.h>

#include <cstring>
#include <cstdlib>
#include <cwchar>

#include "common/devdesc/count_rows.h"
#include "common/devoption/devoption_builtin.h"
#include "common/facts/excel_job_ctrl.h"
#include "common/facts/mono_driver.h"
#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "common/facts/vendor_word.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/oemdev/record_facts.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/model/settings/paper_list.h"
#include "common/handles/printer_by_name.h"

namespace {

// A null or empty table gives false, so the merge then leaves the record's value alone.
template <typename Row>
bool HasRowValue(const Row* rows, int value) {
  for (const Row* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return true;
  }
  return false;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Finds the requested paper, by size when dmPaperSize is 0 and by id otherwise, then stores id,
// size and margins and refreshes what depends on them. A paper that is not found leaves the record
// unchanged.
void MergePaper(const SETTINGSMODEL& model, OEMDEV* oem, const DEVMODEW& in, HANDLE printer, const DEVDMODE* devDMode) {
  const DEVDESC& desc = model.Desc();
  int index = -1;
  int matchedId = kPaperUserSize;
  if (in.dmPaperSize == 0) {
    int i = 0;
    for (const PAPERROW* row = desc.PaperSizeRows;
         row != nullptr && row->head.keyword[0] != '\0'; ++row, ++i) {
      // Both sides may differ by up to 3 units (0.1 mm each): a row of 2100 x 2970 accepts 2103 x
      // 2967 but not 2104 x 2970. The first row that fits wins.
      if (std::abs(row->width - in.dmPaperWidth) <= 3 && std::abs(row->length - in.dmPaperLength) <= 3) {
        index = i;
        matchedId = row->head.value;
        break;
      }
    }
    if (index < 0) index = FindPaperListIndex(model, *oem, devDMode, kPaperUserSize, printer);
  } else {
    index = FindPaperListIndex(model, *oem, devDMode, in.dmPaperSize, printer);
  }
  if (index < 0) return;
  // The same id again means nothing to do, except for the user size, whose dimensions can change
  // under an unchanged id.
  if (in.dmPaperSize == oem->nPaperSize && in.dmPaperSize != kPaperUserSize) return;

  oem->nPaperSize = static_cast<int16_t>(in.dmPaperSize != 0 ? in.dmPaperSize : matchedId);
  OEMSIZE32 size{};
  GetPaperListSize(model, *oem, devDMode, index, &size, printer);
  if (oem->nPaperSize == kPaperUserSize && !IsEmptyDevDesc(desc)) {
    // The caller's size is the record's user size from now on, as the
    // plug-ins' merge takes it: a later apply or merge keeps it.
    TakeUserPaperSize(desc, oem, in.dmPaperWidth, in.dmPaperLength);
    // The record's paper size is held within the model's range: with a minimum of 900, a width of
    // 500 becomes 900. Without a description the size from the paper list stays.
    size.cx = Clamp(in.dmPaperWidth, desc.UserPaperWidthMin, desc.UserPaperWidthMax);
    size.cy = Clamp(in.dmPaperLength, desc.UserPaperLengthMin, desc.UserPaperLengthMax);
  }
  const int32_t* margins = nullptr;
  // Rests on the combined list beginning with PaperSizeRows in the same order, since the index is
  // used for both. Entries after those rows take the user paper margins.
  if (static_cast<size_t>(index) < CountRows(desc.PaperSizeRows)) {
    margins = desc.PaperSizeRows[index].margins;
  } else {
    margins = desc.UserPaperMargins;
  }
  oem->sizPaper = {static_cast<int16_t>(size.cx), static_cast<int16_t>(size.cy)};
  oem->rcMargin = {static_cast<int16_t>(margins[0]), static_cast<int16_t>(margins[1]), static_cast<int16_t>(margins[2]),
                   static_cast<int16_t>(margins[3])};
  // Comes after the new paper size and margins are stored, because CalcAutoZoom works from the
  // record.
  if (oem->bScaleAuto != 0) oem->nScale = static_cast<int16_t>(CalcAutoZoom(desc, *oem));
  if (oem->nOutPaperSize == kOutSameAsOriginal || oem->nOutPaperSize == kOutSameAsOriginal2) {
    oem->sizOutPaper = oem->sizPaper;
  }
}

// Both axes must match one row; otherwise the record keeps its resolution. Among rows with equal
// dpi the last one wins, but a record already at that dpi returns early, so its nResoHV and
// byResolution are not switched to another row's.
void MergeResolution(const DEVDESC& desc, OEMDEV* oem, const DEVMODEW& in) {
  const RESOLUTIONROW* last = nullptr;
  for (const RESOLUTIONROW* row = desc.ResolutionRows;
       row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->xDpi == in.dmPrintQuality && row->yDpi == in.dmYResolution) last = row;
  }
  if (last == nullptr || (oem->nResoH == in.dmPrintQuality && oem->nResoV == in.dmYResolution)) return;
  oem->nResoH = last->xDpi;
  oem->nResoV = last->yDpi;
  oem->nResoHV = last->third;
  oem->byResolution = static_cast<uint8_t>(last->head.value);
}

void MergeDuplex(const DEVDESC& desc, OEMDEV* oem, const DEVMODEW& in) {
  if (IsBooklet(*oem)) return;  // a booklet stays a booklet
  // Any value other than vertical or horizontal counts as simplex.
  int k = (in.dmDuplex == DMDUP_VERTICAL || in.dmDuplex == DMDUP_HORIZONTAL) ? in.dmDuplex : DMDUP_SIMPLEX;
  oem->nDuplex = k != DMDUP_SIMPLEX ? kDuplexTwoSided : kDuplexOneSided;
  // The PRN variant also runs for simplex, the MFP variant only for two-sided output.
  if (desc.sw(DevSwitch::BindingEdge) != 0) {
    MergeDuplexPRN(oem, k);
  } else if (k != DMDUP_SIMPLEX) {
    MergeDuplexMFP(desc, oem, in);
  }
}

}  // namespace

// Gives FALSE when no printer handle can be had from either argument.
BOOL IsMonoDriverPrinter(HANDLE printer, const WCHAR* printerName) {
  PrinterByName byName(printer == nullptr ? printerName : nullptr);
  HANDLE h = printer != nullptr ? printer : byName.get();
  return h != nullptr ? IsMonoDriverOfPrinter(h) : FALSE;
}

// The names are compared over their whole fields, so bytes after a terminator count too: equal
// text with different padding is a different header.
bool HasOwnOEMDevHeader(const OEMDEV& oem, const OEMDEV& builtin) {
  return oem.dwSize == kOEMDevSize && oem.dwSignature == kOEMDevSignature && oem.dwVersion == kOEMDevVersion &&
         oem.dwOEMDevSize == kOEMDevSize && std::memcmp(oem.szModel, builtin.szModel, sizeof oem.szModel) == 0 &&
         std::memcmp(oem.szPDL, builtin.szPDL, sizeof oem.szPDL) == 0;
}

// Works in layers: the built-in record, the monochrome setting, then the stored record. Without a
// built-in default the record is not touched, and without a printer the first two layers stand.
void ResetToFirstSettings(const SETTINGSMODEL& model, OEMDEV* oem, const WCHAR* printerName) {
  if (oem == nullptr || model.builtinDefault == nullptr) return;
  *oem = *model.builtinDefault;
  // Must follow the copy above, which would overwrite it. A stored record accepted below replaces
  // this colour mode as well.
  if (IsMonoDriverPrinter(nullptr, printerName)) oem->nColorMode = 1;
  PrinterByName printer(printerName);
  if (printer.get() == nullptr) return;
  OEMDEV first{};
  DWORD type = 0;
  DWORD needed = 0;
  // Longer data makes the call fail, and the test of `needed` rejects shorter data, which would
  // leave the tail of `first` zero.
  if (GetPrinterDataW(printer.get(), const_cast<WCHAR*>(kEasySetFirstValue), &type, reinterpret_cast<BYTE*>(&first),
                      sizeof first, &needed) == ERROR_SUCCESS &&
      needed == sizeof first && HasOwnOEMDevHeader(first, *model.builtinDefault)) {
    SanitizeOEMDev(&first);
    *oem = first;
  }
}

// Fields are written straight into `dm` before the paper's presence in the list decides the
// result, so FALSE with a non-null `dm` still means an updated DEVMODE, only without a form name.
// A null printerName keeps the device name.
BOOL UpdateCmnDModeArea(const SETTINGSMODEL& model, DEVMODEW* dm, const OEMDEV& oem, const DEVDMODE* devDMode,
                        const WCHAR* printerName) {
  if (dm == nullptr) return FALSE;
  const DEVDESC& desc = model.Desc();
  if (printerName != nullptr) {
    std::memset(dm->dmDeviceName, 0, sizeof dm->dmDeviceName);
    lstrcpynW(dm->dmDeviceName, printerName, CCHDEVICENAME);
  }
  PrinterByName printer(printerName);
  auto list = BuildCombinedPaperList(model, oem, devDMode, printer.get());
  int index = -1;
  for (size_t i = 0; i < list.size() && index < 0; ++i) {
    if (list[i].id == oem.nPaperSize) index = static_cast<int>(i);
  }

  dm->dmOrientation = oem.nOrientation;
  dm->dmPaperSize = oem.nPaperSize;
  dm->dmPaperLength = oem.sizPaper.cy;
  dm->dmPaperWidth = oem.sizPaper.cx;
  // The record's own nScale is not passed on; the public scale is fixed at 100.
  dm->dmScale = 100;
  dm->dmCopies = static_cast<short>(oem.nCopies);
  dm->dmDefaultSource = oem.nDefaultSource;
  dm->dmPrintQuality = oem.nResoH;
  dm->dmColor = desc.ColorClass == 2 ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;

  // The description's default serves when the printer cannot be opened and is otherwise handed to
  // GetExcelJobCtrl. The duplex update gets a true flag only if the setting is on and the process
  // is Excel.
  DWORD excel = static_cast<DWORD>(desc.ExcelJobCtrlDefault);
  if (printer.get() != nullptr) excel = GetExcelJobCtrl(printer.get(), GetVendorWord(), excel);
  UpdatePublicDuplex(model, dm, oem, excel != 0 && IsExcelProcess());

  dm->dmYResolution = oem.nResoV;
  // Other nTTFont values leave dmTTOption as it was.
  if (oem.nTTFont == 0) dm->dmTTOption = DMTT_SUBDEV;
  if (oem.nTTFont == 1) dm->dmTTOption = DMTT_DOWNLOAD;
  dm->dmMediaType = oem.nMediaType;
  dm->dmICMMethod = oem.ColorICM.nMethod;
  dm->dmICMIntent = oem.ColorICM.nIntent;

  if (index >= 0) {
    std::memset(dm->dmFormName, 0, sizeof dm->dmFormName);
    lstrcpynW(dm->dmFormName, list[index].name, CCHFORMNAME);
    return TRUE;
  }
  dm->dmFields &= ~static_cast<DWORD>(DM_FORMNAME);
  std::memset(dm->dmFormName, 0, sizeof dm->dmFormName);
  return FALSE;
}

// Checks the record's header, merges the marked fields one by one, normalises the result and only
// then writes `out`. `in` is no longer read at that point, so `out` may be the same DEVMODE. A
// FALSE from the last step does not undo the changes to the record.
BOOL MergeDMode(const SETTINGSMODEL& model, DEVMODEW* out, OEMDEV* oem, const DEVMODEW& in, const WCHAR* printerName,
                const DEVOPTION* devOption) {
  if (oem == nullptr) return FALSE;
  const DEVDESC& desc = model.Desc();
  // The record comes from the caller: one that is not this model's is
  // replaced by the printer's first settings before anything reads it.
  if (model.builtinDefault != nullptr && !HasOwnOEMDevHeader(*oem, *model.builtinDefault)) {
    ResetToFirstSettings(model, oem, printerName);
  }
  oem->hPrinterSlot = 0;
  DEVOPTION option{};
  // The device options come from the caller, else the model's default, else the built-in ones.
  // They serve the paper list lookups through `local`.
  if (devOption != nullptr) {
    option = *devOption;
  } else if (model.defaultOption != nullptr) {
    option = *model.defaultOption;
  } else {
    InitBuiltinDevOption(&option);
  }
  DEVDMODE local{};
  InitDevDMode(&local, option);
  PrinterByName printer(printerName);

  DWORD f = in.dmFields;
  if ((f & DM_ORIENTATION) && (in.dmOrientation == DMORIENT_PORTRAIT || in.dmOrientation == DMORIENT_LANDSCAPE)) {
    oem->nOrientation = static_cast<uint8_t>(in.dmOrientation);
  }
  if (f & DM_PAPERSIZE) MergePaper(model, oem, in, printer.get(), &local);
  if ((f & DM_MEDIATYPE) && HasRowValue(desc.MediaTypeRows, static_cast<int>(in.dmMediaType))) {
    oem->nMediaType = static_cast<int16_t>(in.dmMediaType);
  }
  // Without the model's data there is no copies limit: the record's count stays.
  if ((f & DM_COPIES) && !IsEmptyDevDesc(desc)) {
    // With a limit of 99, a request for 150 gives 99; 0 or a negative count gives 1.
    int copies = in.dmCopies < desc.CopiesMax ? in.dmCopies : desc.CopiesMax;
    oem->nCopies = static_cast<uint16_t>(copies > 0 ? copies : 1);
  }
  if ((f & DM_DEFAULTSOURCE) && HasRowValue(desc.InTrayRows, in.dmDefaultSource)) {
    oem->nDefaultSource = in.dmDefaultSource;
  }
  // Either flag is enough, yet both numbers are compared, so a caller that marks only one must
  // still fill in the other for a row to match.
  if (f & (DM_PRINTQUALITY | DM_YRESOLUTION)) MergeResolution(desc, oem, in);
  if (f & DM_DUPLEX) MergeDuplex(desc, oem, in);

  // These run after all merges, and even when no field was marked, because a merged value can
  // clash with binding, N-up, booklet or combination settings already in the record.
  NormalizeBindingEdge(desc, oem);
  NormalizeNupStyle(oem);
  NormalizeBookletBinding(oem);
  NormalizeCombinationOp(desc, oem);
  return UpdateCmnDModeArea(model, out, *oem, &local, printerName);
}
