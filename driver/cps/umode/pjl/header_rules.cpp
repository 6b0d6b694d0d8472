#include "cps/umode/pjl/header_rules.h"

#include <cstring>
#include <initializer_list>

#include "common/devoption/devoption_list.h"
#include "cps/umode/macro/macro_line.h"
#include "cps/umode/pjl/pjl_tables.h"
#include "cps/umode/pjl/user_auth_rules.h"
#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/tray_media.h"
#include "common/oemdev/record_facts.h"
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
int NupKind(H h) { return NupValue(Oem(h)); }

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

// The rules of the header's entries, one per row of kRules below: each
// writes the lines of its entry for the job behind `h`.

// Lines written as the entry names them.
void WriteEntryAsIs(H h, const char* entry) { h.Write(entry); }

void RuleNonUI1(H h, const char*) {
  for (const char* line : {"StartJob", "Comment", "UserName", "QVCOE", "DriverJobId", "StringCodeSet", "DateStamp"})
    h.Write(line);
}

void RuleJobName(H h, const char*) { h.Write(Oem(h).nJobNameMode == 1 ? "JobNameCustom" : "JobNameAuto"); }

void RuleQvDriver(H h, const char*) {
  if (!PjlVersion1(h)) h.Write("QvDriver");
}

void RuleJobRetention(H h, const char*) {
  static const char* const methods[] = {"NormalPrint", "StoreJob", "PrintHold",      "SecurePrint",
                                        "ProofPrint",  "SaveBox",  "SaveBoxAndPrint"};
  h.Write(Pick(methods, Oem(h).nOutputMethod, nullptr));
}

void RuleOutputMethod(H h, const char*) {
  switch (Oem(h).nOutputMethod) {
    case 0:
      return h.Write("NormalPrint");
    case 3:
      for (const char* line : {"SecurePrint", "SecurePrintId", "SecPassword"}) h.Write(line);
      return;
    case 7:
      return h.Write("SaveBox");
    case 8:
      return h.Write("SaveBoxAndPrint");
    case 9:
      return h.Write("WaitMode");
    case 10:
      return h.Write("ProofAndPrint");
    case 11:
      return h.Write("TouchAndPrint");
    default:
      return;
  }
}

void RuleBoxHold(H h, const char*) {
  if (Oem(h).nOutputMethod == 7 || Oem(h).nOutputMethod == 8) {
    h.Write("BoxNum");
    h.Write("BoxFileName");
  };
}

void RuleEmailNotify(H h, const char*) { h.Write(OnOff(Oem(h).bEmailNotify, "EmailNotifyON", "EmailNotifyOFF")); }

void RuleCollate(H h, const char*) {
  if (!Oem(h).bCollate) return h.Write("CollateOFF");
  if (Oem(h).CoverPrinter.nSeparatorMode == 1 && !SeparatorsByDevice(h)) return;
  h.Write("CollateON");
}

void RuleSelectColor(H h, const char*) { h.Write(OnOff(Oem(h).nColorMode == 0, "FullColor", "GrayScale")); }

void RuleSelectColorMFP(H h, const char*) {
  const int mode = Oem(h).nColorMode;
  h.Write(mode == 2 ? "2Color" : mode == 0 ? "FullColor" : "GrayScale");
}

void RuleTwoColors(H h, const char*) {
  if (Oem(h).nColorMode == 2) {
    static const char* const colors[] = {"BlackRed",  "BlackGreen",   "BlackBlue",
                                         "BlackCyan", "BlackMagenta", "BlackYellow"};
    h.Write(Pick(colors, Oem(h).nSelectTwoColors, "BlackRed"));
  };
}

void RuleResolution(H h, const char*) { h.Write(OnOff(Oem(h).byResolution == 0, "600dpi_4bit", "600dpi_1bit")); }

void RuleColorSeparation(H h, const char*) {
  h.Write(OnOff(Oem(h).bColorSeparation, "ColorSeparationON", "ColorSeparationOFF"));
}

void RulePoint4Character(H h, const char*) {
  h.Write(OnOff(Oem(h).bPoint4Char, "Point4CharacterON", "Point4CharacterOFF"));
}

