// The PJL header rules of paper and finishing: trays and media, paper size and orientation, pages per sheet, two-sided
// printing, binding, stapling, punching, folding, covers, output and
// collating.
#include "cps/umode/pjl/header_rule_kit.h"

#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/tray_media.h"
#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "common/devoption/devoption_list.h"

namespace {

// Holds only when SeparatePagePrint is nonzero and SeparatePageByDriver is zero.
// RuleWithHeaderPage writes its line only in that case, and RuleCollate uses the same test to
// decide whether separator pages stop the collate line.
bool SeparatorsByDevice(H h) {
  return Switch(h, DevSwitch::SeparatePagePrint) != 0 && Switch(h, DevSwitch::SeparatePageByDriver) == 0;
}

int NupKind(H h) { return NupValue(Oem(h)); }

// bFolding takes precedence over bCenterStapleFold. A mode outside 1..15 falls back to modes[0],
// HalfFoldIn, so the array is never read past its 16 entries. Mode 3 gives FoldCntrFoldIn, the
// same line that a centre staple fold gives when bFolding is off.
const char* FoldingLine(const OEMDEV& o) {
  static const char* const modes[] = {"HalfFoldIn",    "Z_Fold2",         "Z_Fold1",          "FoldCntrFoldIn",
                                      "HalfFoldOut",   "LetterFoldIn",    "LetterFoldOut",    "ZigzagFoldIn",
                                      "ZigzagFoldOut", "DParallelFoldIn", "DParallelFoldOut", "GateFoldIn",
                                      "GateFoldOut",   "MLetterFoldIn",   "MLetterFoldOut",   "MHalfFold"};
  if (o.bFolding) return o.nFoldingMode >= 1 && o.nFoldingMode <= 15 ? modes[o.nFoldingMode] : modes[0];
  return o.bCenterStapleFold ? "FoldCntrFoldIn" : "FoldingOFF";
}

// The first match wins: an explicit layout, then a booklet, then bMusenToji. The booklet line also
// needs BookletPrint to be 0; with any other value a booklet job falls through to the bMusenToji
// test. LayoutAdhesive can be reached two ways, by layout mode 6 or by bMusenToji without a
// layout.
const char* LayoutLine(H h) {
  const OEMDEV& o = Oem(h);
  static const char* const modes[] = {"LayoutNormal2in1", "LayoutRpt2in1", "TwoRepeatR_L",  "TwoRepeatR_R",
                                      "TwoRepeatR_U",     "TwoRepeatR_D",  "LayoutAdhesive"};
  if (o.bLayout) return o.nLayoutMode >= 1 && o.nLayoutMode <= 6 ? modes[o.nLayoutMode] : modes[0];
  if (IsBooklet(o) && Switch(h, DevSwitch::BookletPrint) == 0) return "LayoutBooklet4in1";
  return o.bMusenToji ? "LayoutAdhesive" : "LayoutNormal";
}

// Shared by the front and back cover rules, which pass in their own three lines. A cover that is
// on still gets the off line when the device switch is nonzero or the mode is neither 4 (blank)
// nor 5 (print).
const char* CoverLine(bool on, int deviceMakes, int mode, const char* blank, const char* print, const char* off) {
  if (!on || deviceMakes != 0) return off;
  return mode == 4 ? blank : mode == 5 ? print : off;
}

// The custom lines depend on the resolved output size, not on nPaperSize alone. Dlg_ColorSetting 2
// is tested before the unit, so for such models byUnitInUserDefPaper has no effect on the line.
const char* OutPaperLine(H h) {
  const OEMDEV& o = Oem(h);
  const int id = ResolveOutPaperId(*h.job.desc, o.nPaperSize, o.nOutPaperSize);
  if (id == kPaperUserSize || IsCustomPaperId(id)) {
    if (Switch(h, DevSwitch::Dlg_ColorSetting) == 2) return "OutPaperCustomXYI";
    return o.byUnitInUserDefPaper == 0 ? "OutPaperCustomM" : "OutPaperCustomI";
  }
  return "OutPaperSize";
}

// Gives null when the model has no media rows or the lookup finds no index. Both checks must come
// before the last line, which indexes the rows directly. RuleMediaType_cb hands the null on to
// Write unchanged.
const char* MediaTypeLine(H h) {
  int index = 0;
  if (h.job.desc->MediaTypeRows == nullptr) return nullptr;
  if (!GetMediaTypeIndex(*h.job.desc, Oem(h), &index)) return nullptr;
  return h.job.desc->MediaTypeRows[index].head.keyword;
}

// The automatic tray has its own record, PTInfoAuto. Any other tray is searched for by value in
// PTInfoEach, where the first matching entry decides.
int PrePunched(const OEMDEV& o) {
  if (o.nDefaultSource == kTrayAuto) return o.PTInfoAuto.nPaperPrePunched;
  for (const PTINFO& entry : o.PTInfoEach)
    if (entry.nValue == o.nDefaultSource) return entry.nPaperPrePunched;
  return 0;  // no entry carries the tray: nothing is pre-punched
}

// Without stapling, a centre staple fold still counts as CenterStaple. With stapling on, only
// nStapleMode matters: 5, 6 and 7 share the two-point line, 8 is the centre staple, and an
// unlisted mode such as 1 gives FinishNone.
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

// Several values of nPunchNum share one hole count, so the number is not itself the count: 7 gives
// ThreeHoles and 4 gives TwoHoles. A value outside 1..12 gives HolePunchOFF even when bPunch is
// set.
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

// Collated copies as the job's PostScript asks for them: the public
// DEVMODE's request counts as the private one does, so the header's copy
// count (QTY collated, COPIES not) and the page device never disagree.
void RuleCollate(H h, const char*) {
  // A job without an owner passes a null public DEVMODE to CollationAsked.
  const DEVMODEW* publicDm = h.owner != nullptr ? h.owner->publicDm() : nullptr;
  if (!CollationAsked(publicDm, Oem(h))) return h.Write("CollateOFF");
  // With separator mode 1 and separators not left to the device, a collated job gets neither
  // collate line. The test follows the CollationAsked check, so an uncollated job still gets
  // CollateOFF.
  if (Oem(h).CoverPrinter.nSeparatorMode == 1 && !SeparatorsByDevice(h)) return;
  h.Write("CollateON");
}

void RulePaperOption1(H h, const char*) {
  if (Switch(h, DevSwitch::PaperOption1)) h.Write(OnOff(Oem(h).bPaperOption1, "PaperOption1ON", "PaperOption1OFF"));
}

// When SeparatorsByDevice fails, the header gets no line at all, not the OFF line.
void RuleWithHeaderPage(H h, const char*) {
  if (SeparatorsByDevice(h))
    h.Write(OnOff(Oem(h).CoverPrinter.nSeparatorMode == 1, "WithHeaderPageON", "WithHeaderPageOFF"));
}

void RuleTrayChain(H h, const char*) {
  h.Write(OnOff(Oem(h).nDefaultSource == kTrayAuto, "TrayChainYES", "TrayChainNO"));
}

// Written as OFF whatever the job's settings are.
void RuleTrayMapping(H h, const char*) { h.Write("TrayMappingOFF"); }

// Uses the effective orientation, not the raw nOrientation, which is only one of the inputs to it.
// Only the value 2 is Landscape.
void RuleOrientation(H h, const char*) {
  const int printed = render::GetEffectiveOrientation(*h.job.desc, Oem(h).nOrientation, Oem(h));
  h.Write(OnOff(printed == 2, "Landscape", "Portrait"));
}

void RuleOutPaperSize(H h, const char*) { h.Write(OutPaperLine(h)); }

void RulePrintPositionSetting(H h, const char*) {
  // Both the model's switch and the pair of paper sizes must allow a print position; otherwise
  // nothing is written. Any position other than 1 or 2 counts as the top edge.
  if (Switch(h, DevSwitch::PrintPosition) && IsPrintPositionAllowed(Oem(h).nPaperSize, Oem(h).nOutPaperSize)) {
    const int position = Oem(h).nPrintPosition;
    h.Write(position == 1 ? "PrnPos_Center" : position == 2 ? "PrnPos_BackEdge" : "PrnPos_TopEdge");
  };
}

void RuleMediaType_cb(H h, const char*) { h.Write(MediaTypeLine(h)); }

void RuleMediaPrepunched(H h, const char*) {
  if (Switch(h, DevSwitch::MediaTypeDetail)) h.Write(OnOff(PrePunched(Oem(h)) != 0, "Punch_ON", "Punch_OFF"));
}

// Slot 0 is null and the fallback given to Pick is null too, so kind 0 has no line of its own.
// Kind 2 picks "4up": the index is a kind, not the number of pages.
void RuleNup(H h, const char*) {
  static const char* const kinds[] = {nullptr, "2up", "4up", "6up", "9up", "16up"};
  h.Write(Pick(kinds, NupKind(h), nullptr));
}

// The edge codes come in groups, 1, 5 and 16 for the right and 2, 6 and 17 for the top. Every
// other code, 0 included, is written as LeftBinding.
void RuleBindingEdge(H h, const char*) {
  const int edge = GetBindingEdge(*h.job.desc, Oem(h).nOrientation, Oem(h));
  h.Write(edge == 1 || edge == 5 || edge == 16   ? "RightBinding"
          : edge == 2 || edge == 6 || edge == 17 ? "TopBinding"
                                                 : "LeftBinding");
}

// Value 1 is off outright, and 3 is off only while BookletPrint is 0, the switch value at which
// LayoutLine writes its booklet line. Value 2 gives DuplexON whatever the switch says.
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

// Modes 0 to 3 index the table directly. The fallback is the line of mode 0.
void RuleOutputOrder(H h, const char*) {
  static const char* const orders[] = {"FaceDownOneN", "FaceDownNOne", "FaceUpNOne", "FaceUpOneN"};
  h.Write(Pick(orders, Oem(h).nOutputMode, "FaceDownOneN"));
}

void RuleCenterErase(H h, const char*) { h.Write(OnOff(Oem(h).bCenterErase == 1, "CenterEraseON", "CenterEraseOFF")); }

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

// Needs bOHP set and the OHPPrint switch at 0. Even then a mode other than 1 or 2 gives the OFF
// line.
void RuleOHP_Interleave(H h, const char*) {
  const OEMDEV& o = Oem(h);
  const bool on = o.bOHP && Switch(h, DevSwitch::OHPPrint) == 0;
  h.Write(!on               ? "OHP_InterleaveOFF"
          : o.nOHPMode == 1 ? "Blank_OHPInt"
          : o.nOHPMode == 2 ? "Duplicate_OHPInt"
                            : "OHP_InterleaveOFF");
}

void RuleLayout(H h, const char*) { h.Write(LayoutLine(h)); }

// Chapter mode with an empty page list counts as off.
void RuleChapter(H h, const char*) {
  h.Write(OnOff(Oem(h).bChapterMode && Oem(h).szChapterPage[0] != 0, "ChapterON", "ChapterOFF"));
}

// Adds nothing to the header, whatever the job asks for.
void RuleImageShift(H, const char*) {}

void RuleTandem(H h, const char*) { h.Write(OnOff(Oem(h).bTandem, "TandemON", "TandemOFF")); }

// There is no OFF counterpart: without bPageLoop the header carries no line for this entry.
void RuleDivideFinish(H h, const char*) {
  if (Oem(h).bPageLoop) h.Write("DivideFinish");
}

// Pairs a template entry's name with the function that writes its lines. WritePJLJobStart walks
// the template's entries, so the order of the header comes from the template and not from this
// table.
const HeaderRule kFinishingRules[] = {
    {"InTray", &WriteEntryAsIs},
    {"MediaType", &WriteEntryAsIs},
    {"MediaWeight", &WriteEntryAsIs},
    {"MediaColor", &WriteEntryAsIs},
    {"OutputTray", &WriteEntryAsIs},
    {"Collate", &RuleCollate},
    {"PaperOption1", &RulePaperOption1},
    {"WithHeaderPage", &RuleWithHeaderPage},
    {"TrayChain", &RuleTrayChain},
    {"TrayMapping", &RuleTrayMapping},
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
    {"Folding", &RuleFolding},
    {"FrontCover", &RuleFrontCover},
    {"BackCover", &RuleBackCover},
    {"PIFrontCover", &RulePIFrontCover},
    {"PIBackCover", &RulePIBackCover},
    {"OHP_Interleave", &RuleOHP_Interleave},
    {"Layout", &RuleLayout},
    {"Chapter", &RuleChapter},
    {"ImageShift", &RuleImageShift},
    {"Tandem", &RuleTandem},
    {"DivideFinish", &RuleDivideFinish},
};

}  // namespace

// The count is taken from the array itself, so a new row needs no other change here. The table is
// static, so the pointer stays valid after the return.
HeaderRuleList FinishingHeaderRules() { return {kFinishingRules, sizeof kFinishingRules / sizeof kFinishingRules[0]}; }
