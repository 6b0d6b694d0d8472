// Building the device description from the device data file, section by
// section, and freeing it.
#include <cstring>

#include "common/devdesc/builtin_trays.h"
#include "common/devdesc/devdesc.h"
#include "common/devdesc/devdesc_records.h"
#include "common/devdesc/device_lists.h"
#include "common/features/xqf_items.h"
#include "common/handles/held_handle.h"

namespace {

// Leaves both outputs untouched when the section is absent (offset 0) or unreadable, so the
// caller's zeros remain. The file holds 32-bit numbers, and limits must fit 16 bits to survive the
// casts.
void ReadRange16(XQFHANDLE* h, const char* section, int16_t* minimum, int16_t* maximum) {
  const DWORD offset = XqfFindSection(h, section);
  int32_t lo = 0, hi = 0, def = 0;
  if (offset == 0 || !XqfReadRange(h, offset + xqf::kRangeOffset, &lo, &hi, &def)) return;
  *minimum = static_cast<int16_t>(lo);
  *maximum = static_cast<int16_t>(hi);
}

// The same contract as ReadRange16, for limits kept at full width.
void ReadRange32(XQFHANDLE* h, const char* section, int32_t* minimum, int32_t* maximum) {
  const DWORD offset = XqfFindSection(h, section);
  int32_t lo = 0, hi = 0, def = 0;
  if (offset == 0 || !XqfReadRange(h, offset + xqf::kRangeOffset, &lo, &hi, &def)) return;
  *minimum = lo;
  *maximum = hi;
}

// The number that starts at the n-th digit character of the text (0 when none).
int16_t NumberAtDigit(const char* text, int n) {
  // Counts digit characters, not whole numbers: "PCL5 PS3" gives 5 for n = 1 and 3 for n = 2, but
  // "12" gives 12 and then 2. The count drops only on digits, since the range tests come first.
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9' && --n == 0) return static_cast<int16_t>(XqfParseInt(p));
  }
  return 0;
}

void ReadDevInfo(XQFHANDLE* h, DEVDESC* d) {
  // Rows may come in any order, and a repeated name overwrites the earlier value. A name that is
  // missing leaves its field at the zero from allocation, which is how absent stays distinct from
  // the "other" codes below.
  ForEachTableRow(h, "DevInfo", [&](const char* name, const char* value) {
    if (XqfNameEquals(name, "PrintRatePPM")) {
      d->PrintRatePPM = XqfParseInt(value);
    } else if (XqfNameEquals(name, "PrintRate")) {
      d->PrintRate = XqfParseInt(value);
    } else if (XqfNameEquals(name, "PrintRateUnit")) {
      d->PrintRateUnit = XqfNameEquals(value, "CPS")   ? 2
                         : XqfNameEquals(value, "LPM") ? 3
                         : XqfNameEquals(value, "IPM") ? 4
                                                       : 1;
    } else if (XqfNameEquals(name, "PrintableWidth")) {
      d->PrintableWidth = XqfParseInt(value);
    } else if (XqfNameEquals(name, "Staple")) {
      // Anything but "TRUE" gives 0, so here a missing row and a false one look the same.
      d->DevStaple = XqfNameEquals(value, "TRUE") ? 1 : 0;
    } else if (XqfNameEquals(name, "ColorDevice")) {
      d->ColorDevice = XqfNameEquals(value, "TRUE") ? 1 : 0;
    } else if (XqfNameEquals(name, "PDLType")) {
      d->PdlNumber1 = NumberAtDigit(value, 1);
      d->PdlNumber2 = NumberAtDigit(value, 2);
    } else if (XqfNameEquals(name, "MachineEncryption")) {
      d->MachineEncryption = XqfNameEquals(value, "AES") ? 1 : 2;
    } else if (XqfNameEquals(name, "dmColor")) {
      d->ColorClass = XqfNameEquals(value, "DMCOLOR_COLOR") ? 1 : 2;
    }
  });
}

void ReadPaperFigure(XQFHANDLE* h, DEVDESC* d) {
  ForEachTableRow(h, "PaperSizeFigure", [&](const char* name, const char* value) {
    if (XqfNameEquals(name, "FigureType")) d->PaperFigureMFP = XqfNameEquals(value, "MFP") ? 1 : 0;
  });
}