void RuleDiminBarcode(H h, const char*) { h.Write(OnOff(Oem(h).bDiminBarcode, "DiminBarcodeON", "DiminBarcodeOFF")); }

void RuleTonerSave(H h, const char*) {
  h.Write(Oem(h).bTonerSave ? "TonerSaveON" : Oem(h).bDraftPrint ? "DraftPrintON" : "TonerSaveOFF");
}

void RuleImg_RGBProf(H h, const char* entry) { ObjectRule(h, entry, kImage, 0); }

void RuleImg_RGBColorMatch(H h, const char* entry) { ObjectRule(h, entry, kImage, 1); }

void RuleImg_RGBGray(H h, const char* entry) { ObjectRule(h, entry, kImage, 2); }

void RuleImg_Halftone(H h, const char* entry) { ObjectRule(h, entry, kImage, 3); }

void RuleText_RGBProf(H h, const char* entry) { ObjectRule(h, entry, kText, 0); }

void RuleText_RGBColorMatch(H h, const char* entry) { ObjectRule(h, entry, kText, 1); }

void RuleText_RGBGray(H h, const char* entry) { ObjectRule(h, entry, kText, 2); }

void RuleText_Halftone(H h, const char* entry) { ObjectRule(h, entry, kText, 3); }

void RuleGraph_RGBProf(H h, const char* entry) { ObjectRule(h, entry, kGraphics, 0); }

void RuleGraph_RGBColorMatch(H h, const char* entry) { ObjectRule(h, entry, kGraphics, 1); }

void RuleGraph_RGBGray(H h, const char* entry) { ObjectRule(h, entry, kGraphics, 2); }

void RuleGraph_Halftone(H h, const char* entry) { ObjectRule(h, entry, kGraphics, 3); }

void RuleGraphics(H h, const char* entry) {
  if (!OwnColorSettings(h)) return ColorRow(h, entry);
  h.Write(OnOff(Oem(h).nColorGraphics == 0, "Graph_MatchText", "Graph_MatchImage"));
}

void RuleImg_Edge(H h, const char*) {
  h.Write(OnOff(OwnColorSettings(h) && Oem(h).nImgEdge, "Img_EdgeON", "Img_EdgeOFF"));
}

void RuleText_Edge(H h, const char*) {
  const bool on = OwnColorSettings(h) ? Oem(h).nTextEdge != 0 : Oem(h).bTonerSave != 0;
  h.Write(OnOff(on, "Text_EdgeON", "Text_EdgeOFF"));
}

void RuleGraph_Edge(H h, const char*) {
  const bool on = OwnColorSettings(h) ? Oem(h).nGraphEdge != 0 : Oem(h).bTonerSave != 0;
  h.Write(OnOff(on, "Graph_EdgeON", "Graph_EdgeOFF"));
}

void RuleEdgeType_op(H h, const char*) {
  if (Switch(h, DevSwitch::EdgeType_op)) {
    if (!Oem(h).bEdgeType) return h.Write("EdgeA");
    const int type = Oem(h).nEdgeType;
    h.Write(type == 1 ? "EdgeC" : type == 2 ? "EdgeD" : "EdgeB");
  };
}

void RulePaperOption1(H h, const char*) {
  if (Switch(h, DevSwitch::PaperOption1)) h.Write(OnOff(Oem(h).bPaperOption1, "PaperOption1ON", "PaperOption1OFF"));
}

void RuleWithHeaderPage(H h, const char*) {
  if (SeparatorsByDevice(h))
    h.Write(OnOff(Oem(h).CoverPrinter.nSeparatorMode == 1, "WithHeaderPageON", "WithHeaderPageOFF"));
}

void RuleTrayChain(H h, const char*) {
  h.Write(OnOff(Oem(h).nDefaultSource == kTrayAuto, "TrayChainYES", "TrayChainNO"));
}

void RuleTrayMapping(H h, const char*) { h.Write("TrayMappingOFF"); }

