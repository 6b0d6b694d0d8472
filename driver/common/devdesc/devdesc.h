// The device description: what the printer model can do, built once per
// library from ZEPLOR_D.XQF and read by every page, the settings model, the
// device capabilities and the rendering plug-in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/devdesc/devdesc_rows.h"
#include "common/devdesc/feature_switches.h"
#include "common/xqf/xqf_reader.h"

struct DEVDESC {
  int32_t Switch[kDevSwitchCount];  // "FeatureSetting", indexed by DevSwitch
  int16_t CopiesMax, CopiesMin;
  int16_t UserPaperWidthMin, UserPaperWidthMax;  // 0.1 mm
  int16_t UserPaperLengthMin, UserPaperLengthMax;
  int16_t StartNumberMax, StartNumberMin;
  int32_t PrintRatePPM;
  int32_t PrintRate;
  uint8_t PrintRateUnit;  // 2 CPS, 3 LPM, 4 IPM, 1 other, 0 absent
  int32_t PrintableWidth;
  int32_t DevStaple;
  int32_t ColorDevice;
  int16_t PdlNumber1, PdlNumber2;
  uint8_t MachineEncryption;  // 1 AES, 2 other, 0 absent
  int32_t MachineInfoCount;   // rows, end row included
  MACHINEINFOROW* MachineInfoRows;
  uint8_t ColorClass;  // 1 DMCOLOR_COLOR, 2 other, 0 absent
  int32_t PaperFigureMFP;
  PAPERROW* PaperSizeRows;
  int32_t UserPaperMinWidth, UserPaperMaxWidth, UserPaperMinLength, UserPaperMaxLength;
  int32_t UserPaperMargins[4];
  uint8_t UserPaperGroupD[120];
  int32_t UserPaperArea[4];
  OUTPAPERROW* OutPaperSizeRows;
  CMDROW* MediaTypeRows;
  INTRAYROW* InTrayRows;
  WIDECMDROW* OutputTrayRows;
  CMDROW* MediaWeightRows;
  CMDROW* MediaColorRows;
  RESOLUTIONROW* ResolutionRows;
  int32_t Country;              // the Windows language id of the model's country
  int32_t ExcelJobCtrlDefault;  // written by the default-settings builder
  CMDROW* CombinationRows;
  CMDROW* FoldingRows;
  POSITIONROW* HolePunchRows;
  CMDROW* OutputOrderRows;
  CMDROW* PerPageListPrintTypeRows;
  CMDROW* MediaPrePunchedRows;
  POSITIONROW* StapleRows;
  CMDROW* PerPageListStapleRows;
  WIDECMDROW* OutputMethodRows;
  WIDECMDROW* OvlFormLocationRows;
  WIDECMDROW* ProfLocationRows;
  OPTIONITEM144* FCoverTrayRows;
  OPTIONITEM144* BCoverTrayRows;
  OPTIONITEM144* SeparatePageTrayRows;
  OPTIONITEM144* OHPIntTrayRows;
  OPTIONITEM144* PIFrontCoverRows;
  OPTIONITEM144* PIBackCoverRows;
  OPTIONITEM144* PerPageListPaperSrcRows;
  TABPAPERROW* TabPaperSizeRows;
  COLLATEROW* CollateRows;
  WIDECMDROW* OHPInterleaveRows;
  WIDECMDROW* PaperArrangementRows;
  MEDIATYPETRAYROW* MediaTypeTrayRows;
  OPTIONITEM144* DensityRows;
  OPTIONITEM144* SmoothingRows;
  OPTIONITEM144* ThinningRows;
  OPTIONITEM144* BindingEdgeMFPRows;
  int32_t DensityMax, DensityMin;
  int32_t BrightnessMax, BrightnessMin;
  int32_t ContrastMax, ContrastMin;

  int32_t sw(DevSwitch s) const { return Switch[static_cast<size_t>(s)]; }
};

static_assert(offsetof(DEVDESC, CopiesMax) == 4 * kDevSwitchCount);

// The description of a model whose data is missing: every switch off, every
// list and range empty. Each library's boundary (an export, a COM method, a
// dialog procedure) hands this to the code below when it holds no
// description, so that code takes a reference and never asks about null.
const DEVDESC& EmptyDevDesc();
// True for the description that stands in for missing data (not for one read
// from a file that happens to be empty).
inline bool IsEmptyDevDesc(const DEVDESC& desc) { return &desc == &EmptyDevDesc(); }
// What a boundary hands down: `desc`, or the empty description for null.
inline const DEVDESC& DevDescOrEmpty(const DEVDESC* desc) { return desc != nullptr ? *desc : EmptyDevDesc(); }

// Forms are the user's own files (the soft overlay dialog), not the device's:
// the model says so, or it has no data to say otherwise.
inline bool HasSoftOverlays(const DEVDESC& desc) {
  return IsEmptyDevDesc(desc) || desc.sw(DevSwitch::Overlay_DlgType) != 0;
}

// Which library builds the description: a few values differ in the
// user-interface library, which knows the user's locale and the static
// binding-edge table.
enum class DevDescLibrary { UserInterface, Other };

// A new description, or null when it cannot be allocated. A null file gives
// the description of an empty file.
DEVDESC* BuildDevDesc(XQFHANDLE* file, DevDescLibrary library);
// Frees every list and the record; null does nothing.
void FreeDevDesc(DEVDESC* desc);

// The bin value of the built-in tray row whose purpose keyword for the named
// purpose list equals `purposeKeyword`; 0 when there is none.
BOOL GetTrayBinForPurpose(const char* purposeSection, const char* purposeKeyword, int32_t* bin);
