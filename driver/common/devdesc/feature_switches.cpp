// "FeatureSetting": how each row's value becomes a switch.
#include "common/devdesc/feature_switches.h"

#include <cstring>
#include <iterator>

#include "common/facts/system_facts.h"
#include "common/features/xqf_items.h"

namespace {

// A rule runs only when its keyword occurs in the section. A switch whose row is absent keeps its
// starting value, which can differ from what an unknown value would give: under Disable, an
// unknown word gives 1, but a missing row changes nothing.
enum class Rule : uint8_t {
  Enable,           // 1 for "Enable", else 0
  Disable,          // 1 unless "Disable"
  Equals,           // 1 when the value is `word`, else 0
  Type,             // "TYPE<n>" with n 1..255 gives n; anything else keeps the field
  TypeWhenPresent,  // 1 as soon as the row is met, then the Type rule
  FollowPrevious,   // "Enable" 1, "Disable" 0, otherwise the switch before it
  Positive,         // the number when above 0, else 0
  EditLines,        // the number clamped to 20..256
  LocaleEnable,     // Enable rule; "Enable_JALocale" gives 1 only for the Japanese locale
};

// Ties one switch to the keyword that sets it. Several entries may share a keyword, and then one
// row of the section sets several switches, each by its own rule.
struct SwitchRule {
  DevSwitch field;
  const char* keyword;
  Rule rule;
  // Read only by the Equals rule, which needs it; null for the others.
  const char* word;
};

using S = DevSwitch;
// A keyword that occurs twice splits one setting into two switches. "Dlg_ColorAdjust" with "TYPE2"
// gives Dlg_ColorAdjust 1 and Dlg_ColorAdjustType 2, while "Disable" gives 0 and 1.
// "SeparatePagePrint" with "Driver" sets both of its switches, and with "Disable" it clears both.
// The order of the entries does not decide the order in which different keywords apply; the rows
// of the section do.
constexpr SwitchRule kRules[] = {
    {S::SeparatePagePrint, "SeparatePagePrint", Rule::Disable, nullptr},
    {S::SeparatePageByDriver, "SeparatePagePrint", Rule::Equals, "Driver"},
    {S::Separator_HostName, "Separator_HostName", Rule::Disable, nullptr},
    {S::Separator_AccessNum, "Separator_AccessNum", Rule::Disable, nullptr},
    {S::OHP_Interleave, "OHP_Interleave", Rule::Enable, nullptr},
    {S::OHP_Interleave_op, "OHP_Interleave_op", Rule::FollowPrevious, nullptr},
    {S::Dlg_ColorAdjust, "Dlg_ColorAdjust", Rule::Disable, nullptr},
    {S::Dlg_ColorAdjustType, "Dlg_ColorAdjust", Rule::TypeWhenPresent, nullptr},
    {S::ColorSeparation, "ColorSeparation", Rule::Enable, nullptr},
    {S::TonerSave, "TonerSave", Rule::Enable, nullptr},
    {S::Point4Character, "Point4Character", Rule::Enable, nullptr},
    {S::DiminBarcode, "DiminBarcode", Rule::Enable, nullptr},
    {S::ImageCompression, "ImageCompression", Rule::Enable, nullptr},
    {S::QualityOption, "QualityOption", Rule::Enable, nullptr},
    {S::Dnst_TonerSave, "Dnst_TonerSave", Rule::Enable, nullptr},
    {S::Dnst_DraftPrint, "Dnst_DraftPrint", Rule::Enable, nullptr},
    {S::Smoothing, "Smoothing", Rule::LocaleEnable, nullptr},
    {S::Smoothing_op, "Smoothing_op", Rule::Enable, nullptr},
    {S::Thinning, "Thinning", Rule::Enable, nullptr},
    {S::Thinning_op, "Thinning_op", Rule::Enable, nullptr},
    {S::EdgeType, "EdgeType", Rule::Enable, nullptr},
    {S::EdgeType_op, "EdgeType_op", Rule::Enable, nullptr},
    {S::PatternQuality, "PatternQuality", Rule::Enable, nullptr},
    {S::ColorProfileSource, "ColorProfileSource", Rule::Equals, "Dexlink"},
    {S::ColorAdjustIccProf, "ColorAdjustIccProf", Rule::Enable, nullptr},
    {S::Dlg_ColorSetting, "Dlg_ColorSetting", Rule::Type, nullptr},
    {S::ColorSetting_MngProf, "ColorSetting_MngProf", Rule::Enable, nullptr},
    {S::ColAdj_DLMgr, "ColAdj_DLMgr", Rule::Enable, nullptr},
    {S::ColAdj_MngProf, "ColAdj_MngProf", Rule::Enable, nullptr},
    {S::PaperOption1, "PaperOption1", Rule::Enable, nullptr},
    {S::PaperOption2, "PaperOption2", Rule::Enable, nullptr},
    {S::Poster, "Poster", Rule::Enable, nullptr},
    {S::PerPageSetting, "PerPageSetting", Rule::Enable, nullptr},
    {S::PICover, "PICover", Rule::Enable, nullptr},
    {S::MediaTypeDetail, "MediaTypeDetail", Rule::Enable, nullptr},
    {S::MediaWeight, "MediaWeight", Rule::Enable, nullptr},
    {S::MediaColor, "MediaColor", Rule::Enable, nullptr},
    {S::MediaPrePunched, "MediaPrePunched", Rule::Enable, nullptr},
    {S::JobOffset, "JobOffset", Rule::Enable, nullptr},
    {S::BoxSave, "BoxSave", Rule::Enable, nullptr},
    {S::Engine2in1, "Engine2in1", Rule::Enable, nullptr},
    {S::Chapter, "Chapter", Rule::Enable, nullptr},
    {S::BookletPrint, "BookletPrint", Rule::Equals, "Driver"},
    {S::BindingEdge, "BindingEdge", Rule::Equals, "4Bind"},
    {S::BindingShift, "BindingShift", Rule::Enable, nullptr},
    {S::ImageShift, "ImageShift", Rule::Enable, nullptr},
    {S::ImageShift_SwitchSetup, "ImageShift_SwitchSetup", Rule::Enable, nullptr},
    {S::Staple, "Staple", Rule::Enable, nullptr},
    {S::HolePunch, "HolePunch", Rule::Enable, nullptr},
    {S::CenterStaple, "CenterStaple", Rule::Enable, nullptr},
    {S::CenterErase, "CenterErase", Rule::Enable, nullptr},
    {S::Folding, "Folding", Rule::Enable, nullptr},
    {S::AdhesiveBind, "AdhesiveBind", Rule::Enable, nullptr},
    {S::Trim, "Trim", Rule::Enable, nullptr},
    {S::DivideOutput, "DivideOutput", Rule::Enable, nullptr},
    {S::OutputTray, "OutputTray", Rule::Enable, nullptr},
    {S::OutputOrder, "OutputOrder", Rule::Enable, nullptr},
    {S::PileMode, "PileMode", Rule::Enable, nullptr},
    {S::Tandem, "Tandem", Rule::Enable, nullptr},
    {S::PerfectBinding, "PerfectBinding", Rule::Enable, nullptr},
    {S::TABImageShift, "TABImageShift", Rule::Enable, nullptr},
    {S::PaperArrangement, "PaperArrangement", Rule::Enable, nullptr},
    {S::PPS_PaperSrc, "PPS_PaperSrc", Rule::Enable, nullptr},
    {S::PPS_MediaType, "PPS_MediaType", Rule::Enable, nullptr},
    {S::PPS_Staple, "PPS_Staple", Rule::Enable, nullptr},
    {S::PPS_FinishStapling, "PPS_FinishStapling", Rule::Enable, nullptr},
    {S::PPS_HolePunch, "PPS_HolePunch", Rule::Enable, nullptr},
    {S::PPS_TabPaper, "PPS_TabPaper", Rule::Enable, nullptr},
    {S::PPS_TabPosition, "PPS_TabPosition", Rule::Enable, nullptr},
    {S::PPS_TabPaperSetting, "PPS_TabPaperSetting", Rule::Enable, nullptr},
    {S::Dlg_MediaType_DevStatus, "Dlg_MediaType_DevStatus", Rule::Enable, nullptr},
    {S::PPS_InsertPage, "PPS_InsertPage", Rule::Enable, nullptr},
    {S::PPS_PunchSetting, "PPS_PunchSetting", Rule::Enable, nullptr},
    {S::PPS_StapleSetting, "PPS_StapleSetting", Rule::Enable, nullptr},
    {S::Overlay_DlgType, "Overlay_DlgType", Rule::Equals, "SoftOverlay"},
    {S::HeaderFooter, "HeaderFooter", Rule::Enable, nullptr},
    {S::NumberDlg_Type, "NumberDlg_Type", Rule::Enable, nullptr},
    {S::NumberDlg_Color, "NumberDlg_Color", Rule::Enable, nullptr},
    {S::CopyProtect, "CopyProtect", Rule::Enable, nullptr},
    {S::Overlay, "Overlay", Rule::Enable, nullptr},
    {S::PrinterOverlay_MgrType, "PrinterOverlay_MgrType", Rule::TypeWhenPresent, nullptr},
    {S::DateTimePage, "DateTimePage", Rule::Enable, nullptr},
    {S::HeaderFooterNumber_HeaderFooter, "HeaderFooterNumber", Rule::Equals, "HeaderFooter"},
    {S::HeaderFooterNumber_Number, "HeaderFooterNumber", Rule::Equals, "Number"},
    {S::CopyProtect_DlgType, "CopyProtect_DlgType", Rule::TypeWhenPresent, nullptr},
    {S::DateTimePage_DlgType, "DateTimePage_DlgType", Rule::TypeWhenPresent, nullptr},
    {S::HeaderFooter_DlgType, "HeaderFooter_DlgType", Rule::TypeWhenPresent, nullptr},
    {S::TwoColor, "2Color", Rule::Enable, nullptr},
    {S::GlossyMode, "GlossyMode", Rule::Enable, nullptr},
    {S::EMFSpool, "EMFSpool", Rule::Enable, nullptr},
    {S::UserAuthentication, "UserAuthentication", Rule::Enable, nullptr},
    {S::AccountTrack, "AccountTrack", Rule::Enable, nullptr},
    {S::PaperSourceTraySetting, "PaperSourceTraySetting", Rule::Enable, nullptr},
    {S::PrintPosition, "PrintPosition", Rule::Enable, nullptr},
    {S::OrblinWebConnect, "OrblinWebConnect", Rule::Enable, nullptr},
    {S::OrblinDataAdmin, "OrblinDataAdmin", Rule::Enable, nullptr},
    {S::OrblinPrnComplete, "OrblinPrnComplete", Rule::Enable, nullptr},
    {S::FirstSheetAll, "FirstSheetAll", Rule::Enable, nullptr},
    {S::HardSecurityMode, "HardSecurityMode", Rule::Enable, nullptr},
    {S::UserData, "UserData", Rule::Enable, nullptr},
    {S::ExcelJobCtrl, "ExcelJobCtrl", Rule::Enable, nullptr},
    {S::RectOutMode, "RectOutMode", Rule::Enable, nullptr},
    {S::EncryptionKey, "EncryptionKey", Rule::Enable, nullptr},
    {S::MediaTypeInfo, "MediaTypeInfo", Rule::Enable, nullptr},
    {S::Paper_L_LargerThan_W, "Paper_L_LargerThan_W", Rule::Enable, nullptr},
    {S::VerifyAuthentic, "VerifyAuthentic", Rule::Enable, nullptr},
    {S::CustomPaperType, "CustomPaperType", Rule::TypeWhenPresent, nullptr},
    {S::ImageShiftPrint, "ImageShiftPrint", Rule::Equals, "Driver"},
    {S::FCoverPrint, "FCoverPrint", Rule::Equals, "Driver"},
    {S::BCoverPrint, "BCoverPrint", Rule::Equals, "Driver"},
    {S::OHPPrint, "OHPPrint", Rule::Equals, "Driver"},
    {S::AuthenticationServerSetting, "AuthenticationServerSetting", Rule::Enable, nullptr},
    {S::AuthenticationVerify, "AuthenticationVerify", Rule::Enable, nullptr},
    {S::UserAuthenticationSetting, "UserAuthentication", Rule::Enable, nullptr},
    {S::AccountTrackSetting, "AccountTrackSetting", Rule::Enable, nullptr},
    {S::MultiDepartmentMng, "MultiDepartmentMng", Rule::Enable, nullptr},
    {S::EmailNotify, "EmailNotify", Rule::Enable, nullptr},
    {S::TreeDomainName, "TreeDomainName", Rule::Enable, nullptr},
    {S::ExpenseCode, "ExpenseCode", Rule::Enable, nullptr},
    {S::ExpenseCodePassword, "ExpenseCodePassword", Rule::Enable, nullptr},
    {S::Watermark_DrawType, "Watermark_DrawType", Rule::TypeWhenPresent, nullptr},
    {S::Dlg_MediaType, "Dlg_MediaType", Rule::TypeWhenPresent, nullptr},
    {S::InterimAuthenticSetting, "InterimAuthenticSetting", Rule::Enable, nullptr},
    {S::QVPJLVer, "QVPJLVer", Rule::Positive, nullptr},
    {S::PPS_LVEditLines, "PPS_LVEditLines", Rule::EditLines, nullptr},
    {S::UseDeviceLinkProfile, "UseDeviceLinkProfile", Rule::Enable, nullptr},
};
// A switch added to DevSwitch needs an entry above, or this count has to change with it. Only the
// numbers are compared, so each entry must name a field of its own.
static_assert(sizeof kRules / sizeof kRules[0] == kDevSwitchCount - 3, "every switch but 47-49 has a row");

// A starting value for one switch, in force until a row of the section changes it.
struct SwitchDefault {
  DevSwitch field;
  int32_t value;
};
// Only the switches listed here get a starting value; the others keep what the caller's array
// holds. Dlg_ColorSetting depends on its 1, because the Type rule leaves the field alone when the
// value is not a type. PPS_LVEditLines starts at the lower end of the range its rule allows.
constexpr SwitchDefault kDefaults[] = {
    {S::Separator_HostName, 1},      {S::Separator_AccessNum, 1}, {S::Dlg_ColorSetting, 1},
    {S::ColorSetting_MngProf, 1},    {S::ColAdj_DLMgr, 1},        {S::ColAdj_MngProf, 1},
    {S::Dlg_MediaType_DevStatus, 1}, {S::MediaTypeInfo, 1},       {S::VerifyAuthentic, 1},
    {S::PPS_LVEditLines, 20},
};

// The Japanese locale's country code.
constexpr int32_t kJapanCountry = 81;

// Accepts the four letters in either case and writes `n` only on success, so a caller can keep its
// old value on false. The tests run from left to right and stop at the first mismatch, so a value
// shorter than four characters is not read past its terminator.
bool ParseType(const char* value, int32_t* n) {
  if (!(value[0] == 'T' || value[0] == 't') || !(value[1] == 'Y' || value[1] == 'y') ||
      !(value[2] == 'P' || value[2] == 'p') || !(value[3] == 'E' || value[3] == 'e')) {
    return false;
  }
  const char* digits = value + 4;
  // The first character after the prefix must be a digit, which turns away "TYPE", "TYPE-1" and
  // "TYPE 3" before the number is parsed.
  if (*digits < '0' || *digits > '9') return false;
  const int32_t v = XqfParseInt(digits);
  // "TYPE1" and "TYPE255" pass; "TYPE0" and "TYPE256" are refused, and the switch is then left as
  // it was.
  if (v < 1 || v > 255) return false;
  *n = v;
  return true;
}

// Writes the one switch that the rule names. `sw` is passed whole because FollowPrevious also
// reads a neighbour, and `userInterfaceLibrary` matters only to LocaleEnable.
void ApplyRule(const SwitchRule& r, const char* value, int32_t (&sw)[kDevSwitchCount], bool userInterfaceLibrary) {
  // The enumerator is the index into the array, so DevSwitch values and array positions must stay
  // in step. Being a reference, the field still holds its earlier value for the rules that may
  // keep it.
  int32_t& field = sw[static_cast<size_t>(r.field)];
  switch (r.rule) {
    case Rule::Enable:
      field = XqfNameEquals(value, "Enable") ? 1 : 0;
      break;
    case Rule::Disable:
      // Not the mirror of Enable for unknown words: here "Driver" or an empty value gives 1, under
      // Enable it gives 0.
      field = XqfNameEquals(value, "Disable") ? 0 : 1;
      break;
    case Rule::Equals:
      field = XqfNameEquals(value, r.word) ? 1 : 0;
      break;
    case Rule::TypeWhenPresent:
      // Set before the number is tried, so a value that is no type ends at 1 and not at what an
      // earlier row left. With the rows "TYPE3" and then "Enable" the switch ends at 1; under the
      // plain Type rule it would stay at 3.
      field = 1;
      [[fallthrough]];
    case Rule::Type: {
      int32_t n = 0;
      // On failure the field is not touched: it keeps the 1 just set above, or under the plain
      // Type rule its default or the result of an earlier row.
      if (ParseType(value, &n)) field = n;
      break;
    }
    case Rule::FollowPrevious:
      if (XqfNameEquals(value, "Enable")) {
        field = 1;
      } else if (XqfNameEquals(value, "Disable")) {
        field = 0;
      } else {
        // Previous means the enumerator one lower in DevSwitch, not the entry above in kRules, so
        // moving enumerators changes what is copied. The neighbour is read as it stands at this
        // moment: its own row counts only if it comes earlier in the section. The rule cannot
        // serve the first enumerator, which has no neighbour below it.
        field = sw[static_cast<size_t>(r.field) - 1];
      }
      break;
    case Rule::Positive: {
      const int32_t n = XqfParseInt(value);
      // "3" gives 3; a negative number gives 0, the same as zero itself.
      field = n > 0 ? n : 0;
      break;
    }
    case Rule::EditLines: {
      const int32_t n = XqfParseInt(value);
      // 10 becomes 20, 100 stays 100 and 300 becomes 256, so once a row is met the switch is
      // within the range whatever the row says.
      field = n < 20 ? 20 : (n > 256 ? 256 : n);
      break;
    }
    case Rule::LocaleEnable:
      if (XqfNameEquals(value, "Enable_JALocale")) {
        // Both conditions must hold, and the country is asked for only when the first one does.
        // Elsewhere "Enable_JALocale" gives 0, although plain "Enable" in the same row would give
        // 1.
        field = (userInterfaceLibrary && GetLocaleCountry() == kJapanCountry) ? 1 : 0;
      } else {
        field = XqfNameEquals(value, "Enable") ? 1 : 0;
      }
      break;
  }
}

}  // namespace

