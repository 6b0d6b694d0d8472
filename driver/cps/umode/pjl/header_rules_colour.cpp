// The PJL header rules of colour and quality: colour mode and matching, the per-object colour lines, edges, density,
// smoothing and the toner and resolution choices.
#include "cps/umode/pjl/header_rule_kit.h"

#include <cstring>

#include "common/features/option_keywords.h"
#include "cps/umode/features/setup_keywords.h"
#include "cps/umode/macro/macro_line.h"

namespace {

bool OwnColorSettings(H h) { return Oem(h).nColorMatch == 8; }

// Whether the entry being written has a line named `name`.
bool HasLine(H h, const char* name) {
  return name != nullptr && h.lines != nullptr && h.lines[FindMacroLine(h.lines, name)].name[0] != '\0';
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

// Under the user's own colour settings the header names the same choice as
// the page set-up: the line of the option keyword its "BP_" entry takes (an
// RGB source such as Adobe RGB, a screen such as ultra detail, an intent such
// as Match), when this entry has a line of that name. Otherwise the entry's
// two-way line stands.
bool WriteSetupChoice(H h, const char* entry) {
  char setupEntry[40] = "BP_";
  std::strncat(setupEntry, entry, sizeof setupEntry - 4);
  SetupChoice choice;
  choice.desc = h.job.desc;
  choice.oem = h.job.oem;
  const char* keyword = ChooseSetupKeyword(setupEntry, choice);
  if (!HasLine(h, keyword)) return false;
  h.Write(keyword);
  return true;
}

void ObjectRule(H h, const char* entry, const ObjectColor& c, int which) {
  if (!OwnColorSettings(h)) return ColorRow(h, entry);
  if (WriteSetupChoice(h, entry)) return;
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

const char* LowDensityLine(int density) {
  static const char* const levels[] = {"LowDensityLevel1", "LowDensityLevel2", "LowDensityLevel3", "LowDensityLevel4",
                                       "LowDensityLevel5"};
  if (density >= -5 && density <= -1) return levels[density + 5];
  return density == 1 ? "LowDensityLevel7" : "LowDensityLevel6";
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

// The line of the chosen resolution row of the model, so the header asks for
// the resolution the page set-up renders at; an entry without a line for
// that row keeps the two lines of 600 dpi (grey levels for the first row).
void RuleResolution(H h, const char*) {
  const char* row = DeviceRowKeyword(h.job.desc->ResolutionRows, Oem(h).byResolution);
  if (HasLine(h, row)) return h.Write(row);
  h.Write(OnOff(Oem(h).byResolution == 0, "600dpi_4bit", "600dpi_1bit"));
}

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

void RuleGraphics(H h, const char* entry) {
  if (!OwnColorSettings(h)) return ColorRow(h, entry);
  h.Write(OnOff(Oem(h).nColorGraphics == 0, "Graph_MatchText", "Graph_MatchImage"));
}

void RuleEdgeType_op(H h, const char*) {
  if (Switch(h, DevSwitch::EdgeType_op)) {
    if (!Oem(h).bEdgeType) return h.Write("EdgeA");
    const int type = Oem(h).nEdgeType;
    h.Write(type == 1 ? "EdgeC" : type == 2 ? "EdgeD" : "EdgeB");
  };
}

void RuleColorMatching(H h, const char*) {
  h.Write(OnOff(Oem(h).nColorMatch == 9, "ColorMatchingNO", "ColorMatchingYES"));
}

void RuleHPProfile(H h, const char*) {
  const int match = Oem(h).nColorMatch;
  if (match == 0 || match == 2 || match == 3) return h.Write("HPProfile_sRGB");
  if (match == 8) h.Write(OnOff(Oem(h).nCommonRGBColor == 0, "HPProfile_None", "HPProfile_sRGB"));
}

void RuleGlossyMode(H h, const char*) {
  if (Switch(h, DevSwitch::GlossyMode)) h.Write(OnOff(Oem(h).bGlossyMode, "GlossyModeON", "GlossyModeOFF"));
}

void RuleLowDensity(H h, const char*) { h.Write(LowDensityLine(Oem(h).nMonoDensity)); }

void RuleSmoothing(H h, const char*) {
  static const char* const types[] = {"SmoothingOFF", "SmoothingType1", "SmoothingType2", "SmoothingType3"};
  h.Write(Oem(h).bSmoothing ? Pick(types, Oem(h).nSmoothing, "SmoothingOFF") : "SmoothingOFF");
}

const HeaderRule kRules[] = {
    {"ColAdj_Brightness", &WriteEntryAsIs},
    {"ColAdj_Contrast", &WriteEntryAsIs},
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
    {"ColorMatching", &RuleColorMatching},
    {"HPProfile", &RuleHPProfile},
    {"GlossyMode", &RuleGlossyMode},
    {"LowDensity", &RuleLowDensity},
    {"Smoothing", &RuleSmoothing},
};

}  // namespace

HeaderRuleList ColourHeaderRules() { return {kRules, sizeof kRules / sizeof kRules[0]}; }
