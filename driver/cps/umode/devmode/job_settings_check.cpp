#include "cps/umode/devmode/job_settings_check.h"

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/trace/trace.h"
#include "cps/umode/features/option_keywords.h"

namespace {

constexpr int kUserPaper = 256;

// One checked field: where it lies, how wide and signed it is, and its
// range: fixed (low, high), the model's own (range), a set of values
// (known), or the options of a feature (feature).
enum class Width { kU8, kI8, kU16, kI16, kI32 };

struct RangeRule {
  const WCHAR* name;
  size_t offset;
  Width width;
  int low, high;
  // The model's range of the field, in place of low and high.
  void (*range)(const JOBLIMITS&, int* low, int* high);
  // For fields whose values are a set: whether the value is one of it.
  bool (*known)(const JOBLIMITS&, int value);
  // For fields that hold a feature's choice: the feature whose option
  // table must have the value.
  const char* feature;
  // Out of range: clamp to the range (true) or take the default's value.
  bool clamp;
};

int ReadField(const OEMDEV* oem, const RangeRule& rule) {
  const auto* at = reinterpret_cast<const uint8_t*>(oem) + rule.offset;
  switch (rule.width) {
    case Width::kU8:
      return *at;
    case Width::kI8:
      return static_cast<int8_t>(*at);
    case Width::kU16:
      return static_cast<uint16_t>(at[0] | at[1] << 8);
    case Width::kI16:
      return static_cast<int16_t>(at[0] | at[1] << 8);
    case Width::kI32:
      return static_cast<int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24);
  }
  return 0;
}

void WriteField(OEMDEV* oem, const RangeRule& rule, int value) {
  auto* at = reinterpret_cast<uint8_t*>(oem) + rule.offset;
  at[0] = static_cast<uint8_t>(value);
  if (rule.width != Width::kU8 && rule.width != Width::kI8) at[1] = static_cast<uint8_t>(value >> 8);
  if (rule.width == Width::kI32) {
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
  }
}

void CopiesRange(const JOBLIMITS& l, int* low, int* high) {
  *low = 1;
  *high = l.desc != nullptr && l.desc->CopiesMax > 0 ? l.desc->CopiesMax : 9999;
}
template <int I, bool Inch>
void ShiftRange(const JOBLIMITS& l, int* low, int* high) {
  *low = Inch ? l.shifts->minimumInch[I] : l.shifts->minimum[I];
  *high = Inch ? l.shifts->maximumInch[I] : l.shifts->maximum[I];
}
void DivideRange(const JOBLIMITS& l, int* low, int* high) {
  *low = l.shifts->divideMinimum;
  *high = l.shifts->divideMaximum;
}
bool KnownPaper(const JOBLIMITS& l, int id) {
  return id == kUserPaper || (id > 0 && l.desc != nullptr && IsKnownPaperId(l.desc, l.printer, id));
}
// The output paper: the same as the original (356, 357), twice its length
// (358), a paper of the description or one of the output list.
bool KnownOutPaper(const JOBLIMITS& l, int id);
// A value that one of the description's option lists has.
template <class Row, Row* DEVDESC::*List>
bool Listed(const JOBLIMITS& l, int value) {
  return l.desc != nullptr && DeviceRowIndex(l.desc->*List, sizeof(Row), value) >= 0;
}
bool KnownOutPaper(const JOBLIMITS& l, int id) {
  return (id >= 356 && id <= 358) || KnownPaper(l, id) || Listed<OUTPAPERROW, &DEVDESC::OutPaperSizeRows>(l, id);
}
// An output method of the description, or a retention choice (stored,
// held, proof) the job header names.
bool KnownOutputMethod(const JOBLIMITS& l, int method) {
  return Listed<WIDECMDROW, &DEVDESC::OutputMethodRows>(l, method) || FeatureOptionKeyword("JobRetention", method);
}
// A punch position of the description, or a plain hole count (1 two, 2
// three, 3 four holes) as printer-type settings keep it.
bool KnownPunch(const JOBLIMITS& l, int punch) {
  return (punch >= 1 && punch <= 3) || Listed<POSITIONROW, &DEVDESC::HolePunchRows>(l, punch);
}
// A tray of the description, or none chosen (the document's own tray).
bool KnownTrayOrNone(const JOBLIMITS& l, int bin) {
  return bin == kTrayNoneChosen || Listed<INTRAYROW, &DEVDESC::InTrayRows>(l, bin);
}
// The description's range of a value (members `Min` and `Max`); `Low` to
// `High` when it has none.
template <auto Min, auto Max, int Low, int High>
void DescRange(const JOBLIMITS& l, int* low, int* high) {
  const bool given = l.desc != nullptr && l.desc->*Max > l.desc->*Min;
  *low = given ? l.desc->*Min : Low;
  *high = given ? l.desc->*Max : High;
}
constexpr auto StartNumberRange = DescRange<&DEVDESC::StartNumberMin, &DEVDESC::StartNumberMax, 1, 9999>;