// Goes from a switch back to the keyword that sets it. The answer can differ from the enumerator's
// name, as "2Color" for TwoColor, and two switches can give the same keyword, as SeparatePagePrint
// and SeparateByDriver do with "SeparatePagePrint". The text is a literal from the table and must
// not be freed.
const char* DevSwitchKeyword(DevSwitch s) {
  for (const SwitchRule& r : kRules) {
    if (r.field == s) return r.keyword;
  }
  // Reached for the switches without an entry in kRules, so callers have to allow for null.
  return nullptr;
}

// Works in three steps whose order matters: starting values, then the rows of the section, then
// the limits set by the Windows version. The array is not cleared first, so the caller has to
// initialise it.
void ReadFeatureSettings(XQFHANDLE* h, int32_t (&sw)[kDevSwitchCount], bool userInterfaceLibrary) {
  // Must come before the rows are read, or it would overwrite what they set.
  for (const SwitchDefault& d : kDefaults) sw[static_cast<size_t>(d.field)] = d.value;
  const bool tabSwitchesOff = IsNT6OrLater() != FALSE;
  // Every row applies in file order, so a keyword given twice takes its
  // later row's value.
  ForEachTableRow(h, "FeatureSetting", [&](const char* name, const char* value) {
    // Goes through the whole table without stopping at a match, because one keyword can feed
    // several switches: "HeaderFooterNumber" has an entry for each of two. A name that no entry
    // knows changes nothing.
    for (const SwitchRule& rule : kRules)
      if (XqfNameEquals(rule.keyword, name)) ApplyRule(rule, value, sw, userInterfaceLibrary);
  });
  // The tab paper features of the per-page settings are not offered from Vista on.
  if (tabSwitchesOff) {
    // Done after the rows, so an "Enable" in the section cannot turn these two on again.
    // PPS_TabPaperSetting is a switch of its own and keeps what its row gave it.
    sw[static_cast<size_t>(S::PPS_TabPaper)] = 0;
    sw[static_cast<size_t>(S::PPS_TabPosition)] = 0;
  }
}