void ReadCountry(XQFHANDLE* h, DEVDESC* d) {
  XqfItems list{};
  if (!XqfOpenItems(h, "Country", &list)) return;
  // Only the first item counts; a zero offset means there is none, and Country then stays 0.
  const DWORD at = XqfItemAt(h, list, 0);
  xqf::CountryRecord rec{};
  // Every reader of the description's Country takes it as a language id.
  if (at != 0 && XqfReadBytes(h, at, sizeof rec, &rec)) d->Country = rec.language != 0 ? rec.language : rec.country;
}

template <typename Row>
void FreeList(Row*& rows) {
  FreeHeld<GlobalBlock>(rows);
}

}  // namespace

DEVDESC* BuildDevDesc(XQFHANDLE* h, DevDescLibrary library) {
  // GPTR zeroes the record. The range and table readers write only what they find, so zero limits
  // and null lists stand for missing data.
  auto* d = static_cast<DEVDESC*>(GlobalAlloc(GPTR, sizeof(DEVDESC)));
  if (d == nullptr) return nullptr;
  const bool ui = library == DevDescLibrary::UserInterface;
  // Runs before the null test, so it is also called with a null h; the switches are the one part
  // filled without a file.
  ReadFeatureSettings(h, d->Switch, ui);
  if (h == nullptr) return d;

  ReadRange16(h, "Copies", &d->CopiesMin, &d->CopiesMax);
  ReadRange16(h, "UserPaper_Width", &d->UserPaperWidthMin, &d->UserPaperWidthMax);
  ReadRange16(h, "UserPaper_Length", &d->UserPaperLengthMin, &d->UserPaperLengthMax);
  ReadRange16(h, "NME_StartNumber", &d->StartNumberMin, &d->StartNumberMax);

  d->DensityRows = ReadNamedList(h, "NME_Density", DensityValue);
  ReadDevInfo(h, d);
  // The count has to be kept with the rows, because FreeDevDesc passes it back when it frees them.
  d->MachineInfoRows = ReadMachineInfo(h, &d->MachineInfoCount);
  ReadPaperFigure(h, d);
  d->PaperSizeRows = ReadPaperList(h, d);
  d->OutPaperSizeRows = ReadOutPaperList(h);
  d->MediaTypeRows = ReadMediaTypeList(h);
  d->InTrayRows = ReadInTrayList(h);
  // Changes the process-wide tray table rather than d, so code that looks up a built-in bin after
  // this step gets the device's value. Moving it changes which steps see the new bins.
  ApplyAllInTray(h);
  // Takes the tray rows as input, so InTrayRows must be read first.
  d->MediaTypeTrayRows = ReadMediaTypeTrayList(h, d->InTrayRows);

  d->OutputTrayRows = ReadWideCommandList(h, "OutputTray");
  d->MediaWeightRows = ReadCommandList(h, "MediaWeight", true);
  d->MediaColorRows = ReadCommandList(h, "MediaColor", true);
  d->ResolutionRows = ReadResolutionList(h);
  ReadCountry(h, d);
  d->CombinationRows = ReadCommandList(h, "Combination", false);
  d->FoldingRows = ReadCommandList(h, "Folding", false);
  d->HolePunchRows = ReadPositionList(h, "HolePunch");
  d->OutputOrderRows = ReadCommandList(h, "OutputOrder", true);
  d->PerPageListPrintTypeRows = ReadCommandList(h, "PerPageListPrintType", true);
  d->MediaPrePunchedRows = ReadCommandList(h, "MediaPrePunched", true);
  d->StapleRows = ReadPositionList(h, "Staple");
  d->PerPageListStapleRows = ReadCommandList(h, "PerPageListStaple", true);
  d->OutputMethodRows = ReadWideCommandList(h, "OutputMethod");
  d->OvlFormLocationRows = ReadWideCommandList(h, "OvlForm_Location");
  d->ProfLocationRows = ReadWideCommandList(h, "Prof_Location");

  // Must follow the order of kTrayPurposeSections, since the loop pairs the two by index: entry 3
  // reads "OHPIntTray" into OHPIntTrayRows. A new purpose needs an entry in both, or the loop
  // would write through a null pointer.
  OPTIONITEM144** purposeLists[kTrayPurposeCount] = {
      &d->FCoverTrayRows,   &d->BCoverTrayRows,  &d->SeparatePageTrayRows,   &d->OHPIntTrayRows,
      &d->PIFrontCoverRows, &d->PIBackCoverRows, &d->PerPageListPaperSrcRows};
  for (size_t i = 0; i < kTrayPurposeCount; ++i) {
    *purposeLists[i] = ReadNamedList(h, kTrayPurposeSections[i], TrayPurposeValue);
  }

  d->TabPaperSizeRows = ReadTabPaperList(h);
  d->CollateRows = ReadCollateList(h);
  d->OHPInterleaveRows = ReadWideCommandList(h, "OHP_Interleave");
  d->PaperArrangementRows = ReadWideCommandList(h, "PaperArrangement");
  d->SmoothingRows = ReadNamedList(h, "Smoothing_op", LastDigitValue);
  d->ThinningRows = ReadNamedList(h, "Thinning_op", LastDigitValue);
  ReadRange32(h, "Dnst_Density", &d->DensityMin, &d->DensityMax);
  ReadRange32(h, "ColAdj_Brightness", &d->BrightnessMin, &d->BrightnessMax);
  ReadRange32(h, "ColAdj_Contrast", &d->ContrastMin, &d->ContrastMax);
  // Both kinds of library read the section; only the function that gives each row its value
  // differs.
  d->BindingEdgeMFPRows = ReadNamedList(h, "BindingEdge_MFP", ui ? BindingEdgeValue : NoValue);
  return d;
}

