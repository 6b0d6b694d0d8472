#include "cps/umode/pjl/header_rules.h"

#include <cstring>
#include <initializer_list>

#include "common/devoption/devoption_list.h"
#include "cps/umode/macro/macro_line.h"
#include "cps/umode/pjl/pjl_tables.h"
#include "cps/umode/pjl/user_auth_rules.h"
#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/tray_media.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"

void HeaderWriter::Write(const char* name) {
  if (name != nullptr) WriteMacroLine(pdevobj, driver, lines, name, &job);
}

namespace {

using H = HeaderWriter&;

const OEMDEV& Oem(H h) { return *h.job.oem; }
int Switch(H h, DevSwitch s) { return h.job.desc != nullptr ? h.job.desc->sw(s) : 0; }
bool PjlVersion1(H h) { return Switch(h, DevSwitch::QVPJLVer) == 1; }
bool SeparatorsByDevice(H h) {
  return Switch(h, DevSwitch::SeparatePagePrint) != 0 && Switch(h, DevSwitch::SeparatePageByDriver) == 0;
}
bool CopyProtectionActive(H h) {
  const OEMDEV& o = Oem(h);
  return o.bCopyProtect && (o.bStamp || o.bTimeDate || o.bSerialNo || o.bDistributionNumber || o.bJobNumber);
}
bool StampKindAllowed(H h) {
  return (Switch(h, DevSwitch::HeaderFooterNumber_HeaderFooter) && Oem(h).bHeadFooter) ||
         Switch(h, DevSwitch::HeaderFooterNumber_Number);
}
bool OwnColorSettings(H h) { return Oem(h).nColorMatch == 8; }
int NupKind(H h) {
  const int n = Oem(h).bNup ? Oem(h).nNup : 0;
  return n >= 7 && n <= 9 ? 0 : n;
}

// The line the job's colour-setting entry names for this header entry.
void ColorRow(H h, const char* entry) {
  if (h.color == nullptr || h.color->rows == nullptr) return;
  h.Write(h.color->rows[FindMacroKeyRow(h.color->rows, entry)].value);
}

// The four per-object colour rules, for images, text and graphics.
struct ObjectColor {
  const char* prefix;  // "Img_", "Text_", "Graph_"
  int16_t OEMDEV::*rgb;
  COLOROBJECT OEMDEV::*object;
};
constexpr ObjectColor kImage{"Img_", &OEMDEV::nImageRGBColor, &OEMDEV::ColorImage};
constexpr ObjectColor kText{"Text_", &OEMDEV::nCharRGBColor, &OEMDEV::ColorChar};
constexpr ObjectColor kGraphics{"Graph_", &OEMDEV::nGraphicsRGBColor, &OEMDEV::ColorGraphics};

void WriteObjectLine(H h, const ObjectColor& c, const char* suffix) {
  char name[40] = {};
  std::strcat(std::strcpy(name, c.prefix), suffix);
  h.Write(name);
}

void ObjectRule(H h, const char* entry, const ObjectColor& c, int which) {
  if (!OwnColorSettings(h)) return ColorRow(h, entry);
  const COLOROBJECT& object = Oem(h).*c.object;
  switch (which) {
    case 0:
      return WriteObjectLine(h, c, Oem(h).*c.rgb == 0 ? "DeviceRGB" : "sRGB");
    case 1:
      return WriteObjectLine(h, c, object.nColorChg == 0 ? "Vivid" : "Photographic");
    case 2:
      return WriteObjectLine(h, c, object.nMkBlack == 0 ? "4Color" : object.nMkBlack == 1 ? "BandG" : "BlackOnly");
    default:
      return WriteObjectLine(h, c, object.nScreen == 1 ? "Detail" : "Smooth");
  }
}

const char* OnOff(bool on, const char* yes, const char* no) { return on ? yes : no; }

void DateTimeRule(H h, const char* entry) {
  const DATETIMEPAGENO& t = Oem(h).DateTimePageNo;
  if (PjlVersion1(h) || !t.bDateTime) return;
  if (std::strcmp(entry, "DPE_DateTimePagetoPrint") == 0)
    return h.Write(OnOff(t.nDT_PagetoPrint == 2, "DPE_DateTime1stPageOnly", "DPE_DateTimeAllPages"));
  if (std::strcmp(entry, "DPE_DateTimePosition") == 0) return h.Write(DateTimePositionLine(t.nDT_Position));
  if (std::strcmp(entry, "DPE_DateTimeColor") == 0) return h.Write(DateTimeColorLine(t.nDT_Color));
  h.Write(entry);  // "DPE_DateTimeDate", "DPE_DateTimeTime"
}

void HeaderFooterNumbers(H h, bool print, const char* off, const char* digits, const char* fixed) {
  if (PjlVersion1(h) || !Oem(h).bHeadFooter) return;
  h.Write(!print ? off : Oem(h).bHFE_Digit ? digits : fixed);
}

const char* FoldingLine(const OEMDEV& o) {
  static const char* const modes[] = {"HalfFoldIn",    "Z_Fold2",         "Z_Fold1",          "FoldCntrFoldIn",
                                      "HalfFoldOut",   "LetterFoldIn",    "LetterFoldOut",    "ZigzagFoldIn",
                                      "ZigzagFoldOut", "DParallelFoldIn", "DParallelFoldOut", "GateFoldIn",
                                      "GateFoldOut",   "MLetterFoldIn",   "MLetterFoldOut",   "MHalfFold"};
  if (o.bFolding) return o.nFoldingMode >= 1 && o.nFoldingMode <= 15 ? modes[o.nFoldingMode] : modes[0];
  return o.bCenterStapleFold ? "FoldCntrFoldIn" : "FoldingOFF";
}

const char* LayoutLine(H h) {
  const OEMDEV& o = Oem(h);
  static const char* const modes[] = {"LayoutNormal2in1", "LayoutRpt2in1", "TwoRepeatR_L",  "TwoRepeatR_R",
                                      "TwoRepeatR_U",     "TwoRepeatR_D",  "LayoutAdhesive"};
  if (o.bLayout) return o.nLayoutMode >= 1 && o.nLayoutMode <= 6 ? modes[o.nLayoutMode] : modes[0];
  if (o.nDuplex == 3 && Switch(h, DevSwitch::BookletPrint) == 0) return "LayoutBooklet4in1";
  return o.bMusenToji ? "LayoutAdhesive" : "LayoutNormal";
}

const char* CoverLine(bool on, int deviceMakes, int mode, const char* blank, const char* print, const char* off) {
  if (!on || deviceMakes != 0) return off;
  return mode == 4 ? blank : mode == 5 ? print : off;
}

const char* OutPaperLine(H h) {
  const OEMDEV& o = Oem(h);
  const int id = ResolveOutPaperId(h.job.desc, o.nPaperSize, o.nOutPaperSize);
  if (IsServerFormId(id) || id == kPaperUserSize || IsCustomPaperId(id)) {
    if (Switch(h, DevSwitch::Dlg_ColorSetting) == 2) return "OutPaperCustomXYI";
    return o.byUnitInUserDefPaper == 0 ? "OutPaperCustomM" : "OutPaperCustomI";
  }
  return "OutPaperSize";
}

const char* MediaTypeLine(H h) {
  int index = 0;
  if (h.job.desc == nullptr || h.job.desc->MediaTypeRows == nullptr) return nullptr;
  if (!GetMediaTypeIndex(h.job.desc, Oem(h), &index)) return nullptr;
  return h.job.desc->MediaTypeRows[index].head.keyword;
}

int PrePunched(const OEMDEV& o) {
  if (o.nDefaultSource == kTrayAuto) return o.PTInfoAuto.nPaperPrePunched;
  for (const PTINFO& entry : o.PTInfoEach)
    if (entry.nValue == o.nDefaultSource) return entry.nPaperPrePunched;
  return 0;  // no entry carries the tray: nothing is pre-punched
}

const char* FinishLine(const OEMDEV& o) {
  if (!o.bStaple) return o.bCenterStapleFold ? "CenterStaple" : "FinishNone";
  switch (o.nStapleMode) {
    case 3:
      return "FinishLeft1Point";
    case 4:
      return "FinishRight1Point";
    case 5:
    case 6:
    case 7:
      return "FinishAny2Point";
    case 8:
      return "CenterStaple";
    default:
      return "FinishNone";
  }
}

const char* HolePunchLine(const OEMDEV& o) {
  if (!o.bPunch) return "HolePunchOFF";
  switch (o.nPunchNum) {
    case 1:
    case 4:
    case 5:
    case 6:
      return "TwoHoles";
    case 2:
    case 7:
    case 8:
    case 9:
      return "ThreeHoles";
    case 3:
    case 10:
    case 11:
    case 12:
      return "FourHoles";
    default:
      return "HolePunchOFF";
  }
}

const char* LowDensityLine(int density) {
  static const char* const levels[] = {"LowDensityLevel1", "LowDensityLevel2", "LowDensityLevel3", "LowDensityLevel4",
                                       "LowDensityLevel5"};
  if (density >= -5 && density <= -1) return levels[density + 5];
  return density == 1 ? "LowDensityLevel7" : "LowDensityLevel6";
}

template <size_t N>
const char* Pick(const char* const (&lines)[N], int index, const char* otherwise) {
  return index >= 0 && static_cast<size_t>(index) < N && lines[index] != nullptr ? lines[index] : otherwise;
}

using RuleFn = void (*)(H h, const char* entry);
struct HeaderRule {
  const char* entry;
  RuleFn apply;
};

#define R(name, ...)                   \
  {                                    \
    name, [](H h, const char* entry) { \
      (void)h, (void)entry;            \
      __VA_ARGS__;                     \
    }                                  \
  }
#define SAME(name)                                       \
  {                                                      \
    name, [](H h, const char* entry) { h.Write(entry); } \
  }

const HeaderRule kRules[] = {
    R("NonUI1", {
      for (const char* line : {"StartJob", "Comment", "UserName", "QVCOE", "DriverJobId", "StringCodeSet", "DateStamp"})
        h.Write(line);
    }),
    R("JobName", h.Write(Oem(h).nJobNameMode == 1 ? "JobNameCustom" : "JobNameAuto")),
    R("QvDriver", if (!PjlVersion1(h)) h.Write("QvDriver")),
    R("JobRetention", {
      static const char* const methods[] = {"NormalPrint", "StoreJob", "PrintHold", "SecurePrint",
                                            "ProofPrint",  "SaveBox",  "SaveBoxAndPrint"};
      h.Write(Pick(methods, Oem(h).nOutputMethod, nullptr));
    }),
    R("OutputMethod", {
      switch (Oem(h).nOutputMethod) {
        case 0: return h.Write("NormalPrint");
        case 3: for (const char* line : {"SecurePrint", "SecurePrintId", "SecPassword"}) h.Write(line); return;
        case 7: return h.Write("SaveBox");
        case 8: return h.Write("SaveBoxAndPrint");
        case 9: return h.Write("WaitMode");
        case 10: return h.Write("ProofAndPrint");
        case 11: return h.Write("TouchAndPrint");
        default: return;
      }
    }),
    R("BoxHold", if (Oem(h).nOutputMethod == 7 || Oem(h).nOutputMethod == 8) {
      h.Write("BoxNum");
      h.Write("BoxFileName");
    }),
    SAME("HostName"), SAME("AccessNumber"), SAME("ColAdj_Brightness"), SAME("ColAdj_Contrast"), SAME("InTray"),
    SAME("MediaType"), SAME("MediaWeight"), SAME("MediaColor"), SAME("OutputTray"),
    R("EmailNotify", h.Write(OnOff(Oem(h).bEmailNotify, "EmailNotifyON", "EmailNotifyOFF"))),
    R("Collate", {
      if (!Oem(h).bCollate) return h.Write("CollateOFF");
      if (Oem(h).CoverPrinter.nSeparatorMode == 1 && !SeparatorsByDevice(h)) return;
      h.Write("CollateON");
    }),
    R("SelectColor", h.Write(OnOff(Oem(h).nColorMode == 0, "FullColor", "GrayScale"))),
    R("SelectColorMFP", {
      const int mode = Oem(h).nColorMode;
      h.Write(mode == 2 ? "2Color" : mode == 0 ? "FullColor" : "GrayScale");
    }),
    R("TwoColors", if (Oem(h).nColorMode == 2) {
      static const char* const colors[] = {"BlackRed", "BlackGreen", "BlackBlue", "BlackCyan", "BlackMagenta",
                                           "BlackYellow"};
      h.Write(Pick(colors, Oem(h).nSelectTwoColors, "BlackRed"));
    }),
    R("Resolution", h.Write(OnOff(Oem(h).byResolution == 0, "600dpi_4bit", "600dpi_1bit"))),
    R("ColorSeparation", h.Write(OnOff(Oem(h).bColorSeparation, "ColorSeparationON", "ColorSeparationOFF"))),
    R("Point4Character", h.Write(OnOff(Oem(h).bPoint4Char, "Point4CharacterON", "Point4CharacterOFF"))),
    R("DiminBarcode", h.Write(OnOff(Oem(h).bDiminBarcode, "DiminBarcodeON", "DiminBarcodeOFF"))),
    R("TonerSave", h.Write(Oem(h).bTonerSave ? "TonerSaveON" : Oem(h).bDraftPrint ? "DraftPrintON" : "TonerSaveOFF")),
    R("Img_RGBProf", ObjectRule(h, entry, kImage, 0)),
    R("Img_RGBColorMatch", ObjectRule(h, entry, kImage, 1)),
    R("Img_RGBGray", ObjectRule(h, entry, kImage, 2)),
    R("Img_Halftone", ObjectRule(h, entry, kImage, 3)),
    R("Text_RGBProf", ObjectRule(h, entry, kText, 0)),
    R("Text_RGBColorMatch", ObjectRule(h, entry, kText, 1)),
    R("Text_RGBGray", ObjectRule(h, entry, kText, 2)),
    R("Text_Halftone", ObjectRule(h, entry, kText, 3)),
    R("Graph_RGBProf", ObjectRule(h, entry, kGraphics, 0)),
    R("Graph_RGBColorMatch", ObjectRule(h, entry, kGraphics, 1)),
    R("Graph_RGBGray", ObjectRule(h, entry, kGraphics, 2)),
    R("Graph_Halftone", ObjectRule(h, entry, kGraphics, 3)),
    R("Graphics", {
      if (!OwnColorSettings(h)) return ColorRow(h, entry);
      h.Write(OnOff(Oem(h).nColorGraphics == 0, "Graph_MatchText", "Graph_MatchImage"));
    }),
    R("Img_Edge", h.Write(OnOff(OwnColorSettings(h) && Oem(h).nImgEdge, "Img_EdgeON", "Img_EdgeOFF"))),
    R("Text_Edge", {
      const bool on = OwnColorSettings(h) ? Oem(h).nTextEdge != 0 : Oem(h).bTonerSave != 0;
      h.Write(OnOff(on, "Text_EdgeON", "Text_EdgeOFF"));
    }),
    R("Graph_Edge", {
      const bool on = OwnColorSettings(h) ? Oem(h).nGraphEdge != 0 : Oem(h).bTonerSave != 0;
      h.Write(OnOff(on, "Graph_EdgeON", "Graph_EdgeOFF"));
    }),
    R("EdgeType_op", if (Switch(h, DevSwitch::EdgeType_op)) {
      if (!Oem(h).bEdgeType) return h.Write("EdgeA");
      const int type = Oem(h).nEdgeType;
      h.Write(type == 1 ? "EdgeC" : type == 2 ? "EdgeD" : "EdgeB");
    }),
    R("PaperOption1", if (Switch(h, DevSwitch::PaperOption1))
        h.Write(OnOff(Oem(h).bPaperOption1, "PaperOption1ON", "PaperOption1OFF"))),
    R("WithHeaderPage", if (SeparatorsByDevice(h))
        h.Write(OnOff(Oem(h).CoverPrinter.nSeparatorMode == 1, "WithHeaderPageON", "WithHeaderPageOFF"))),
    R("TrayChain", h.Write(OnOff(Oem(h).nDefaultSource == kTrayAuto, "TrayChainYES", "TrayChainNO"))),
    R("TrayMapping", h.Write("TrayMappingOFF")),
    R("ColorMatching", h.Write(OnOff(Oem(h).nColorMatch == 9, "ColorMatchingNO", "ColorMatchingYES"))),
    R("HPProfile", {
      const int match = Oem(h).nColorMatch;
      if (match == 0 || match == 2 || match == 3) return h.Write("HPProfile_sRGB");
      if (match == 8) h.Write(OnOff(Oem(h).nCommonRGBColor == 0, "HPProfile_None", "HPProfile_sRGB"));
    }),
    R("Orientation", {
      const int printed = render::GetEffectiveOrientation(h.job.desc, Oem(h).nOrientation, Oem(h));
      h.Write(OnOff(printed == 2, "Landscape", "Portrait"));
    }),
    R("OutPaperSize", h.Write(OutPaperLine(h))),
    R("PrintPositionSetting", if (Switch(h, DevSwitch::PrintPosition) &&
                                  IsPrintPositionAllowed(Oem(h).nPaperSize, Oem(h).nOutPaperSize)) {
      const int position = Oem(h).nPrintPosition;
      h.Write(position == 1 ? "PrnPos_Center" : position == 2 ? "PrnPos_BackEdge" : "PrnPos_TopEdge");
    }),
    R("MediaType_cb", h.Write(MediaTypeLine(h))),
    R("MediaPrepunched", if (Switch(h, DevSwitch::MediaTypeDetail))
        h.Write(OnOff(PrePunched(Oem(h)) != 0, "Punch_ON", "Punch_OFF"))),
    R("Nup", {
      static const char* const kinds[] = {nullptr, "2up", "4up", "6up", "9up", "16up"};
      h.Write(Pick(kinds, NupKind(h), nullptr));
    }),
    R("BindingEdge", {
      const int edge = GetBindingEdge(h.job.desc, Oem(h).nOrientation, Oem(h));
      h.Write(edge == 1 || edge == 5 || edge == 16 ? "RightBinding"
              : edge == 2 || edge == 6 || edge == 17 ? "TopBinding"
                                                     : "LeftBinding");
    }),
    R("Duplex", {
      const int duplex = Oem(h).nDuplex;
      const bool off = duplex == 1 || (duplex == 3 && Switch(h, DevSwitch::BookletPrint) == 0);
      h.Write(OnOff(off, "DuplexOFF", "DuplexON"));
    }),
    R("Finish", h.Write(FinishLine(Oem(h)))),
    R("HolePunch", h.Write(HolePunchLine(Oem(h)))),
    R("Trim", h.Write(OnOff(Oem(h).bTrim, "TrimON", "TrimOFF"))),
    R("PaperArrangement", if (Switch(h, DevSwitch::PaperArrangement)) h.Write("PaperArrangement")),
    R("PileMode", h.Write(OnOff(Oem(h).bPileMode, "PileModeON", "PileModeOFF"))),
    R("JobOffset", h.Write(OnOff(Oem(h).bJobOffset, "JobOffsetON", "JobOffsetOFF"))),
    R("OutputOrder", {
      static const char* const orders[] = {"FaceDownOneN", "FaceDownNOne", "FaceUpNOne", "FaceUpOneN"};
      h.Write(Pick(orders, Oem(h).nOutputMode, "FaceDownOneN"));
    }),
    R("CenterErase", h.Write(OnOff(Oem(h).bCenterErase == 1, "CenterEraseON", "CenterEraseOFF"))),
    R("GlossyMode", if (Switch(h, DevSwitch::GlossyMode))
        h.Write(OnOff(Oem(h).bGlossyMode, "GlossyModeON", "GlossyModeOFF"))),
    R("Folding", h.Write(FoldingLine(Oem(h)))),
    R("FrontCover", h.Write(CoverLine(Oem(h).bFrontCover, Switch(h, DevSwitch::FCoverPrint), Oem(h).nFrontCoverMode,
                                      "Blank_Fcover_PJL", "Print_Fcover_PJL", "FrontCoverOFF"))),
    R("BackCover", h.Write(CoverLine(Oem(h).bBackCover, Switch(h, DevSwitch::BCoverPrint), Oem(h).nBackCoverMode,
                                     "Blank_Bcover_PJL", "Print_Bcover_PJL", "BackCoverOFF"))),
    R("PIFrontCover", h.Write("PIFrontCoverOFF")),
    R("PIBackCover", h.Write("PIBackCoverOFF")),
    R("OHP_Interleave", {
      const OEMDEV& o = Oem(h);
      const bool on = o.bOHP && Switch(h, DevSwitch::OHPPrint) == 0;
      h.Write(!on ? "OHP_InterleaveOFF"
              : o.nOHPMode == 1 ? "Blank_OHPInt"
              : o.nOHPMode == 2 ? "Duplicate_OHPInt"
                                : "OHP_InterleaveOFF");
    }),
    R("Layout", h.Write(LayoutLine(h))),
    R("Chapter", h.Write(OnOff(Oem(h).bChapterMode && Oem(h).szChapterPage[0] != 0, "ChapterON", "ChapterOFF"))),
    R("ImageShift", {}),
    R("UserAuthentication", WriteUserAuthentication(h)),
    R("AccountTrack", WriteAccountTrack(h)),
    R("Tandem", h.Write(OnOff(Oem(h).bTandem, "TandemON", "TandemOFF"))),
    R("DateStamp", if (PjlVersion1(h)) {
      if (!StampKindAllowed(h) || !Oem(h).DateTimePageNo.bDateTime) return h.Write("DateStampNone");
      h.Write(OnOff(Oem(h).nDateStampMode == 2, "DateStampFrntCvr", "DateStampAllPages"));
    }),
    R("DPE_DateTime", if (!PjlVersion1(h))
        h.Write(OnOff(Oem(h).DateTimePageNo.bDateTime, "DPE_DateTimeON", "DPE_DateTimeOFF"))),
    R("DPE_DateTimeDate", DateTimeRule(h, entry)),
    R("DPE_DateTimeTime", DateTimeRule(h, entry)),
    R("DPE_DateTimePagetoPrint", DateTimeRule(h, entry)),
    R("DPE_DateTimePosition", DateTimeRule(h, entry)),
    R("DPE_DateTimeColor", DateTimeRule(h, entry)),
    R("PageStamp", {
      const OEMDEV& o = Oem(h);
      if (o.bHeadFooter && o.bPageStamp)
        return h.Write(o.nPageStampMode == 1   ? "PageStampNoFrntCvr"
                       : o.nPageStampMode == 2 ? "PageStampNoCvr"
                                               : "PageStampAllPages");
      if (!PjlVersion1(h)) h.Write("PageStampNone");
    }),
    R("DPE_PageNumber", {
      const DATETIMEPAGENO& t = Oem(h).DateTimePageNo;
      if (!t.bPageNo) {
        if (!PjlVersion1(h)) h.Write("DPE_PageNumberOFF");
        return;
      }
      if (!t.bPN_PrintCoverCK) return h.Write("DPE_PageNumPrintNotCover");
      h.Write(OnOff(t.nPN_PrintCover == 2, "DPE_PageNumPrintBCover", "DPE_PageNumPrintFBCover"));
    }),
    R("DPE_PageNumPosition", if (!PjlVersion1(h) && Oem(h).DateTimePageNo.bPageNo)
        h.Write(PageNumberPositionLine(Oem(h).DateTimePageNo.nPN_PrintNumPos))),
    R("DPE_PageNumColor", if (!PjlVersion1(h) && Oem(h).DateTimePageNo.bPageNo)
        h.Write(PageNumberColorLine(Oem(h).DateTimePageNo.nPN_PrintNumColor))),
    R("Numbering", if (PjlVersion1(h)) {
      const OEMDEV& o = Oem(h);
      if (!StampKindAllowed(h) || !o.bNumbering) return h.Write("NumberingNone");
      h.Write(o.nNumberingType != 0 ? "WatermarkNumber"
              : o.nNumberingMode == 1 ? "NumberingFrntCvr"
                                      : "NumberingAllPages");
    }),
    R("DivideFinish", if (Oem(h).bPageLoop) h.Write("DivideFinish")),
    R("LowDensity", h.Write(LowDensityLine(Oem(h).nMonoDensity))),
    R("Smoothing", {
      static const char* const types[] = {"SmoothingOFF", "SmoothingType1", "SmoothingType2", "SmoothingType3"};
      h.Write(Oem(h).bSmoothing ? Pick(types, Oem(h).nSmoothing, "SmoothingOFF") : "SmoothingOFF");
    }),
    R("CopyProtect", h.Write(OnOff(CopyProtectionActive(h), "CopyProtectON", "CopyProtectOFF"))),
    R("CPE_CompositeMethod", if (!PjlVersion1(h) && CopyProtectionActive(h))
        h.Write(OnOff(Oem(h).bCompositeMethod, "CPE_CopyProtect", "CPE_Stamp"))),
    R("CP_Pattern", if (CopyProtectionActive(h) || PjlVersion1(h)) h.Write("CP_PatternON")),
    R("CP_PatternIndex", if ((Oem(h).bCopyProtect && Oem(h).bStamp) || PjlVersion1(h)) h.Write("CP_PatternIndex")),
    R("CP_DateTime", {
      if (Oem(h).bCopyProtect && Oem(h).bTimeDate) return h.Write("CP_DateTimeON");
      if (PjlVersion1(h)) h.Write("CP_DateTimeOFF");
    }),
    R("StartNumber", if (!PjlVersion1(h) && CopyProtectionActive(h) && Oem(h).bDistributionNumber)
        h.Write(OnOff(Oem(h).bDigit != 0, "StartNumberRequireDigit", "StartNumber8DigitFix"))),
    R("CP_StampText", {
      if (CopyProtectionActive(h)) return h.Write("CP_StampTextON");
      if (PjlVersion1(h)) h.Write("CP_StampTextOFF");
    }),
    R("CPE_CP_Pattern", if (!PjlVersion1(h) && CopyProtectionActive(h) && Oem(h).bCompositeMethod) {
      static const char* const patterns[] = {nullptr,           nullptr,           "CPE_CP_Pattern2",
                                             "CPE_CP_Pattern3", "CPE_CP_Pattern4", "CPE_CP_Pattern5",
                                             "CPE_CP_Pattern6", "CPE_CP_Pattern7", "CPE_CP_Pattern8"};
      h.Write(Pick(patterns, Oem(h).nBackPattern, "CPE_CP_Pattern1"));
    }),
    R("HeaderFooter", if (!PjlVersion1(h)) h.Write(OnOff(Oem(h).bHeadFooter, "HeaderFooterON", "HeaderFooterOFF"))),
    R("HFE_SelectDevSetting", if (!PjlVersion1(h) && Oem(h).bHeadFooter) h.Write("HFE_SelectDevSetting")),
    R("HFE_HeadDistNum", HeaderFooterNumbers(h, Oem(h).bHFE_PrintHeader, "HFE_HeadDistNumOFF",
                                             "HFE_HeadDistNumNumOnly", "HFE_HeadDistNumFixed")),
    R("HFE_HeadStartNum", if (!PjlVersion1(h) && Oem(h).bHeadFooter && Oem(h).bHFE_PrintHeader)
        h.Write("HFE_HeadStartNum")),
    R("HFE_FootDistNum", HeaderFooterNumbers(h, Oem(h).bHFE_PrintFooter, "HFE_FootDistNumOFF",
                                             "HFE_FootDistNumNumOnly", "HFE_FootDistNumFixed")),
    R("HFE_FootStartNum", if (!PjlVersion1(h) && Oem(h).bHeadFooter && Oem(h).bHFE_PrintFooter)
        h.Write("HFE_FootStartNum")),
    R("HFE_PagetoPrint", if (!PjlVersion1(h) && Oem(h).bHeadFooter)
        h.Write(OnOff(Oem(h).nHFE_PagetoPrint == 1, "HFE_PagetoPrintFirstPage", "HFE_PagetoPrintAllPages"))),
    R("HFE_TextColor", if (!PjlVersion1(h) && Oem(h).bHeadFooter)
        h.Write(HeaderFooterColorLine(Oem(h).nHFE_TextColor))),
    R("NonUI2", {
      h.Write("OsType64bit");
      h.Write("DrvVersion");
      h.Write(LanguageLine(h.job.desc != nullptr ? h.job.desc->Country : 0));
      h.Write("EnterLang");
    }),
};

#undef R
#undef SAME

}  // namespace

void ApplyHeaderRule(HeaderWriter& header, const char* entry) {
  for (const HeaderRule& rule : kRules) {
    if (std::strcmp(rule.entry, entry) == 0) return rule.apply(header, entry);
  }
  // Entries without a rule ("Embeded_*" hooks among them) write nothing.
}