void RuleColorMatching(H h, const char*) {
  h.Write(OnOff(Oem(h).nColorMatch == 9, "ColorMatchingNO", "ColorMatchingYES"));
}

void RuleHPProfile(H h, const char*) {
  const int match = Oem(h).nColorMatch;
  if (match == 0 || match == 2 || match == 3) return h.Write("HPProfile_sRGB");
  if (match == 8) h.Write(OnOff(Oem(h).nCommonRGBColor == 0, "HPProfile_None", "HPProfile_sRGB"));
}

void RuleOrientation(H h, const char*) {
  const int printed = render::GetEffectiveOrientation(h.job.desc, Oem(h).nOrientation, Oem(h));
  h.Write(OnOff(printed == 2, "Landscape", "Portrait"));
}

void RuleOutPaperSize(H h, const char*) { h.Write(OutPaperLine(h)); }

void RulePrintPositionSetting(H h, const char*) {
  if (Switch(h, DevSwitch::PrintPosition) && IsPrintPositionAllowed(Oem(h).nPaperSize, Oem(h).nOutPaperSize)) {
    const int position = Oem(h).nPrintPosition;
    h.Write(position == 1 ? "PrnPos_Center" : position == 2 ? "PrnPos_BackEdge" : "PrnPos_TopEdge");
  };
}

void RuleMediaType_cb(H h, const char*) { h.Write(MediaTypeLine(h)); }

void RuleMediaPrepunched(H h, const char*) {
  if (Switch(h, DevSwitch::MediaTypeDetail)) h.Write(OnOff(PrePunched(Oem(h)) != 0, "Punch_ON", "Punch_OFF"));
}

void RuleNup(H h, const char*) {
  static const char* const kinds[] = {nullptr, "2up", "4up", "6up", "9up", "16up"};
  h.Write(Pick(kinds, NupKind(h), nullptr));
}

void RuleBindingEdge(H h, const char*) {
  const int edge = GetBindingEdge(h.job.desc, Oem(h).nOrientation, Oem(h));
  h.Write(edge == 1 || edge == 5 || edge == 16   ? "RightBinding"
          : edge == 2 || edge == 6 || edge == 17 ? "TopBinding"
                                                 : "LeftBinding");
}

void RuleDuplex(H h, const char*) {
  const int duplex = Oem(h).nDuplex;
  const bool off = duplex == 1 || (duplex == 3 && Switch(h, DevSwitch::BookletPrint) == 0);
  h.Write(OnOff(off, "DuplexOFF", "DuplexON"));
}

void RuleFinish(H h, const char*) { h.Write(FinishLine(Oem(h))); }

void RuleHolePunch(H h, const char*) { h.Write(HolePunchLine(Oem(h))); }

void RuleTrim(H h, const char*) { h.Write(OnOff(Oem(h).bTrim, "TrimON", "TrimOFF")); }

void RulePaperArrangement(H h, const char*) {
  if (Switch(h, DevSwitch::PaperArrangement)) h.Write("PaperArrangement");
}

void RulePileMode(H h, const char*) { h.Write(OnOff(Oem(h).bPileMode, "PileModeON", "PileModeOFF")); }

void RuleJobOffset(H h, const char*) { h.Write(OnOff(Oem(h).bJobOffset, "JobOffsetON", "JobOffsetOFF")); }

void RuleOutputOrder(H h, const char*) {
  static const char* const orders[] = {"FaceDownOneN", "FaceDownNOne", "FaceUpNOne", "FaceUpOneN"};
  h.Write(Pick(orders, Oem(h).nOutputMode, "FaceDownOneN"));
}

void RuleCenterErase(H h, const char*) { h.Write(OnOff(Oem(h).bCenterErase == 1, "CenterEraseON", "CenterEraseOFF")); }

void RuleGlossyMode(H h, const char*) {
  if (Switch(h, DevSwitch::GlossyMode)) h.Write(OnOff(Oem(h).bGlossyMode, "GlossyModeON", "GlossyModeOFF"));
}

void RuleFolding(H h, const char*) { h.Write(FoldingLine(Oem(h))); }