#define FIELD_AT(f) L## #f, offsetof(OEMDEV, f)
#define WATERMARK_AT(f) L"WmkInfo." #f, offsetof(OEMDEV, WmkInfo) + offsetof(WMKINFO, f)

// Row kinds: a fixed range, the model's range, a set of values, a feature's
// options, an on/off value; the last two take the default's value.
#define FIXED(at, w, low, high) {at, w, low, high, nullptr, nullptr, nullptr, false}
#define MODEL(at, w, range, clamp) {at, w, 0, 0, range, nullptr, nullptr, clamp}
#define KNOWN(at, w, known) {at, w, 0, 0, nullptr, known, nullptr, false}
#define OPTION(at, w, feature) {at, w, 0, 0, nullptr, nullptr, feature, false}
#define ONOFF(f) FIXED(FIELD_AT(f), Width::kU8, 0, 1)

// The watermark is held to what its dialog lets be set: size in points,
// angle in degrees, centre in percent of half the page from its middle.
const RangeRule kRules[] = {
    MODEL(FIELD_AT(nCopies), Width::kU16, CopiesRange, true),
    FIXED(FIELD_AT(nDuplex), Width::kU8, 1, 3),
    FIXED(FIELD_AT(nOrientation), Width::kU8, 1, 2),
    KNOWN(FIELD_AT(nPaperSize), Width::kI16, KnownPaper),
    FIXED(FIELD_AT(nScale), Width::kI16, 25, 400),
    FIXED(FIELD_AT(nNup), Width::kU8, 0, 9),
    MODEL(FIELD_AT(nFrontImgShiftX), Width::kI16, (ShiftRange<0, false>), false),
    MODEL(FIELD_AT(nFrontImgShiftY), Width::kI16, (ShiftRange<1, false>), false),
    MODEL(FIELD_AT(nBackImgShiftX), Width::kI16, (ShiftRange<2, false>), false),
    MODEL(FIELD_AT(nBackImgShiftY), Width::kI16, (ShiftRange<3, false>), false),
    MODEL(FIELD_AT(nFrontImgShiftX_Inch), Width::kI16, (ShiftRange<0, true>), false),
    MODEL(FIELD_AT(nFrontImgShiftY_Inch), Width::kI16, (ShiftRange<1, true>), false),
    MODEL(FIELD_AT(nBackImgShiftX_Inch), Width::kI16, (ShiftRange<2, true>), false),
    MODEL(FIELD_AT(nBackImgShiftY_Inch), Width::kI16, (ShiftRange<3, true>), false),
    MODEL(FIELD_AT(nBindingUp), Width::kI16, (ShiftRange<4, false>), false),
    MODEL(FIELD_AT(nBindingDown), Width::kI16, (ShiftRange<5, false>), false),
    MODEL(FIELD_AT(nBindingUp_Inch), Width::kI16, (ShiftRange<4, true>), false),
    MODEL(FIELD_AT(nBindingDown_Inch), Width::kI16, (ShiftRange<5, true>), false),
    MODEL(FIELD_AT(nPageLoopNum), Width::kI16, DivideRange, false),
    KNOWN(FIELD_AT(nOutPaperSize), Width::kI16, KnownOutPaper),
    FIXED(WATERMARK_AT(wSize), Width::kU16, 7, 600),
    FIXED(WATERMARK_AT(nAngle), Width::kI16, -180, 180),
    FIXED(WATERMARK_AT(ptWmkPos.x), Width::kI32, -100, 100),
    FIXED(WATERMARK_AT(ptWmkPos.y), Width::kI32, -100, 100),
    // Paper sources, media and output: the description's lists.
    KNOWN(FIELD_AT(nDefaultSource), Width::kI16, (Listed<INTRAYROW, &DEVDESC::InTrayRows>)),
    KNOWN(FIELD_AT(nMediaType), Width::kI16, (Listed<CMDROW, &DEVDESC::MediaTypeRows>)),
    KNOWN(FIELD_AT(nOutBin), Width::kI16, (Listed<WIDECMDROW, &DEVDESC::OutputTrayRows>)),
    KNOWN(FIELD_AT(nOutputMode), Width::kU8, (Listed<CMDROW, &DEVDESC::OutputOrderRows>)),
    KNOWN(FIELD_AT(nOutputMethod), Width::kU8, KnownOutputMethod),
    KNOWN(FIELD_AT(byResolution), Width::kU8, (Listed<RESOLUTIONROW, &DEVDESC::ResolutionRows>)),
    KNOWN(FIELD_AT(nFrontCoverTray), Width::kI16, KnownTrayOrNone),
    KNOWN(FIELD_AT(nBackCoverTray), Width::kI16, KnownTrayOrNone),
    KNOWN(FIELD_AT(nOHPTray), Width::kI16, KnownTrayOrNone),
    KNOWN(FIELD_AT(CoverPrinter.nSeparatorTray), Width::kI16, KnownTrayOrNone),
    // Finishing: the device's positions and kinds.
    KNOWN(FIELD_AT(nStapleMode), Width::kU8, (Listed<POSITIONROW, &DEVDESC::StapleRows>)),
    KNOWN(FIELD_AT(nPunchNum), Width::kU8, KnownPunch),
    KNOWN(FIELD_AT(nFoldingMode), Width::kU8, (Listed<CMDROW, &DEVDESC::FoldingRows>)),
    KNOWN(FIELD_AT(nLayoutMode), Width::kU8, (Listed<CMDROW, &DEVDESC::CombinationRows>)),
    OPTION(FIELD_AT(nBinding), Width::kU8, "BindingEdge"),
    OPTION(FIELD_AT(nBindingMode), Width::kU8, "BindShift_Mode"),
    OPTION(FIELD_AT(nPageLayout), Width::kU8, "NupStyle"),
    OPTION(FIELD_AT(nPrintPosition), Width::kU8, "PrintPosition"),
    FIXED(FIELD_AT(nFrontCoverMode), Width::kU8, 1, 5),
    FIXED(FIELD_AT(nBackCoverMode), Width::kU8, 1, 5),
    OPTION(FIELD_AT(CoverPrinter.nSeparatorMode), Width::kU8, "SeparatePage_op"),
    OPTION(FIELD_AT(nJobNameMode), Width::kU8, "JobName"),
    OPTION(FIELD_AT(nServerSetting), Width::kI16, "ServerSetting"),
    // Colour and quality.
    OPTION(FIELD_AT(nColorMode), Width::kU8, "SelectColor"),
    OPTION(FIELD_AT(nSelectTwoColors), Width::kU8, "TwoColors"),
    FIXED(FIELD_AT(nColorMatch), Width::kU8, 0, 9),
    OPTION(FIELD_AT(nColorGraphics), Width::kU8, "Graphics"),
    OPTION(FIELD_AT(nEdgeType), Width::kU8, "EdgeType_op"),
    OPTION(FIELD_AT(ColorImage.nColorChg), Width::kU8, "Img_RGBColorMatch"),
    OPTION(FIELD_AT(ColorImage.nMkBlack), Width::kU8, "Img_RGBGray"),
    OPTION(FIELD_AT(ColorImage.nScreen), Width::kU8, "Img_Halftone"),
    OPTION(FIELD_AT(ColorChar.nColorChg), Width::kU8, "Text_RGBColorMatch"),
    OPTION(FIELD_AT(ColorChar.nMkBlack), Width::kU8, "Text_RGBGray"),
    OPTION(FIELD_AT(ColorChar.nScreen), Width::kU8, "Text_Halftone"),
    OPTION(FIELD_AT(ColorGraphics.nColorChg), Width::kU8, "Graph_RGBColorMatch"),
    OPTION(FIELD_AT(ColorGraphics.nMkBlack), Width::kU8, "Graph_RGBGray"),
    OPTION(FIELD_AT(ColorGraphics.nScreen), Width::kU8, "Graph_Halftone"),
    MODEL(FIELD_AT(nMonoDensity), Width::kI8, (DescRange<&DEVDESC::DensityMin, &DEVDESC::DensityMax, -5, 1>), false),
    MODEL(FIELD_AT(nMonoBrightness), Width::kI8,
          (DescRange<&DEVDESC::BrightnessMin, &DEVDESC::BrightnessMax, -15, 15>), false),
    MODEL(FIELD_AT(nMonoContrast), Width::kI8, (DescRange<&DEVDESC::ContrastMin, &DEVDESC::ContrastMax, -15, 15>),
          false),
    // Stamps: kinds, pages and colours.
    OPTION(FIELD_AT(nStampType), Width::kU8, "CP_StampType"),
    OPTION(FIELD_AT(nPattern), Width::kU8, "CP_Pattern"),
    OPTION(FIELD_AT(nPatternSize), Width::kU8, "CP_PatternSize"),
    OPTION(FIELD_AT(nAngle), Width::kI16, "CP_Angle"),
    OPTION(FIELD_AT(nCPE_SS_Color), Width::kI16, "CPE_SS_Color"),
    OPTION(FIELD_AT(nHFE_TextColor), Width::kI16, "HFE_TextColor"),
    OPTION(FIELD_AT(nNumberingType), Width::kU8, "HF_Type"),
    OPTION(FIELD_AT(nNumberingColor), Width::kU8, "HF_Color"),
    OPTION(FIELD_AT(nNumberingMode), Width::kU8, "HF_PagetoPrint"),
    OPTION(FIELD_AT(DateTimePageNo.nDT_PagetoPrint), Width::kI16, "DPE_DateTimePagetoPrint"),
    OPTION(FIELD_AT(DateTimePageNo.nDT_Color), Width::kI16, "DPE_DateTimeColor"),
    OPTION(FIELD_AT(DateTimePageNo.nPN_PrintNumColor), Width::kI16, "DPE_PageNumColor"),
    OPTION(FIELD_AT(nFixedStamp), Width::kU8, "CP_FixedStamp_op"),
    OPTION(FIELD_AT(nRecordStamp), Width::kU8, "CP_RegistStamp_op"),
    OPTION(FIELD_AT(nDateFormat), Width::kU8, "CP_Date"),
    OPTION(FIELD_AT(nTimeFormat), Width::kU8, "CP_Time"),
    FIXED(FIELD_AT(nBackPattern), Width::kU8, 0, 8),
    OPTION(FIELD_AT(nHFE_DevSetting), Width::kI16, "HFE_SelectDevSetting"),
    OPTION(FIELD_AT(nHFE_PagetoPrint), Width::kU8, "HFE_PagetoPrint"),
    FIXED(FIELD_AT(nPageStampMode), Width::kU8, 0, 2),
    FIXED(FIELD_AT(nDateStampMode), Width::kU8, 1, 2),
    FIXED(FIELD_AT(nOHPMode), Width::kU8, 1, 2),
    KNOWN(FIELD_AT(nSmoothing), Width::kU8, (Listed<OPTIONITEM144, &DEVDESC::SmoothingRows>)),
    OPTION(WATERMARK_AT(nStyle), Width::kI16, "WM_Style"),
    OPTION(FIELD_AT(nOverlay), Width::kU8, "Ovl_Pages"),
    OPTION(FIELD_AT(nFormLaying), Width::kU8, "Ovl_Placement"),
    MODEL(FIELD_AT(nNumberingStartNum), Width::kI16, StartNumberRange, false),
    MODEL(FIELD_AT(dwStartNumber), Width::kI32, StartNumberRange, false),
    MODEL(FIELD_AT(dwHFE_StartNumber), Width::kI32, StartNumberRange, false),
    MODEL(FIELD_AT(nPageStampStartPage), Width::kI16, StartNumberRange, false),
    MODEL(FIELD_AT(nPageStampStartNum), Width::kI16, StartNumberRange, false),
    MODEL(FIELD_AT(DateTimePageNo.nPN_StartPage), Width::kI32, StartNumberRange, false),
    MODEL(FIELD_AT(DateTimePageNo.nPN_StartNum), Width::kI32, StartNumberRange, false),
    // On/off values.
    ONOFF(bCollate), ONOFF(bJobOffset), ONOFF(bStaple), ONOFF(bPunch), ONOFF(bFolding), ONOFF(bCenterStapleFold),
    ONOFF(bCenterErase), ONOFF(bTrim), ONOFF(bLayout), ONOFF(bPageLoop), ONOFF(bPileMode), ONOFF(bTandem),
    ONOFF(bFrontCover), ONOFF(bBackCover), ONOFF(bOHP), ONOFF(CoverPrinter.bSeparator), ONOFF(bBinding),
    ONOFF(bImgShift), ONOFF(bNup), ONOFF(bMusenToji), ONOFF(bTonerSave), ONOFF(bDraftPrint), ONOFF(bGlossyMode),
    ONOFF(bPoint4Char), ONOFF(bDiminBarcode), ONOFF(bColorSeparation), ONOFF(bEdgeType), ONOFF(bSmoothing),
    ONOFF(bWmk), ONOFF(bHeadFooter), ONOFF(bCopyProtect), ONOFF(bPaperOption1), ONOFF(bEmailNotify),
    ONOFF(bChapterMode),
};