const DEVDESC& EmptyDevDesc() {
  // One static object, because IsEmptyDevDesc compares addresses: a copy would no longer count as
  // empty. It does not come from GlobalAlloc, so it must never reach FreeDevDesc.
  static const DEVDESC empty{};
  return empty;
}

void FreeDevDesc(DEVDESC* d) {
  if (d == nullptr) return;
  // Owns the record until the function returns, so the list pointers inside it stay readable while
  // the lists are freed.
  GlobalBlock<DEVDESC> owned(d);
  FreeMachineInfo(d->MachineInfoRows, d->MachineInfoCount);
  // Each list that BuildDevDesc fills needs a line here, or it leaks. The order of these calls
  // does not matter, as no list is read while another is freed.
  FreeList(d->PaperSizeRows);
  FreeList(d->OutPaperSizeRows);
  FreeList(d->MediaTypeRows);
  FreeList(d->InTrayRows);
  FreeList(d->OutputTrayRows);
  FreeList(d->MediaWeightRows);
  FreeList(d->MediaColorRows);
  FreeList(d->ResolutionRows);
  FreeList(d->CombinationRows);
  FreeList(d->FoldingRows);
  FreeList(d->HolePunchRows);
  FreeList(d->OutputOrderRows);
  FreeList(d->PerPageListPrintTypeRows);
  FreeList(d->MediaPrePunchedRows);
  FreeList(d->StapleRows);
  FreeList(d->PerPageListStapleRows);
  FreeList(d->OutputMethodRows);
  FreeList(d->OvlFormLocationRows);
  FreeList(d->ProfLocationRows);
  FreeList(d->FCoverTrayRows);
  FreeList(d->BCoverTrayRows);
  FreeList(d->SeparatePageTrayRows);
  FreeList(d->OHPIntTrayRows);
  FreeList(d->PIFrontCoverRows);
  FreeList(d->PIBackCoverRows);
  FreeList(d->PerPageListPaperSrcRows);
  FreeList(d->TabPaperSizeRows);
  FreeList(d->CollateRows);
  FreeList(d->OHPInterleaveRows);
  FreeList(d->PaperArrangementRows);
  FreeList(d->MediaTypeTrayRows);
  FreeList(d->DensityRows);
  FreeList(d->SmoothingRows);
  FreeList(d->ThinningRows);
  FreeList(d->BindingEdgeMFPRows);
}