void RuleFrontCover(H h, const char*) {
  h.Write(CoverLine(Oem(h).bFrontCover, Switch(h, DevSwitch::FCoverPrint), Oem(h).nFrontCoverMode, "Blank_Fcover_PJL",
                    "Print_Fcover_PJL", "FrontCoverOFF"));
}

void RuleBackCover(H h, const char*) {
  h.Write(CoverLine(Oem(h).bBackCover, Switch(h, DevSwitch::BCoverPrint), Oem(h).nBackCoverMode, "Blank_Bcover_PJL",
                    "Print_Bcover_PJL", "BackCoverOFF"));
}

void RulePIFrontCover(H h, const char*) { h.Write("PIFrontCoverOFF"); }

void RulePIBackCover(H h, const char*) { h.Write("PIBackCoverOFF"); }

void RuleOHP_Interleave(H h, const char*) {
  const OEMDEV& o = Oem(h);
  const bool on = o.bOHP && Switch(h, DevSwitch::OHPPrint) == 0;
  h.Write(!on               ? "OHP_InterleaveOFF"
          : o.nOHPMode == 1 ? "Blank_OHPInt"
          : o.nOHPMode == 2 ? "Duplicate_OHPInt"
                            : "OHP_InterleaveOFF");
}

void RuleLayout(H h, const char*) { h.Write(LayoutLine(h)); }

void RuleChapter(H h, const char*) {
  h.Write(OnOff(Oem(h).bChapterMode && Oem(h).szChapterPage[0] != 0, "ChapterON", "ChapterOFF"));
}

void RuleImageShift(H, const char*) {}

void RuleUserAuthentication(H h, const char*) { WriteUserAuthentication(h); }

void RuleAccountTrack(H h, const char*) { WriteAccountTrack(h); }

void RuleTandem(H h, const char*) { h.Write(OnOff(Oem(h).bTandem, "TandemON", "TandemOFF")); }

void RuleDateStamp(H h, const char*) {
  if (PjlVersion1(h)) {
    if (!StampKindAllowed(h) || !Oem(h).DateTimePageNo.bDateTime) return h.Write("DateStampNone");
    h.Write(OnOff(Oem(h).nDateStampMode == 2, "DateStampFrntCvr", "DateStampAllPages"));
  };
}

void RuleDPE_DateTime(H h, const char*) {
  if (!PjlVersion1(h)) h.Write(OnOff(Oem(h).DateTimePageNo.bDateTime, "DPE_DateTimeON", "DPE_DateTimeOFF"));
}

void RuleDPE_DateTimeDate(H h, const char* entry) { DateTimeRule(h, entry); }

void RuleDPE_DateTimeTime(H h, const char* entry) { DateTimeRule(h, entry); }

void RuleDPE_DateTimePagetoPrint(H h, const char* entry) { DateTimeRule(h, entry); }

void RuleDPE_DateTimePosition(H h, const char* entry) { DateTimeRule(h, entry); }

void RuleDPE_DateTimeColor(H h, const char* entry) { DateTimeRule(h, entry); }

void RulePageStamp(H h, const char*) {
  const OEMDEV& o = Oem(h);
  if (o.bHeadFooter && o.bPageStamp)
    return h.Write(o.nPageStampMode == 1   ? "PageStampNoFrntCvr"
                   : o.nPageStampMode == 2 ? "PageStampNoCvr"
                                           : "PageStampAllPages");
  if (!PjlVersion1(h)) h.Write("PageStampNone");
}

void RuleDPE_PageNumber(H h, const char*) {
  const DATETIMEPAGENO& t = Oem(h).DateTimePageNo;
  if (!t.bPageNo) {
    if (!PjlVersion1(h)) h.Write("DPE_PageNumberOFF");
    return;
  }
  if (!t.bPN_PrintCoverCK) return h.Write("DPE_PageNumPrintNotCover");
  h.Write(OnOff(t.nPN_PrintCover == 2, "DPE_PageNumPrintBCover", "DPE_PageNumPrintFBCover"));
}

void RuleDPE_PageNumPosition(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).DateTimePageNo.bPageNo)
    h.Write(PageNumberPositionLine(Oem(h).DateTimePageNo.nPN_PrintNumPos));
}

