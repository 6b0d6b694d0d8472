/*
 * Turns the name of a BeginPage entry and the job's settings into the keyword of the snippet line
 * to write. ChooseSetupKeyword searches its tables in turn; the row with the entry's name decides,
 * and a null answer means nothing is selected. Plain settings go through a feature's option table,
 * while entries that depend on the device or on several settings have a function of their own. For
 * many colour entries the colour match comes first and may put an override row in place of the
 * user's value.
 */
#include "cps/umode/features/setup_keywords.h"

#include <cstring>

#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/features/option_keywords.h"
#include "cps/umode/queries/sheet_queries.h"
#include "common/settings/sheet_rules.h"

namespace {

using Choose = const char* (*)(const char* entry, const SetupChoice& c);

bool Switch(const SetupChoice& c, DevSwitch s) { return c.desc->sw(s) != 0; }
bool OwnColors(const SetupChoice& c) { return c.oem->nColorMatch == kOwnColorSettings; }
const char* Override(const char* entry, const SetupChoice& c) { return OverrideKeyword(c.overrides, entry); }

// Entries chosen by one value of the settings in a feature's option table,
// or, for the per-object colour entries, only under the user's own colour
// settings (the colour match's overrides otherwise).
struct ValueRule {
  const char* entry;
  const char* feature;
  int (*value)(const OEMDEV&);
  bool ownColorsOnly;  // else the value is always used
  bool overridden;     // with another colour match the override applies
};

// Captureless lambdas convert to plain function pointers, and the int return type lets fields of
// different types share one pointer type in the tables.
#define FIELD(expr) [](const OEMDEV& o) -> int { return o.expr; }

// The feature name is stored apart because dropping "BP_" does not always give it:
// BP_SimulationCMYKGray looks in Simu_CMYKGray. With nColorMatch 8, BP_Text_Edge looks up
// nTextEdge; with another value it takes the override row, while BP_Graphics, whose last flag is
// false, gives null.
const ValueRule kValueRules[] = {
    {"BP_SelectColor", "SelectColor", FIELD(nColorMode), false, false},
    {"BP_DoubleSides", "DoubleSides", FIELD(nDuplex), false, false},
    {"BP_Text_RGBColorMatch", "Text_RGBColorMatch", FIELD(ColorChar.nColorChg), true, true},
    {"BP_Text_RGBGray", "Text_RGBGray", FIELD(ColorChar.nMkBlack), true, true},
    {"BP_Text_Halftone", "Text_Halftone", FIELD(ColorChar.nScreen), true, true},
    {"BP_Img_RGBColorMatch", "Img_RGBColorMatch", FIELD(ColorImage.nColorChg), true, true},
    {"BP_Img_RGBGray", "Img_RGBGray", FIELD(ColorImage.nMkBlack), true, true},
    {"BP_Img_Halftone", "Img_Halftone", FIELD(ColorImage.nScreen), true, true},
    {"BP_Graph_RGBColorMatch", "Graph_RGBColorMatch", FIELD(ColorGraphics.nColorChg), true, true},
    {"BP_Graph_RGBGray", "Graph_RGBGray", FIELD(ColorGraphics.nMkBlack), true, true},
    {"BP_Graph_Halftone", "Graph_Halftone", FIELD(ColorGraphics.nScreen), true, true},
    {"BP_Text_Edge", "Text_Edge", FIELD(nTextEdge), true, true},
    {"BP_Img_Edge", "Img_Edge", FIELD(nImgEdge), true, true},
    {"BP_Graph_Edge", "Graph_Edge", FIELD(nGraphEdge), true, true},
    {"BP_SimulationMatchPaperColor", "MatchPaperColor", FIELD(bMatchPaperColor), true, false},
    {"BP_SimulationCMYKGray", "Simu_CMYKGray", FIELD(nSimCMYKGray), true, false},
    {"BP_Graphics", "Graphics", FIELD(nColorGraphics), true, false},
    {"BP_ColorSeparation", "ColorSeparation", FIELD(bColorSeparation), false, false},
};

// Colour profile entries: a profile kept on the device ("...DL") past the
// built-in choices, the built-in choice's keyword otherwise.
struct ProfileRule {
  const char* entry;
  const char* feature;
  int (*value)(const OEMDEV&);
  // The limit itself is still built in: for BP_SimulationProf a value of 6 is looked up in the
  // option table and 7 gives the downloaded keyword.
  int lastBuiltIn;  // values above it name the downloaded profile
  const char* downloaded;
  bool skippedWithIccProfiles;
};

const ProfileRule kProfileRules[] = {
    {"BP_Text_RGBProf", "Text_RGBProf", FIELD(nCharRGBColor), 255, "Text_RGBProfDL", true},
    {"BP_Img_RGBProf", "Img_RGBProf", FIELD(nImageRGBColor), 255, "Img_RGBProfDL", true},
    {"BP_Graph_RGBProf", "Graph_RGBProf", FIELD(nGraphicsRGBColor), 255, "Graph_RGBProfDL", true},
    {"BP_SimulationProf", "SimulationProf", FIELD(nSimProfileMode), 6, "Simu_SimProfDL", true},
    {"BP_DestinationProf", "DestinationProf", FIELD(nDestProfileMode), 1, "DestProfDL", false},
    {"BP_Text_DestinationProf", "Text_Destination", FIELD(nCharDestColor), 127, "Text_DestProfDL", false},
    {"BP_Img_DestinationProf", "Img_Destination", FIELD(nImageDestColor), 127, "Img_DestProfDL", false},
    {"BP_Graph_DestinationProf", "Graph_Destination", FIELD(nGraphDestColor), 127, "Graph_DestProfDL", false},
};

#undef FIELD

// On/off entries with fixed keywords.
struct SwitchRule {
  const char* entry;
  int (*on)(const OEMDEV&);
  const char* onKeyword;
  const char* offKeyword;
};

// Any nonzero field counts as on, so these entries get a keyword for every setting, never null.
const SwitchRule kSwitchRules[] = {
    {"BP_JobOffset", [](const OEMDEV& o) -> int { return o.bJobOffset; }, "JobOffsetON", "JobOffsetOFF"},
    {"BP_TonerSave", [](const OEMDEV& o) -> int { return o.bTonerSave; }, "TonerSaveON", "TonerSaveOFF"},
    {"BP_GlossyMode", [](const OEMDEV& o) -> int { return o.bGlossyMode; }, "GlossyModeON", "GlossyModeOFF"},
};

const char* Resolution(const char*, const SetupChoice& c) {
  return DeviceRowKeyword(c.desc->ResolutionRows, c.oem->byResolution);
}

const char* OutPaperSize(const char*, const SetupChoice& c) { return c.paperKeyword; }

// mediaRow is an index, not a media value. Only a negative one is caught here, so the caller must
// take it from this same MediaTypeRows table.
const char* MediaType(const char*, const SetupChoice& c) {
  if (c.desc->MediaTypeRows == nullptr || c.mediaRow < 0) return nullptr;
  return c.desc->MediaTypeRows[c.mediaRow].head.keyword;
}

const char* InTray(const char*, const SetupChoice& c) {
  return DeviceRowKeyword(c.desc->InTrayRows, c.oem->nDefaultSource);
}

// A booklet replaces nBinding altogether, but only on a device with the BookletPrint switch;
// elsewhere the booklet setting is ignored and the ordinary binding lookup applies.
const char* BindingEdge(const char*, const SetupChoice& c) {
  const bool booklet = IsBooklet(*c.oem) && Switch(c, DevSwitch::BookletPrint);
  if (booklet) return GetNupSheetOrientation(*c.oem) == 1 ? "ShortEdgeLeft" : "ShortEdgeTop";
  // One binding table holds both the long-edge-top and long-edge-left
  // families, so the sheet's orientation does not change the lookup.
  return FeatureOptionKeyword("BindingEdge", c.oem->nBinding);
}

const char* Staple(const char*, const SetupChoice& c) {
  if (c.oem->bStaple != 0) {
    // A mode without a row on this device falls through to StapleOFF instead of giving null, so
    // the entry always has an explicit state.
    const char* keyword = DeviceRowKeyword(c.desc->StapleRows, c.oem->nStapleMode);
    if (keyword != nullptr) return keyword;
  }
  return "StapleOFF";
}

// The row of value 1 is asked for only when collation is wanted and the copy count is not exactly
// 1; a missing public DEVMODE counts as several copies. With collation asked, dmCopies 3 gives 1
// and dmCopies 1 gives 0.
const char* Collate(const char*, const SetupChoice& c) {
  const bool several = c.publicDm == nullptr || c.publicDm->dmCopies != 1;
  return DeviceRowKeyword(c.desc->CollateRows, CollationAsked(c.publicDm, *c.oem) && several ? 1 : 0);
}

const char* PclOrientation(const char*, const SetupChoice& c) {
  return render::GetEffectiveOrientation(*c.desc, c.oem->nOrientation, *c.oem) == kOrientPortrait
             ? "PclOrientationPort"
             : "PclOrientationLand";
}

// Counterpart of the per-object rows: under colour match 8 those carry the user's values and this
// entry gives null; under any other match the match itself is looked up here.
const char* ColorSetting(const char*, const SetupChoice& c) {
  return OwnColors(c) ? nullptr : FeatureOptionKeyword("ColorSetting", c.oem->nColorMatch);
}

// Rows are read in order, so one placed after a value 0 is out of reach: with row values 2, 0, 5,
// an nOutBin of 2 finds its keyword, but 5 gives null, as does 0.
const char* OutBin(const char*, const SetupChoice& c) {
  if (c.desc->OutputTrayRows == nullptr) return nullptr;
  // A row of value 0 ends the scan: the printer's own choice is never sent.
  for (const WIDECMDROW* row = c.desc->OutputTrayRows; row->head.keyword[0] != '\0' && row->head.value != 0; ++row) {
    if (row->head.value == c.oem->nOutBin) return row->head.keyword;
  }
  return nullptr;
}

const char* PaperOption1(const char*, const SetupChoice& c) {
  if (!Switch(c, DevSwitch::PaperOption1)) return nullptr;
  return c.oem->bPaperOption1 != 0 ? "PaperOption1ON" : "PaperOption1OFF";
}

// nEdgeType counts only while bEdgeType is set; otherwise a leftover value is ignored and EdgeA is
// sent.
const char* EdgeType(const char*, const SetupChoice& c) {
  if (!Switch(c, DevSwitch::EdgeType_op)) return nullptr;
  return c.oem->bEdgeType != 0 ? FeatureOptionKeyword("EdgeType_op", c.oem->nEdgeType) : "EdgeA";
}

// Matches exact steps without rounding: 10 gives Brightness_P10, but 7 or 20 gives Brightness_PM0,
// just as 0 does.
const char* Brightness(const char*, const SetupChoice& c) {
  switch (c.oem->nMonoBrightness) {
    case -15:
      return "Brightness_M15";
    case -10:
      return "Brightness_M10";
    case -5:
      return "Brightness_M5";
    case 5:
      return "Brightness_P5";
    case 10:
      return "Brightness_P10";
    case 15:
      return "Brightness_P15";
    default:
      return "Brightness_PM0";
  }
}

const char* DeferredMediaSelection(const char*, const SetupChoice& c) {
  return c.oem->nOutPaperSize == 356 ? "DeferredMediaSelectionOFF" : "DeferredMediaSelectionON";
}

struct EntryRule {
  const char* entry;
  Choose choose;
};

const EntryRule kEntryRules[] = {
    {"BP_Resolution", Resolution},     {"BP_OutPaperSize", OutPaperSize},
    {"BP_MediaType", MediaType},       {"BP_InTray", InTray},
    {"BP_BindingEdge", BindingEdge},   {"BP_Staple", Staple},
    {"BP_Collate", Collate},           {"BP_PclOrientation", PclOrientation},
    {"BP_ColorSetting", ColorSetting}, {"BP_OutBin", OutBin},
    {"BP_PaperOption1", PaperOption1}, {"BP_EdgeType_op", EdgeType},
    {"BP_Brightness", Brightness},     {"BP_DeferredMediaSelection", DeferredMediaSelection},
};

}  // namespace