#undef FIXED
#undef MODEL
#undef KNOWN
#undef OPTION
#undef ONOFF
#undef FIELD_AT
#undef WATERMARK_AT

// The record as it stands before any data file is read: its values are
// what the settings hold for a feature left at its start.
OEMDEV MakeBuiltinImage() {
  OEMDEV image{};
  InitBuiltinOEMDev(&image);
  return image;
}
const OEMDEV& BuiltinImage() {
  static const OEMDEV image = MakeBuiltinImage();
  return image;
}

// Puts one field in range; true when it changed.
bool CheckField(OEMDEV* oem, const RangeRule& rule, const JOBLIMITS& limits) {
  const int value = ReadField(oem, rule);
  int low = rule.low, high = rule.high;
  if (rule.range != nullptr) rule.range(limits, &low, &high);
  int fixed = ReadField(limits.defaults, rule);
  bool inRange = value >= low && value <= high;
  if (rule.known != nullptr) inRange = rule.known(limits, value);
  // A choice is in range when the feature has it, or when it is the
  // model's default or the built-in record's value (which stand outside the
  // options while a feature is off).
  if (rule.feature != nullptr) inRange = FeatureOptionKeyword(rule.feature, value) != nullptr;
  if (rule.known != nullptr || rule.feature != nullptr)
    inRange = inRange || value == fixed || value == ReadField(&BuiltinImage(), rule);
  if (inRange) return false;
  if (rule.clamp) fixed = value < low ? low : high;
  WriteField(oem, rule, fixed);
  Trace(L"the job's %ls %d is out of range; %d is used", rule.name, value, fixed);
  return true;
}

}  // namespace

JobSettingsResult CheckJobSettings(OEMDEV* oem, const JOBLIMITS& limits) {
  if (!IsValidOEMDev(nullptr, nullptr, oem)) {
    // Not this model's record, or damaged: nothing in it can be trusted.
    *oem = *limits.defaults;
    UpdateOEMDevChecksum(oem);
    Trace(L"the job's private settings are not valid (header, size, model or checksum); the model's defaults "
                L"are used");
    return JobSettingsResult::kReplaced;
  }
  bool changed = false;
  for (const RangeRule& rule : kRules) changed = CheckField(oem, rule, limits) || changed;
  // Texts cut to their fields, lengths and counts within their arrays; the
  // checksum is fresh afterwards.
  SanitizeOEMDev(oem);
  return changed ? JobSettingsResult::kCorrected : JobSettingsResult::kKept;
}