void RuleDPE_PageNumColor(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).DateTimePageNo.bPageNo)
    h.Write(PageNumberColorLine(Oem(h).DateTimePageNo.nPN_PrintNumColor));
}

void RuleNumbering(H h, const char*) {
  if (PjlVersion1(h)) {
    const OEMDEV& o = Oem(h);
    if (!StampKindAllowed(h) || !o.bNumbering) return h.Write("NumberingNone");
    h.Write(o.nNumberingType != 0   ? "WatermarkNumber"
            : o.nNumberingMode == 1 ? "NumberingFrntCvr"
                                    : "NumberingAllPages");
  };
}

void RuleDivideFinish(H h, const char*) {
  if (Oem(h).bPageLoop) h.Write("DivideFinish");
}

void RuleLowDensity(H h, const char*) { h.Write(LowDensityLine(Oem(h).nMonoDensity)); }

void RuleSmoothing(H h, const char*) {
  static const char* const types[] = {"SmoothingOFF", "SmoothingType1", "SmoothingType2", "SmoothingType3"};
  h.Write(Oem(h).bSmoothing ? Pick(types, Oem(h).nSmoothing, "SmoothingOFF") : "SmoothingOFF");
}

void RuleCopyProtect(H h, const char*) { h.Write(OnOff(CopyProtectionActive(h), "CopyProtectON", "CopyProtectOFF")); }

void RuleCPE_CompositeMethod(H h, const char*) {
  if (!PjlVersion1(h) && CopyProtectionActive(h))
    h.Write(OnOff(Oem(h).bCompositeMethod, "CPE_CopyProtect", "CPE_Stamp"));
}

void RuleCP_Pattern(H h, const char*) {
  if (CopyProtectionActive(h) || PjlVersion1(h)) h.Write("CP_PatternON");
}

void RuleCP_PatternIndex(H h, const char*) {
  if ((Oem(h).bCopyProtect && Oem(h).bStamp) || PjlVersion1(h)) h.Write("CP_PatternIndex");
}

void RuleCP_DateTime(H h, const char*) {
  if (Oem(h).bCopyProtect && Oem(h).bTimeDate) return h.Write("CP_DateTimeON");
  if (PjlVersion1(h)) h.Write("CP_DateTimeOFF");
}

void RuleStartNumber(H h, const char*) {
  if (!PjlVersion1(h) && CopyProtectionActive(h) && Oem(h).bDistributionNumber)
    h.Write(OnOff(Oem(h).bDigit != 0, "StartNumberRequireDigit", "StartNumber8DigitFix"));
}

void RuleCP_StampText(H h, const char*) {
  if (CopyProtectionActive(h)) return h.Write("CP_StampTextON");
  if (PjlVersion1(h)) h.Write("CP_StampTextOFF");
}

void RuleCPE_CP_Pattern(H h, const char*) {
  if (!PjlVersion1(h) && CopyProtectionActive(h) && Oem(h).bCompositeMethod) {
    static const char* const patterns[] = {nullptr,           nullptr,           "CPE_CP_Pattern2",
                                           "CPE_CP_Pattern3", "CPE_CP_Pattern4", "CPE_CP_Pattern5",
                                           "CPE_CP_Pattern6", "CPE_CP_Pattern7", "CPE_CP_Pattern8"};
    h.Write(Pick(patterns, Oem(h).nBackPattern, "CPE_CP_Pattern1"));
  };
}

void RuleHeaderFooter(H h, const char*) {
  if (!PjlVersion1(h)) h.Write(OnOff(Oem(h).bHeadFooter, "HeaderFooterON", "HeaderFooterOFF"));
}

void RuleHFE_SelectDevSetting(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).bHeadFooter) h.Write("HFE_SelectDevSetting");
}

void RuleHFE_HeadDistNum(H h, const char*) {
  HeaderFooterNumbers(h, Oem(h).bHFE_PrintHeader, "HFE_HeadDistNumOFF", "HFE_HeadDistNumNumOnly",
                      "HFE_HeadDistNumFixed");
}