const char* OverrideKeyword(const MACRO_KEY_ROW* rows, const char* entry) {
  if (rows == nullptr) return nullptr;
  // A miss is recognised by the empty key of the row the search lands on, so the rows need such a
  // row for a failed search to end on.
  const MACRO_KEY_ROW& row = rows[FindMacroKeyRow(rows, entry)];
  return row.key[0] != '\0' ? row.value : nullptr;
}

// No entry name stands in two tables, so their order does not affect the answer; a name repeated
// in a later table would never be reached there.
const char* ChooseSetupKeyword(const char* entry, const SetupChoice& c) {
  if (entry == nullptr || c.oem == nullptr) return nullptr;
  for (const ValueRule& r : kValueRules) {
    if (strcmp(entry, r.entry) != 0) continue;
    if (r.ownColorsOnly && !OwnColors(c)) return r.overridden ? Override(entry, c) : nullptr;
    return FeatureOptionKeyword(r.feature, r.value(*c.oem));
  }
  for (const ProfileRule& r : kProfileRules) {
    if (strcmp(entry, r.entry) != 0) continue;
    // Tested before the colour match, so on a device with this switch even the override is left
    // out. The destination profile rows have the flag off and are still answered.
    if (r.skippedWithIccProfiles && Switch(c, DevSwitch::ColorAdjustIccProf)) return nullptr;
    if (!OwnColors(c)) return Override(entry, c);
    const int value = r.value(*c.oem);
    return value > r.lastBuiltIn ? r.downloaded : FeatureOptionKeyword(r.feature, value);
  }
  for (const SwitchRule& r : kSwitchRules) {
    if (strcmp(entry, r.entry) == 0) return r.on(*c.oem) != 0 ? r.onKeyword : r.offKeyword;
  }
  for (const EntryRule& r : kEntryRules) {
    if (strcmp(entry, r.entry) == 0) return r.choose(entry, c);
  }
  return nullptr;
}
