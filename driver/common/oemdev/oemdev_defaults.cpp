/*
 * Turns a record holding the built-in settings into a model's factory settings. BuildDefaultOEMDev
 * drives the run, and its helpers work in two ways: some find a section's item and read numbers or
 * texts at fixed places inside it, others take the section's default keyword and look up its
 * number in an option table. A lookup that fails leaves the field alone, so the built-in value
 * stays. Order matters, because later steps read fields that earlier ones filled: the output
 * paper, the binding edge, the server paper and the tray media. The checksum comes last.
 */
#include "common/oemdev/oemdev_defaults.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "common/features/feature_table.h"
#include "common/features/option_item.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_text.h"
#include "common/oemdev/record_facts.h"
#include "common/oemdev/section_defaults.h"
#include "common/stamps/copy_protect_strings.h"
#include "common/xqf/xqf_walk.h"

namespace {

// Record offsets of the sections read here directly.
constexpr DWORD kPaperId = 16, kPaperWidth = 24, kPaperLength = 28, kPaperMargins = 136, kPaperMarginsFlag = 288;
// The two paper sections lay out their items differently: the width stands at 24 in a PaperSize
// item but at 312 in an OutPaperSize item, so the offsets cannot be shared.
constexpr DWORD kOutPaperId = 16, kOutPaperWidth = 312, kOutPaperLength = 316;
constexpr DWORD kResoX = 20, kResoY = 24, kResoThird = 28;
// Title, text and font hold the file offset of a string, which ReadText follows; the other
// watermark offsets hold the numbers themselves.
constexpr DWORD kWmTitle = 20, kWmText = 32, kWmFont = 44, kWmStyle = 48, kWmSize = 52, kWmColor = 56, kWmAngle = 60,
                kWmPos = 64, kWmFrame = 72;
constexpr int32_t kGrayWatermark = 0x808080;
constexpr uint8_t kCopyProtectWithDeviceStrings = 3;  // copy-protect dialog type offering the device's strings
constexpr uint8_t kBlankCoverByDriver = 1, kBlankCoverByDevice = 4;

int32_t ReadInt32(XQFHANDLE* f, DWORD at) {
  int32_t v = 0;
  XqfReadWhole(f, at, sizeof v, &v);
  return v;
}

int16_t ReadInt16(XQFHANDLE* f, DWORD at) {
  int16_t v = 0;
  XqfReadWhole(f, at, sizeof v, &v);
  return v;
}

// A row of an option table of any row size whose keyword equals `keyword`.
const OPTIONITEM* FindRow(const void* table, const char* keyword) {
  // An empty keyword is refused, so it cannot match a row that has no keyword.
  if (table == nullptr || keyword == nullptr || keyword[0] == '\0') return nullptr;
  // The step between rows comes from the first row, which lets one search serve tables whose rows
  // are longer than OPTIONITEM but begin with one.
  const size_t stride = static_cast<const OPTIONITEM*>(table)->rowSize;
  // A step shorter than OPTIONITEM would make rows overlap, and a step of 0 would read the first
  // row again and again.
  if (stride < sizeof(OPTIONITEM)) return nullptr;
  const size_t n = CountOptionRows(table, stride);
  for (size_t i = 0; i < n; ++i) {
    const OPTIONITEM* row = OptionRowAt(table, stride, i);
    if (XqfNameEquals(row->keyword, keyword)) return row;
  }
  return nullptr;
}

// The section's default keyword matched in a table: the row, or null.
const OPTIONITEM* DefaultRow(XQFHANDLE* f, const char* section, const void* table) {
  char key[32];
  return ReadDefaultKeyword(f, section, key) ? FindRow(table, key) : nullptr;
}

// The section's default keyword matched in the feature's built-in options.
const OPTIONITEM* DefaultFeatureRow(XQFHANDLE* f, const char* section) {
  return DefaultRow(f, section, FindFeatureOptions(section));
}

// The cast keeps only what the field's type can hold: 257 fits an int16_t tray number but would
// become 1 in a uint8_t field. Check the field's width before adding a section.
template <typename T>
void SetFirstValue(XQFHANDLE* f, const char* section, T* field) {
  int32_t v;
  if (ReadFirstItemValue(f, section, &v)) *field = static_cast<T>(v);
}

template <typename T>
void SetRangeDefault(XQFHANDLE* f, const char* section, T* field) {
  int32_t v;
  if (ReadRangeDefault(f, section, &v)) *field = static_cast<T>(v);
}

// The file supplies only the keyword; the number stored comes from the matching row of the
// feature's built-in options. A keyword without a row changes nothing.
template <typename T>
void SetFeatureValue(XQFHANDLE* f, const char* section, T* field) {
  if (const OPTIONITEM* row = DefaultFeatureRow(f, section)) *field = static_cast<T>(row->value);
}

// The bin is looked up by section and keyword together, so the section name passed here has to be
// one that GetTrayBinForPurpose knows.
template <typename T>
void SetTrayBin(XQFHANDLE* f, const char* section, T* field) {
  char key[32];
  int32_t bin = 0;
  if (ReadDefaultKeyword(f, section, key) && GetTrayBinForPurpose(section, key, &bin)) *field = static_cast<T>(bin);
}

void ReadPaper(XQFHANDLE* f, const char* paperKeyword, OEMDEV* d) {
  const DWORD item = FindItemOrFirst(f, "PaperSize", paperKeyword);
  if (item == 0) return;
  d->nPaperSize = static_cast<int16_t>(ReadInt32(f, item + kPaperId));
  d->sizPaper.cx = static_cast<int16_t>(ReadInt32(f, item + kPaperWidth));
  d->sizPaper.cy = static_cast<int16_t>(ReadInt32(f, item + kPaperLength));
  // The paper's margins count only when its record says it carries them.
  const bool margins = ReadInt32(f, item + kPaperMarginsFlag) != 0;
  int16_t* m[4] = {&d->rcMargin.left, &d->rcMargin.top, &d->rcMargin.right, &d->rcMargin.bottom};
  // Without margins of its own the paper gets four zeros, so the margins of the built-in paper do
  // not stay behind with a different size. With them, left, top, right and bottom come from item
  // offsets 136, 140, 144 and 148.
  for (DWORD i = 0; i < 4; ++i) *m[i] = margins ? static_cast<int16_t>(ReadInt32(f, item + kPaperMargins + 4 * i)) : 0;
}

void ReadOutPaper(XQFHANDLE* f, OEMDEV* d) {
  const DWORD item = FindItemOrFirst(f, "OutPaperSize", nullptr);
  if (item == 0) return;
  d->nOutPaperSize = static_cast<int16_t>(ReadInt32(f, item + kOutPaperId));
  // Copies the size that ReadPaper stored, so ReadPaper has to run first.
  if (d->nOutPaperSize == kOutPaperSameAsOriginal) {
    d->sizOutPaper = d->sizPaper;
  } else {
    d->sizOutPaper.cx = static_cast<int16_t>(ReadInt32(f, item + kOutPaperWidth));
    d->sizOutPaper.cy = static_cast<int16_t>(ReadInt32(f, item + kOutPaperLength));
  }
}

// A user paper length: both metric fields and their inch twins.
void ReadUserPaperLength(XQFHANDLE* f, const char* section, int32_t factor, int16_t* inMM, int16_t* outMM,
                         int32_t* inIN, int32_t* outIN) {
  int32_t v;
  if (!ReadRangeDefault(f, section, &v)) return;
  *inMM = *outMM = static_cast<int16_t>(v);
  *inIN = *outIN = MetricToInchUnits(v, factor);
}

// Scales the range default to the metric field's unit, then converts that scaled figure for the
// inch twin. With scale 10 and factor 100, a default of 5 gives 50 in mm and (5000 + 127) / 254 =
// 20 in inch.
void ReadShift(XQFHANDLE* f, const char* section, int32_t scale, int32_t inchFactor, int16_t* mm, int16_t* inch) {
  int32_t v;
  if (!ReadRangeDefault(f, section, &v)) return;
  *mm = static_cast<int16_t>(v * scale);
  *inch = static_cast<int16_t>(MetricToInchUnits(v * scale, inchFactor));
}

void ReadText(XQFHANDLE* f, DWORD item, DWORD field, WCHAR* dst, size_t capacity) {
  DWORD at = 0;
  // Clearing comes first, so a field whose string offset is 0 ends as an empty text and not as the
  // built-in one. The capacity counts characters, hence the multiplication.
  std::memset(dst, 0, capacity * sizeof(WCHAR));
  if (XqfReadWhole(f, item + field, sizeof at, &at) && at != 0) XqfReadStringW(f, at, dst, capacity);
}

// The item whose key equals the section's default keyword: its offset, its
// position among the items and its key; 0 when there is none.
DWORD FindDefaultItem(XQFHANDLE* f, const char* section, DWORD* position, char (&key)[32]) {
  char def[32];
  if (!ReadDefaultKeyword(f, section, def)) return 0;
  const DWORD item = FindItem(f, section, def, position);
  // An item whose key cannot be read counts as no item, so callers may use key and position
  // whenever the result is not 0.
  return item != 0 && ReadItemKeyAt(f, item, key) ? item : 0;
}

void ReadWatermark(XQFHANDLE* f, const DEVDESC* desc, OEMDEV* d) {
  DWORD position = 0;
  char key[32];
  const DWORD item = FindDefaultItem(f, "Watermark", &position, key);
  if (item == 0) return;
  // Stored before the WM_None test, so the list still points at the "none" entry while WmkInfo
  // keeps its built-in contents.
  d->wWmkListPos = static_cast<uint16_t>(position);
  if (XqfNameEquals(key, "WM_None")) return;
  WMKINFO& w = d->WmkInfo;
  ReadText(f, item, kWmTitle, w.szWmkTitle, std::size(w.szWmkTitle));
  ReadText(f, item, kWmText, w.szWmkStr, std::size(w.szWmkStr));
  ReadText(f, item, kWmFont, w.szFontName, std::size(w.szFontName));
  w.nStyle = ReadInt16(f, item + kWmStyle);
  w.wSize = static_cast<uint16_t>(ReadInt16(f, item + kWmSize));
  // A device without colour gets the grey 0x808080, whatever colour the item carries.
  w.crColor = desc->ColorDevice == 0 ? kGrayWatermark : ReadInt32(f, item + kWmColor);
  w.nAngle = ReadInt16(f, item + kWmAngle);
  w.ptWmkPos.x = ReadInt32(f, item + kWmPos);
  w.ptWmkPos.y = ReadInt32(f, item + kWmPos + 4);
  w.wFrame = static_cast<uint16_t>(ReadInt16(f, item + kWmFrame));
}

void ReadResolution(XQFHANDLE* f, OEMDEV* d) {
  DWORD position = 0;
  char key[32];
  const DWORD item = FindDefaultItem(f, "Resolution", &position, key);
  if (item == 0) return;
  d->byResolution = static_cast<uint8_t>(position);
  d->nResoH = static_cast<int16_t>(ReadInt32(f, item + kResoX));
  d->nResoV = static_cast<int16_t>(ReadInt32(f, item + kResoY));
  d->nResoHV = static_cast<int16_t>(ReadInt32(f, item + kResoThird));
  // The number is searched from the sixth character of the key on; a key of five characters or
  // fewer has nothing there and gives 0.
  d->nResoBit = static_cast<int16_t>(std::strlen(key) > 5 ? XqfNumberInText(key + 5) : 0);
}

// A source profile: the option value and, for the object profiles, its
// display name as the profile's name.
void ReadSourceProfile(XQFHANDLE* f, const char* section, int16_t* id, PROFILEENTRY* entry) {
  const OPTIONITEM* row = DefaultFeatureRow(f, section);
  if (row == nullptr) return;
  *id = static_cast<int16_t>(row->value);
  // The common RGB profile passes no entry, because it has a number in the record but no name
  // field.
  if (entry == nullptr) return;
  const WCHAR* name = OptionRowName(const_cast<OPTIONITEM*>(row), row->rowSize);
  if (name != nullptr) SetFieldTextW(entry->szProfileName, name);
}

void ReadProfileLocation(XQFHANDLE* f, const DEVDESC* desc, OEMDEV* d) {
  const OPTIONITEM* row = DefaultRow(f, "Prof_Location", desc->ProfLocationRows);
  if (row == nullptr) return;
  // One location applies to the three source profiles, the simulation profile and the destination
  // profile alike; the per-object destination entries are not touched.
  for (PROFILEENTRY* p : {&d->CharRGBSc, &d->ImageRGBSc, &d->GraphRGBSc, &d->SimProfile, &d->DestProfile}) {
    p->dwSrcType = row->value;
  }
  d->dwProfSrcType = row->value;
}

// Two numberings share nBinding. With the switch on, the edge follows the orientation: 0 when
// nOrientation is 1, otherwise 2. With it off, the value must lie in 14..17, so the built-in 0
// first becomes 14, and then the file's default may replace it. The section and the feature have
// different names here, which is why DefaultRow is given the table directly.
void SetBindingEdge(XQFHANDLE* f, const DEVDESC* desc, OEMDEV* d) {
  if (desc->sw(DevSwitch::BindingEdge) != 0) {
    d->nBinding = d->nOrientation == 1 ? 0 : 2;
    return;
  }
  if (d->nBinding < 14 || d->nBinding > 17) d->nBinding = 14;
  if (const OPTIONITEM* row = DefaultRow(f, "BindingEdge_MFP", FindFeatureOptions("BindingEdge"))) {
    d->nBinding = static_cast<uint8_t>(row->value);
  }
}

// Media of each input tray: the model's tray rows other than the automatic
// tray, in order, at most ten, with the automatic tray's media.
void FillTrayMedia(const DEVDESC* desc, OEMDEV* d) {
  const INTRAYROW* rows = desc->InTrayRows;
  int slot = 0;
  // The table ends at a row with an empty keyword. The slot advances only for rows that are
  // stored, so an automatic tray in first place leaves no gap: the next tray still takes slot 0.
  // Slots beyond the last tray keep their built-in contents.
  for (size_t i = 0; rows != nullptr && rows[i].head.keyword[0] != '\0' && slot < kPTInfoTrays; ++i) {
    if (rows[i].head.value == kTrayAuto) continue;
    PTINFO& p = d->PTInfoEach[slot++];
    SetFieldTextA(p.szKey, rows[i].head.keyword);
    p.nValue = rows[i].head.value;
    // Taken from nMediaType and PTInfoAuto, so the media sections must have been read before this
    // runs.
    p.nPaperType2 = d->nMediaType;
    p.nPaperWeight = d->PTInfoAuto.nPaperWeight;
    p.nPaperColor = d->PTInfoAuto.nPaperColor;
    p.nPaperPrePunched = d->PTInfoAuto.nPaperPrePunched;
  }
}

}  // namespace