void RuleHFE_HeadStartNum(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).bHeadFooter && Oem(h).bHFE_PrintHeader) h.Write("HFE_HeadStartNum");
}

void RuleHFE_FootDistNum(H h, const char*) {
  HeaderFooterNumbers(h, Oem(h).bHFE_PrintFooter, "HFE_FootDistNumOFF", "HFE_FootDistNumNumOnly",
                      "HFE_FootDistNumFixed");
}

void RuleHFE_FootStartNum(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).bHeadFooter && Oem(h).bHFE_PrintFooter) h.Write("HFE_FootStartNum");
}

void RuleHFE_PagetoPrint(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).bHeadFooter)
    h.Write(OnOff(Oem(h).nHFE_PagetoPrint == 1, "HFE_PagetoPrintFirstPage", "HFE_PagetoPrintAllPages"));
}

void RuleHFE_TextColor(H h, const char*) {
  if (!PjlVersion1(h) && Oem(h).bHeadFooter) h.Write(HeaderFooterColorLine(Oem(h).nHFE_TextColor));
}

void RuleNonUI2(H h, const char*) {
  h.Write("OsType64bit");
  h.Write("DrvVersion");
  h.Write(LanguageLine(h.job.desc != nullptr ? h.job.desc->Country : 0));
  h.Write("EnterLang");
}

