// The PJL header rules of stamps: the date, time and page stamps, numbering, copy protection and the
// header and footer lines.
#include "cps/umode/pjl/header_rule_kit.h"

#include <cstring>

#include "cps/umode/pjl/pjl_tables.h"

namespace {

// The setting alone is not enough: at least one of the five contents must be chosen too. With
// bCopyProtect set and none of them, RuleCopyProtect writes CopyProtectOFF and the rules that
// depend on this test treat the protection as absent.
bool CopyProtectionActive(H h) {
  const OEMDEV& o = Oem(h);
  return o.bCopyProtect && (o.bStamp || o.bTimeDate || o.bSerialNo || o.bDistributionNumber || o.bJobNumber);
}

// The number switch allows stamps by itself, while the header and footer switch counts only
// together with bHeadFooter. Only RuleDateStamp and RuleNumbering ask, both for PJL version 1.
bool StampKindAllowed(H h) {
  return (Switch(h, DevSwitch::HeaderFooterNumber_HeaderFooter) && Oem(h).bHeadFooter) ||
         Switch(h, DevSwitch::HeaderFooterNumber_Number);
}

// Serves the five date and time detail rules, told apart by the entry's name. It writes nothing
// for PJL version 1 or when the date stamp is off; RuleDPE_DateTime has then already covered the
// OFF case for the other versions.
void DateTimeRule(H h, const char* entry) {
  const DATETIMEPAGENO& t = Oem(h).DateTimePageNo;
  if (PjlVersion1(h) || !t.bDateTime) return;
  if (std::strcmp(entry, "DPE_DateTimePagetoPrint") == 0)
    return h.Write(OnOff(t.nDT_PagetoPrint == 2, "DPE_DateTime1stPageOnly", "DPE_DateTimeAllPages"));
  if (std::strcmp(entry, "DPE_DateTimePosition") == 0) return h.Write(DateTimePositionLine(t.nDT_Position));
  if (std::strcmp(entry, "DPE_DateTimeColor") == 0) return h.Write(DateTimeColorLine(t.nDT_Color));
  h.Write(entry);  // "DPE_DateTimeDate", "DPE_DateTimeTime"
}

// Shared by the header and footer number rules. The off line appears only when bHeadFooter is set
// but that part is not printed; without bHeadFooter nothing is written. bHFE_Digit is one flag for
// both parts, so they always use the same number style.
void HeaderFooterNumbers(H h, bool print, const char* off, const char* digits, const char* fixed) {
  if (PjlVersion1(h) || !Oem(h).bHeadFooter) return;
  h.Write(!print ? off : Oem(h).bHFE_Digit ? digits : fixed);
}

// The version 1 counterpart of the DPE_DateTime rules, which stay silent for that version. A date
// stamp that the model does not allow is written as DateStampNone, the same as one not asked for.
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

// With both flags set the stamp line is written for either PJL version. PageStampNone is left out
// for version 1.
void RulePageStamp(H h, const char*) {
  const OEMDEV& o = Oem(h);
  if (o.bHeadFooter && o.bPageStamp)
    return h.Write(o.nPageStampMode == 1   ? "PageStampNoFrntCvr"
                   : o.nPageStampMode == 2 ? "PageStampNoCvr"
                                           : "PageStampAllPages");
  if (!PjlVersion1(h)) h.Write("PageStampNone");
}

// The OFF line is left out for PJL version 1, but the cover lines are written for any version.
// nPN_PrintCover is read only when bPN_PrintCoverCK is set: 2 means the back cover, anything else
// both covers.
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

// A nonzero nNumberingType wins over nNumberingMode: type 1 with mode 1 gives WatermarkNumber, not
// NumberingFrntCvr. Other PJL versions get no line from this rule.
void RuleNumbering(H h, const char*) {
  if (PjlVersion1(h)) {
    const OEMDEV& o = Oem(h);
    if (!StampKindAllowed(h) || !o.bNumbering) return h.Write("NumberingNone");
    h.Write(o.nNumberingType != 0   ? "WatermarkNumber"
            : o.nNumberingMode == 1 ? "NumberingFrntCvr"
                                    : "NumberingAllPages");
  };
}

void RuleCopyProtect(H h, const char*) { h.Write(OnOff(CopyProtectionActive(h), "CopyProtectON", "CopyProtectOFF")); }

// The same flag decides whether RuleCPE_CP_Pattern writes anything.
void RuleCPE_CompositeMethod(H h, const char*) {
  if (!PjlVersion1(h) && CopyProtectionActive(h))
    h.Write(OnOff(Oem(h).bCompositeMethod, "CPE_CopyProtect", "CPE_Stamp"));
}

// Version 1 gets this line even without copy protection; other versions get it only while
// protection is active, and there is no OFF line.
void RuleCP_Pattern(H h, const char*) {
  if (CopyProtectionActive(h) || PjlVersion1(h)) h.Write("CP_PatternON");
}

// Asks for bStamp in particular, not for any content. Outside version 1, a job protected with
// bTimeDate alone gets CP_PatternON but no CP_PatternIndex.
void RuleCP_PatternIndex(H h, const char*) {
  if ((Oem(h).bCopyProtect && Oem(h).bStamp) || PjlVersion1(h)) h.Write("CP_PatternIndex");
}

// The ON line goes out for either version, the OFF line only for version 1. RuleCP_StampText
// follows the same pattern.
void RuleCP_DateTime(H h, const char*) {
  if (Oem(h).bCopyProtect && Oem(h).bTimeDate) return h.Write("CP_DateTimeON");
  if (PjlVersion1(h)) h.Write("CP_DateTimeOFF");
}

// Needs the distribution number itself, since protection may be active through another content
// that has no start number.
void RuleStartNumber(H h, const char*) {
  if (!PjlVersion1(h) && CopyProtectionActive(h) && Oem(h).bDistributionNumber)
    h.Write(OnOff(Oem(h).bDigit != 0, "StartNumberRequireDigit", "StartNumber8DigitFix"));
}

void RuleCP_StampText(H h, const char*) {
  if (CopyProtectionActive(h)) return h.Write("CP_StampTextON");
  if (PjlVersion1(h)) h.Write("CP_StampTextOFF");
}

void RuleCPE_CP_Pattern(H h, const char*) {
  // Patterns 2 to 8 sit at their own index, so nBackPattern 5 picks CPE_CP_Pattern5. Slots 0 and 1
  // are null, and CPE_CP_Pattern1 is the fallback given to Pick.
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

// Written only when the header is printed, the case in which RuleHFE_HeadDistNum names a number
// style and not its OFF line. The footer pair works alike.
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

// DateTimeRule compares the entry's name with fixed strings. Renaming DPE_DateTimePagetoPrint,
// DPE_DateTimePosition or DPE_DateTimeColor here alone would send that entry to its last line,
// which writes the name unchanged.
const HeaderRule kStampRules[] = {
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
};

}  // namespace

HeaderRuleList StampHeaderRules() { return {kStampRules, sizeof kStampRules / sizeof kStampRules[0]}; }