void ApplyCopyProtectStringDefault(const DEVSLOTITEM* row, OEMDEV* d) {
  if (row == nullptr) return;
  const auto value = static_cast<uint8_t>(row->option.head.value);
  // Only the number of the chosen kind is written; the other stamp number keeps its earlier value.
  if (row->deviceSlot != 0) {
    d->nStampType = 1;
    d->nRecordStamp = value;
  } else {
    d->nStampType = 0;
    d->nFixedStamp = value;
  }
}

int32_t MetricToInchUnits(int32_t v, int32_t factor) {
  // Adding 127, half of 254, rounds lengths from zero up to the nearest unit. 2100 with factor 100
  // gives 210127 / 254 = 827, and 2970 with factor 1000 gives 2970127 / 254 = 11693. The product
  // is formed in 64 bits because factor 1000 passes the 32-bit range once v exceeds 2147483.
  return static_cast<int32_t>((static_cast<int64_t>(v) * factor + 127) / 254);
}

void BuildDefaultOEMDev(XQFHANDLE* f, DEVDESC* desc, const char* paperKeyword, OEMDEV* d, PERPAGEDEFAULTS* perPage) {
  if (f == nullptr || desc == nullptr || d == nullptr) return;

  ReadPaper(f, paperKeyword, d);
  ReadOutPaper(f, d);
  int32_t v;
  // Both fields take the same number, since the tray records later copy their type from nMediaType
  // and the rest of their media from PTInfoAuto.
  if (ReadFirstItemValue(f, "MediaType", &v)) d->nMediaType = d->PTInfoAuto.nPaperType2 = static_cast<int16_t>(v);
  SetFirstValue(f, "MediaWeight", &d->PTInfoAuto.nPaperWeight);
  SetFirstValue(f, "MediaColor", &d->PTInfoAuto.nPaperColor);
  SetFirstValue(f, "MediaPrePunched", &d->PTInfoAuto.nPaperPrePunched);
  SetFirstValue(f, "InTray", &d->nDefaultSource);
  SetRangeDefault(f, "Copies", &d->nCopies);
  SetFirstValue(f, "Collate", &d->bCollate);
  const int32_t factor = desc->PaperFigureMFP != 0 ? 1000 : 100;
  ReadUserPaperLength(f, "UserPaper_Width", factor, &d->sizInUserDefPaperMM.cx, &d->sizOutUserDefPaperMM.cx,
                      &d->sizInUserDefPaperIN.cx, &d->sizOutUserDefPaperIN.cx);
  ReadUserPaperLength(f, "UserPaper_Length", factor, &d->sizInUserDefPaperMM.cy, &d->sizOutUserDefPaperMM.cy,
                      &d->sizInUserDefPaperIN.cy, &d->sizOutUserDefPaperIN.cy);
  SetFirstValue(f, "PaperOption1", &d->bPaperOption1);
  SetFirstValue(f, "PaperOption2", &d->bPaperOption2);
  SetFirstValue(f, "Staple", &d->nStapleMode);
  SetFirstValue(f, "HolePunch", &d->nPunchNum);
  SetFirstValue(f, "Folding", &d->nFoldingMode);
  SetFirstValue(f, "Combination", &d->nLayoutMode);
  SetFirstValue(f, "OutputTray", &d->nOutBin);
  SetFirstValue(f, "OutputOrder", &d->nOutputMode);
  // A missing section leaves its member of perPage as the caller set it, so the caller should fill
  // the struct beforehand.
  if (perPage != nullptr) {
    SetFirstValue(f, "PerPageListStaple", &perPage->nStaple);
    SetTrayBin(f, "PerPageListPaperSrc", &perPage->nPaperSrcBin);
    SetFirstValue(f, "PerPageListPrintType", &perPage->nPrintType);
    SetRangeDefault(f, "PPSInsertPage", &perPage->nInsertPage);
  }
  ReadShift(f, "BindShift_Front", 1, 1000, &d->nBindingUp, &d->nBindingUp_Inch);
  ReadShift(f, "BindShift_Back", 1, 1000, &d->nBindingDown, &d->nBindingDown_Inch);
  ReadShift(f, "ImgShiftPrn_FrontH", 10, 100, &d->nFrontImgShiftX, &d->nFrontImgShiftX_Inch);
  ReadShift(f, "ImgShiftPrn_FrontV", 10, 100, &d->nFrontImgShiftY, &d->nFrontImgShiftY_Inch);
  ReadShift(f, "ImgShiftPrn_BackH", 10, 100, &d->nBackImgShiftX, &d->nBackImgShiftX_Inch);
  ReadShift(f, "ImgShiftPrn_BackV", 10, 100, &d->nBackImgShiftY, &d->nBackImgShiftY_Inch);
  SetRangeDefault(f, "DivideFinish", &d->nPageLoopNum);
  SetFirstValue(f, "OHP_Interleave", &d->nOHPMode);
  SetTrayBin(f, "FCoverTray", &d->nFrontCoverTray);
  SetTrayBin(f, "BCoverTray", &d->nBackCoverTray);
  SetTrayBin(f, "SeparatePageTray", &d->CoverPrinter.nSeparatorTray);
  SetTrayBin(f, "OHPIntTray", &d->nOHPTray);
  if (const OPTIONITEM* row = DefaultRow(f, "OvlForm_Location", desc->OvlFormLocationRows)) {
    d->dwOvlSrcType = row->value;
  }
  ReadWatermark(f, desc, d);
  SetRangeDefault(f, "NME_StartNumber", &d->nNumberingStartNum);
  // A model that prints colour names its colour modes, the default first; one
  // that does not keeps the record's greyscale.
  SetFeatureValue(f, "SelectColor", &d->nColorMode);
  SetFeatureValue(f, "ColorSetting", &d->nColorMatch);
  SetFeatureValue(f, "Text_RGBColorMatch", &d->ColorChar.nColorChg);
  SetFeatureValue(f, "Text_Halftone", &d->ColorChar.nScreen);
  SetFeatureValue(f, "Text_RGBGray", &d->ColorChar.nMkBlack);
  SetFeatureValue(f, "Img_RGBColorMatch", &d->ColorImage.nColorChg);
  SetFeatureValue(f, "Img_Halftone", &d->ColorImage.nScreen);
  SetFeatureValue(f, "Img_RGBGray", &d->ColorImage.nMkBlack);
  char key[32];
  // With a default keyword present, anything but Graph_MatchImage gives 0; without one the
  // built-in value stays.
  if (ReadDefaultKeyword(f, "Graphics", key)) d->nColorGraphics = XqfNameEquals(key, "Graph_MatchImage") ? 1 : 0;
  SetFeatureValue(f, "Graph_RGBColorMatch", &d->ColorGraphics.nColorChg);
  SetFeatureValue(f, "Graph_Halftone", &d->ColorGraphics.nScreen);
  SetFeatureValue(f, "Graph_RGBGray", &d->ColorGraphics.nMkBlack);
  ReadResolution(f, d);
  ReadSourceProfile(f, "RGBProf", &d->nCommonRGBColor, nullptr);
  ReadSourceProfile(f, "Text_RGBProf", &d->nCharRGBColor, &d->CharRGBSc);
  ReadSourceProfile(f, "Img_RGBProf", &d->nImageRGBColor, &d->ImageRGBSc);
  ReadSourceProfile(f, "Graph_RGBProf", &d->nGraphicsRGBColor, &d->GraphRGBSc);
  ReadProfileLocation(f, desc, d);
  SetFeatureValue(f, "Text_Destination", &d->nCharDestColor);
  SetFeatureValue(f, "Img_Destination", &d->nImageDestColor);
  SetFeatureValue(f, "Graph_Destination", &d->nGraphDestColor);
  SetFeatureValue(f, "SimulationProf", &d->nSimProfileMode);
  SetFeatureValue(f, "DestinationProf", &d->nDestProfileMode);
  if (ReadDefaultKeyword(f, "MatchPaperColor", key)) {
    d->bMatchPaperColor = XqfNameEquals(key, "MatchPaperColorON") ? 1 : 0;
  }
  SetFeatureValue(f, "Simu_CMYKGray", &d->nSimCMYKGray);
  if (const OPTIONITEM* row = DefaultRow(f, "NME_Density", desc->DensityRows)) {
    d->nNumberingDensity = static_cast<uint8_t>(row->value);
  }
  if (const OPTIONITEM* row = DefaultRow(f, "Smoothing_op", desc->SmoothingRows)) {
    d->nSmoothing = static_cast<uint8_t>(row->value);
  }
  if (const OPTIONITEM* row = DefaultRow(f, "Thinning_op", desc->ThinningRows)) {
    d->nThinning = static_cast<uint8_t>(row->value);
  }
  SetFeatureValue(f, "EdgeType_op", &d->nEdgeType);
  // The keyword is read only when the switch has the value 3; a keyword without a row reaches
  // ApplyCopyProtectStringDefault as null and changes nothing.
  if (desc->sw(DevSwitch::CopyProtect_DlgType) == kCopyProtectWithDeviceStrings &&
      ReadDefaultKeyword(f, "CPE_StringTYPE3_op", key)) {
    ApplyCopyProtectStringDefault(FindCopyProtectStringRow(key), d);
  }
  if (ReadDefaultKeyword(f, "CPE_CP_Pattern", key)) {
    if (const DEVSLOTITEM* row = FindCopyProtectPatternRow(key))
      d->nBackPattern = static_cast<uint8_t>(row->option.head.value);
  }
  SetRangeDefault(f, "Dnst_Density", &d->nMonoDensity);
  SetRangeDefault(f, "ColAdj_Brightness", &d->nMonoBrightness);
  SetRangeDefault(f, "ColAdj_Contrast", &d->nMonoContrast);
  SetFirstValue(f, "Img_Edge", &d->nImgEdge);
  SetFirstValue(f, "Text_Edge", &d->nTextEdge);
  SetFirstValue(f, "Graph_Edge", &d->nGraphEdge);
  SetFirstValue(f, "EdgeType", &d->bEdgeType);
  WriteBuiltinFontTable(d);
  desc->ExcelJobCtrlDefault = 0;
  SetFirstValue(f, "RectOutMode", &d->bRectOutMode);
  SetBindingEdge(f, desc, d);
  // Compares the metric shifts only, after both ReadShift calls for binding have run.
  d->bBindingSame = d->nBindingUp == d->nBindingDown ? 1 : 0;
  d->nFontDownLoad = 0;
  // Has to follow the UserPaper reads, whose result it copies.
  d->sizServerPaper = d->sizInUserDefPaperMM;
  FillTrayMedia(desc, d);
  // Each cover starts on the first kind of the table its switch chooses: a
  // blank cover the driver makes (1) or one the device makes (4).
  const bool frontByDriver = desc->sw(DevSwitch::FCoverPrint) != 0;
  const bool backByDriver = desc->sw(DevSwitch::BCoverPrint) != 0;
  d->nFrontCoverMode = frontByDriver ? kBlankCoverByDriver : kBlankCoverByDevice;
  d->nBackCoverMode = backByDriver ? kBlankCoverByDriver : kBlankCoverByDevice;
  // Gets the same two flags that chose the cover modes above, so the option tables and the modes
  // stay matched.
  PointCoverOptionTables(frontByDriver, backByDriver);
  // Stays the last step: any field written after it would leave dwCheckSum out of date.
  UpdateOEMDevChecksum(d);
}