// The header's entries, each with its rule.
const HeaderRule kRules[] = {
    {"NonUI1", &RuleNonUI1},
    {"JobName", &RuleJobName},
    {"QvDriver", &RuleQvDriver},
    {"JobRetention", &RuleJobRetention},
    {"OutputMethod", &RuleOutputMethod},
    {"BoxHold", &RuleBoxHold},
    {"HostName", &WriteEntryAsIs},
    {"AccessNumber", &WriteEntryAsIs},
    {"ColAdj_Brightness", &WriteEntryAsIs},
    {"ColAdj_Contrast", &WriteEntryAsIs},
    {"InTray", &WriteEntryAsIs},
    {"MediaType", &WriteEntryAsIs},
    {"MediaWeight", &WriteEntryAsIs},
    {"MediaColor", &WriteEntryAsIs},
    {"OutputTray", &WriteEntryAsIs},
    {"EmailNotify", &RuleEmailNotify},
    {"Collate", &RuleCollate},
    {"SelectColor", &RuleSelectColor},
    {"SelectColorMFP", &RuleSelectColorMFP},
    {"TwoColors", &RuleTwoColors},
    {"Resolution", &RuleResolution},
    {"ColorSeparation", &RuleColorSeparation},
    {"Point4Character", &RulePoint4Character},
    {"DiminBarcode", &RuleDiminBarcode},
    {"TonerSave", &RuleTonerSave},
    {"Img_RGBProf", &RuleImg_RGBProf},
    {"Img_RGBColorMatch", &RuleImg_RGBColorMatch},
    {"Img_RGBGray", &RuleImg_RGBGray},
    {"Img_Halftone", &RuleImg_Halftone},
    {"Text_RGBProf", &RuleText_RGBProf},
    {"Text_RGBColorMatch", &RuleText_RGBColorMatch},
    {"Text_RGBGray", &RuleText_RGBGray},
    {"Text_Halftone", &RuleText_Halftone},
    {"Graph_RGBProf", &RuleGraph_RGBProf},
    {"Graph_RGBColorMatch", &RuleGraph_RGBColorMatch},
    {"Graph_RGBGray", &RuleGraph_RGBGray},
    {"Graph_Halftone", &RuleGraph_Halftone},
    {"Graphics", &RuleGraphics},
    {"Img_Edge", &RuleImg_Edge},
    {"Text_Edge", &RuleText_Edge},
    {"Graph_Edge", &RuleGraph_Edge},
    {"EdgeType_op", &RuleEdgeType_op},
    {"PaperOption1", &RulePaperOption1},
    {"WithHeaderPage", &RuleWithHeaderPage},
    {"TrayChain", &RuleTrayChain},
    {"TrayMapping", &RuleTrayMapping},
    {"ColorMatching", &RuleColorMatching},
    {"HPProfile", &RuleHPProfile},
    {"Orientation", &RuleOrientation},
    {"OutPaperSize", &RuleOutPaperSize},
    {"PrintPositionSetting", &RulePrintPositionSetting},
    {"MediaType_cb", &RuleMediaType_cb},
    {"MediaPrepunched", &RuleMediaPrepunched},
    {"Nup", &RuleNup},
    {"BindingEdge", &RuleBindingEdge},
    {"Duplex", &RuleDuplex},
    {"Finish", &RuleFinish},
    {"HolePunch", &RuleHolePunch},
    {"Trim", &RuleTrim},
    {"PaperArrangement", &RulePaperArrangement},
    {"PileMode", &RulePileMode},
    {"JobOffset", &RuleJobOffset},
    {"OutputOrder", &RuleOutputOrder},
    {"CenterErase", &RuleCenterErase},
    {"GlossyMode", &RuleGlossyMode},
    {"Folding", &RuleFolding},
    {"FrontCover", &RuleFrontCover},
    {"BackCover", &RuleBackCover},
    {"PIFrontCover", &RulePIFrontCover},
    {"PIBackCover", &RulePIBackCover},
    {"OHP_Interleave", &RuleOHP_Interleave},
    {"Layout", &RuleLayout},
    {"Chapter", &RuleChapter},
    {"ImageShift", &RuleImageShift},
    {"UserAuthentication", &RuleUserAuthentication},
    {"AccountTrack", &RuleAccountTrack},
    {"Tandem", &RuleTandem},
    {"DateStamp", &RuleDateStamp},
    {"DPE_DateTime", &RuleDPE_DateTime},
    {"DPE_DateTimeDate", &RuleDPE_DateTimeDate},
    {"DPE_DateTimeTime", &RuleDPE_DateTimeTime},
    {"DPE_DateTimePagetoPrint", &RuleDPE_DateTimePagetoPrint},
    {"DPE_DateTimePosition", &RuleDPE_DateTimePosition},
    {"DPE_DateTimeColor", &RuleDPE_DateTimeColor},
    {"PageStamp", &RulePageStamp},
    {"DPE_PageNumber", &RuleDPE_PageNumber},
    {"DPE_PageNumPosition", &RuleDPE_PageNumPosition},
    {"DPE_PageNumColor", &RuleDPE_PageNumColor},
    {"Numbering", &RuleNumbering},
    {"DivideFinish", &RuleDivideFinish},
    {"LowDensity", &RuleLowDensity},
    {"Smoothing", &RuleSmoothing},
    {"CopyProtect", &RuleCopyProtect},
    {"CPE_CompositeMethod", &RuleCPE_CompositeMethod},
    {"CP_Pattern", &RuleCP_Pattern},
    {"CP_PatternIndex", &RuleCP_PatternIndex},
    {"CP_DateTime", &RuleCP_DateTime},
    {"StartNumber", &RuleStartNumber},
    {"CP_StampText", &RuleCP_StampText},
    {"CPE_CP_Pattern", &RuleCPE_CP_Pattern},
    {"HeaderFooter", &RuleHeaderFooter},
    {"HFE_SelectDevSetting", &RuleHFE_SelectDevSetting},
    {"HFE_HeadDistNum", &RuleHFE_HeadDistNum},
    {"HFE_HeadStartNum", &RuleHFE_HeadStartNum},
    {"HFE_FootDistNum", &RuleHFE_FootDistNum},
    {"HFE_FootStartNum", &RuleHFE_FootStartNum},
    {"HFE_PagetoPrint", &RuleHFE_PagetoPrint},
    {"HFE_TextColor", &RuleHFE_TextColor},
    {"NonUI2", &RuleNonUI2},
};


}  // namespace

void ApplyHeaderRule(HeaderWriter& header, const char* entry) {
  for (const HeaderRule& rule : kRules) {
    if (std::strcmp(rule.entry, entry) == 0) return rule.apply(header, entry);
  }
  // Entries without a rule ("Embeded_*" hooks among them) write nothing.
}
