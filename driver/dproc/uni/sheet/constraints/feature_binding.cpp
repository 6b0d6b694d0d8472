// The binding list: where each feature keyword lives in OEMDEV, and how the
// conditional entries pick their field from other settings.
#include "dproc/uni/sheet/constraints/feature_binding.h"

#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/settings/sheet_rules.h"

namespace {

// One keyword and the place of its field, counted in bytes from the start of OEMDEV. Two keywords
// may name the same place, as Numbering and HF_Numbering both do with 2014; rows of either name
// then edit the same byte.
struct BINDENTRY {
  const char* keyword;
  int offset;
  int32_t width;
};

// Fields every record has at a fixed place.
constexpr BINDENTRY kFixedFields[] = {
    {"Orientation", 64, kWidthU8},
    {"Zoom", 116, kWidthU8},
    {"Collate", 600, kWidthU8},
    {"JobOffset", 601, kWidthU8},
    {"PrintPosition", 602, kWidthU8},
    {"OutputMethod", 603, kWidthU8},
    {"JobName", 604, kWidthU8},
    {"HidePassword", 736, kWidthU8},
    {"PaperOption1", 812, kWidthU8},
    {"PaperOption2", 813, kWidthU8},
    {"Nup", 1280, kWidthU8},
    {"Nup_op", 1281, kWidthU8},
    {"NupStyle", 1282, kWidthU8},
    {"BorderLine", 1283, kWidthU8},
    {"BorderLine_op", 1284, kWidthU8},
    {"PosterMarginLine", 1285, kWidthU8},
    {"Rotate180", 1286, kWidthU8},
    {"SaveBlankPaper", 1287, kWidthU8},
    {"Chapter", 1288, kWidthU8},
    {"DoubleSides", 1450, kWidthU8},
    {"AdhesiveBind", 1451, kWidthU8},
    {"BookletBinding", 1452, kWidthU8},
    {"BookletBorder", 1453, kWidthU8},
    {"BindingShift", 1466, kWidthU8},
    {"BindShift_Same", 1468, kWidthU8},
    {"BindShift_Unit", 1469, kWidthU8},
    {"BindShift_Mode", 1478, kWidthU8},
    {"ImageShift", 1479, kWidthU8},
    {"ImgShiftPrn_Unit", 1480, kWidthU8},
    {"Staple", 1506, kWidthU8},
    {"Staple_op", 1507, kWidthU8},
    {"HolePunch", 1508, kWidthU8},
    {"HolePunch_op", 1509, kWidthU8},
    {"OutputOrder", 1512, kWidthU8},
    {"CenterStaple", 1513, kWidthU8},
    {"CenterErase", 1514, kWidthU8},
    {"Folding", 1515, kWidthU8},
    {"Folding_op", 1516, kWidthU8},
    {"Trim", 1517, kWidthU8},
    {"Combination", 1518, kWidthU8},
    {"Combination_op", 1519, kWidthU8},
    {"DivideOutput", 1520, kWidthU8},
    {"PileMode", 1524, kWidthU8},
    {"Tandem", 1525, kWidthU8},
    {"PerfectBinding", 1526, kWidthU8},
    {"TABImageShift", 1527, kWidthU8},
    {"PaperArrangement", 1528, kWidthU8},
    {"PBCoverMode", 1529, kWidthU8},
    {"PBCoverTray", 1530, kWidthU8},
    {"PBCoverDuplex", 1531, kWidthU8},
    {"PBCoverTriming", 1532, kWidthU8},
    {"PerfectBinding_Unit", 1533, kWidthU8},
    {"TABImageShift_Unit", 1538, kWidthU8},
    {"FrontCover", 1544, kWidthU8},
    {"FrontCover_op", 1545, kWidthU8},
    {"BackCover", 1548, kWidthU8},
    {"BackCover_op", 1549, kWidthU8},
    {"OHP_Interleave", 1552, kWidthU8},
    {"OHP_Interleave_op", 1553, kWidthU8},
    {"SeparatePage", 1556, kWidthU8},
    {"SeparatePage_op", 1557, kWidthU8},
    {"Watermark", 1561, kWidthU8},
    {"WM_Transparent", 2010, kWidthU8},
    {"WM_FirstPage", 2011, kWidthU8},
    {"WM_Repeat", 2012, kWidthU8},
    {"HeaderFooter", 2013, kWidthU8},
    {"Numbering", 2014, kWidthU8},
    {"HF_Numbering", 2014, kWidthU8},
    {"HF_Type", 2015, kWidthU8},
    {"HF_Color", 2017, kWidthU8},
    {"HF_PagetoPrint", 2018, kWidthU8},
    {"HFE_PrintHeader", 2034, kWidthU8},
    {"HFE_PrintFooter", 2035, kWidthU8},
    {"CopyProtect", 2044, kWidthU8},
    {"CP_StampText", 2045, kWidthU8},
    {"CP_StampType", 2046, kWidthU8},
    {"CP_FixedStamp_op", 2047, kWidthU8},
    {"CP_RegistStamp_op", 2048, kWidthU8},
    {"CP_DateTime", 2049, kWidthU8},
    {"CP_Pattern", 2052, kWidthU8},
    {"CP_PatternSize", 2053, kWidthU8},
    {"CP_Angle", 2054, kWidthU8},
    {"CP_SerialNumber", 2056, kWidthU8},
    {"CPE_DistributionNumber", 2057, kWidthU8},
    {"CPE_JobNumber", 2058, kWidthU8},
    {"CPE_CompositeMethod", 2059, kWidthU8},
    {"CPE_CP_Placement", 2060, kWidthU8},
    {"CPE_SS_Placement", 2061, kWidthU8},
    {"CPE_CP_Pattern", 2062, kWidthU8},
    {"CPE_CP_Color", 2064, kWidthU8},
    {"CPE_SS_Color", 2070, kWidthU8},
    {"DateTime", 2074, kWidthU8},
    {"DPE_DateTime", 2074, kWidthU8},
    {"DPE_DateTimeColor", 2077, kWidthU8},
    {"PageNumber", 2081, kWidthU8},
    {"DPE_PageNumber", 2081, kWidthU8},
    {"DPE_PageNumColor", 2093, kWidthU8},
    {"Overlay", 2124, kWidthU8},
    {"Ovl_Create", 2128, kWidthU8},
    {"Ovl_Pages", 2176, kWidthU8},
    {"Ovl_Placement", 2177, kWidthU8},
    {"ColorSetting", 2179, kWidthU8},
    {"ColAdj_Object", 2184, kWidthU8},
    {"ColAdj_EachObject_op", 2185, kWidthU8},
    {"ColAdj_MatchBalance", 2219, kWidthU8},
    {"ColAdj_ScreenSmooth", 2220, kWidthU8},
    {"ICM_Method", 2225, kWidthU8},
    {"ICM_Intent", 2226, kWidthU8},
    {"Resolution", 2227, kWidthU8},
    {"Pattern", 2236, kWidthU8},
    {"ImageCompression", 2237, kWidthU8},
    {"GlossyMode", 2238, kWidthU8},
    {"TonerSave", 2239, kWidthU8},
    {"Point4Character", 2240, kWidthU8},
    {"DiminBarcode", 2241, kWidthU8},
    {"ColorSeparation", 2242, kWidthU8},
    {"EdgeType", 2250, kWidthU8},
    {"EdgeType_op", 2251, kWidthU8},
    {"Img_RGBColorMatch", 2252, kWidthU8},
    {"Img_Halftone", 2253, kWidthU8},
    {"Img_RGBGray", 2254, kWidthU8},
    {"Text_RGBColorMatch", 2256, kWidthU8},
    {"Text_Halftone", 2257, kWidthU8},
    {"Text_RGBGray", 2258, kWidthU8},
    {"Graph_RGBColorMatch", 2260, kWidthU8},
    {"Graph_Halftone", 2261, kWidthU8},
    {"Graph_RGBGray", 2262, kWidthU8},
    {"Graphics", 2264, kWidthU8},
    {"FontSubstitute", 3674, kWidthU8},
    {"FontDownload", 3675, kWidthU8},
    {"UserAuthentication", 5549, kWidthU8},
    {"AccountTrack", 5550, kWidthU8},
    {"EmailNotify", 5551, kWidthU8},
    {"UserAuthentication_RB", 5681, kWidthU8},
    {"PaperSize", 66, kWidthI16},
    {"UserPaper_Width", 81, kWidthI16},
    {"UserPaper_Length", 83, kWidthI16},
    {"OutPaperSize", 96, kWidthI16},
    {"OutUserPaper_Width", 103, kWidthI16},
    {"OutUserPaper_Length", 105, kWidthI16},
    {"ZoomValue", 118, kWidthI16},
    {"InTray", 120, kWidthI16},
    {"ServerSetting", 1110, kWidthI16},
    {"OutputTray", 1510, kWidthI16},
    {"DivideFinish", 1522, kWidthI16},
    {"FCoverTray", 1546, kWidthI16},
    {"BCoverTray", 1550, kWidthI16},
    {"OHPIntTray", 1554, kWidthI16},
    {"SeparatePageTray", 1558, kWidthI16},
    {"WM_Style", 1982, kWidthI16},
    {"WM_Angle", 1990, kWidthI16},
    {"HF_StartNumber", 2020, kWidthI16},
    {"HFE_TextColor", 2042, kWidthI16},
    {"DPE_DateTimePagetoPrint", 2075, kWidthI16},
    {"Overlay_op", 2126, kWidthI16},
    {"DestinationProf", 2440, kWidthI16},
    {"RGBProf", 2620, kWidthI16},
    {"Copies", 598, kWidthU16},
    {"Watermark_op", 1562, kWidthU16},
    {"WM_Size", 1984, kWidthU16},
    {"WM_Box", 2008, kWidthU16},
    {"WM_Pos_X", 1992, kWidthI32},
    {"WM_Pos_Y", 1996, kWidthI32},
    {"DPE_PageNumStartPage", 2082, kWidthI32},
    {"DPE_PageNumStartNum", 2086, kWidthI32},
    {"CPE_CP_Density", 2066, kWidthI8},
    {"CPE_SS_Density", 2072, kWidthI8},
    {"Dnst_Density", 2221, kWidthI8},
    {"WM_Color", 1986, kWidthI32ReadOnly},
};

// The offsets in the table are plain numbers that the compiler cannot check, so these asserts pin
// a few fields along the record. A field inserted ahead of one of them moves it and stops the
// build; the table must then be changed along with the record.
static_assert(offsetof(OEMDEV, nOrientation) == 64);
static_assert(offsetof(OEMDEV, bNup) == 1280);
static_assert(offsetof(OEMDEV, nDuplex) == 1450);
static_assert(offsetof(OEMDEV, bStaple) == 1506);
static_assert(offsetof(OEMDEV, bOverlay) == 2124);
static_assert(offsetof(OEMDEV, bUserAuthentication) == 5549);
// 167 is the start of the per-tray records, from which BindConditional works out its tray offsets.
static_assert(offsetof(OEMDEV, PTInfoEach) == 167);
// 5681 is the highest offset in the table, so this keeps its last field inside the record.
static_assert(sizeof(OEMDEV) > 5681);

// DEVOPTION fields that printer-side features edit.
struct DEVOPTENTRY {
  // The keyword need not match the member's name: DestCustomize edits CustomAcquisition.
  const char* keyword;
  size_t offset;
  int32_t width;
};
constexpr DEVOPTENTRY kDevOptionFields[] = {
    {"Orbisline", offsetof(DEVOPTION, Orbisline), kWidthU8},
    {"AutoAcquisition", offsetof(DEVOPTION, AutoAcquisition), kWidthI16},
    {"DestCustomize", offsetof(DEVOPTION, CustomAcquisition), kWidthU8},
    {"EMFSpool", offsetof(DEVOPTION, EMFSpool), kWidthI16},
    {"DisplayConstMsg", offsetof(DEVOPTION, DisplayConstMsg), kWidthI16},
    {"UseServerForm", offsetof(DEVOPTION, UseServerForm), kWidthI16},
    {"FirstSheetAll", offsetof(DEVOPTION, FirstSheetAll), kWidthI16},
    {"HardSecurityMode", offsetof(DEVOPTION, HardSecurityMode), kWidthI16},
};
static_assert(offsetof(DEVOPTION, Orbisline) == 558);
static_assert(offsetof(DEVOPTION, CustomAcquisition) == 562);
// Option's 64 places of four bytes run from 696 up to 952, exactly where EMFSpool begins, so an
// index of 64 would land on EMFSpool.
static_assert(offsetof(DEVOPTION, Option) == 696);
static_assert(offsetof(DEVOPTION, EMFSpool) == 952);
static_assert(offsetof(DEVOPTION, HardSecurityMode) == 960);

// Printer-side features with no setting of their own.
constexpr const char* kPrinterSideOnly[] = {"RefreshOption",
                                            "AcquisitionSetting",
                                            "StartUp",
                                            "MediaType_Size",
                                            "MediaType_Orientation",
                                            "MediaType_Paper",
                                            "MediaType_Weight",
                                            "MediaType_Color",
                                            "MediaType_Hole",
                                            "DestPrinterName_op",
                                            "Settings_UserName",
                                            "Settings_HostName",
                                            "Settings_AccessNumber",
                                            "CustomPaperList",
                                            "Paper_Add",
                                            "Paper_Del",
                                            "Paper_Name",
                                            "Paper_Unit"};

// Carries the table and the record's address through the fixed and the conditional bindings. It
// owns neither, and a keyword without a row in the table is simply passed over, so the lists may
// name features that a model lacks.
struct Binder {
  FEATURETABLE_RT* table;
  uint8_t* base;  // the OEMDEV's bytes

  // Binds every row named `keyword` (ignoring case) to the OEMDEV field.
  void Field(const char* keyword, int offset, int32_t width) {
    for (int i : table->RowsNamed(keyword)) {
      UIFEATURE& row = table->rows[static_cast<size_t>(i)];
      // Rows with a supplier and rows for device options are left alone here; BindFeatureValues
      // binds them in passes of their own.
      if (row.supplied == 0 && row.devOption == 0) {
        // A later call for the same keyword replaces an earlier one, so the order of calls decides
        // which field a row ends up with. The pointer goes straight into the caller's record and
        // can be unaligned, as for UserPaper_Width at 81.
        row.bound = base + offset;
        row.width = width;
      }
    }
  }
};

uint8_t ByteAt(const OEMDEV& oem, int offset) { return reinterpret_cast<const uint8_t*>(&oem)[offset]; }
// The record holds 16-bit fields at odd offsets, so the value is copied out by bytes instead of
// being read through an int16_t pointer that might be misaligned.
int16_t Int16At(const OEMDEV& oem, int offset) {
  int16_t v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&oem) + offset, sizeof(v));
  return v;
}

// Binds the keywords whose field depends on the model's switches or on values already in the
// record. The choice is made from the record as it stands now: when a unit, tray or object setting
// changes, the rows keep pointing at the earlier field until BindFeatureValues runs again.
void BindConditional(Binder& b, const DEVDESC* desc, const OEMDEV& oem, bool autoTrayDialogOpen) {
  bool detail = desc != nullptr && desc->sw(DevSwitch::MediaTypeDetail) != 0;
  if (!detail) {
    b.Field("MediaType", 122, kWidthI16);
    // The media type of each tray's own record, found by its tray keyword.
    static const char* const kTrays[][2] = {{"MediaType_Tray1", "InTray1"}, {"MediaType_Tray2", "InTray2"},
                                            {"MediaType_Tray3", "InTray3"}, {"MediaType_Tray4", "InTray4"},
                                            {"MediaType_LCT", "InTrayLCT"}, {"MediaType_Manual", "InTrayManual"}};
    for (const auto& tray : kTrays) {
      // Ten records of 43 bytes start at 167, each opening with its tray keyword; the last one
      // ends at 596, just before Copies at 598.
      for (int n = 0; n < 10; ++n) {
        const char* key = reinterpret_cast<const char*>(&oem) + 167 + 43 * n;
        // The length test comes first so that strcmp never runs past a 32-byte keyword that has no
        // terminator.
        if (strnlen(key, 32) < 32 && std::strcmp(key, tray[1]) == 0) {
          // The media type lies 36 bytes into the record, so a keyword found in record 2 binds
          // offset 167 + 86 + 36 = 289. A tray found in no record leaves its row unbound.
          b.Field(tray[0], 167 + 43 * n + 36, kWidthI16);
          break;
        }
      }
    }
  } else {
    int16_t inTray = Int16At(oem, 120);
    // The description needs no null test in this branch, because detail is true only when there is
    // one.
    bool weight = desc->sw(DevSwitch::MediaWeight) != 0;
    bool colour = desc->sw(DevSwitch::MediaColor) != 0;
    bool punched = desc->sw(DevSwitch::MediaPrePunched) != 0;
    // Automatic selection has a media group of its own at 160 to 166, directly ahead of the tray
    // records. The open dialog edits that group whatever tray is selected.
    if (autoTrayDialogOpen || inTray == kTrayAuto) {
      b.Field("MediaType", 160, kWidthI16);
      if (weight) b.Field("MediaWeight", 162, kWidthI16);
      if (colour) b.Field("MediaColor", 164, kWidthI16);
      if (punched) b.Field("MediaPrePunched", 166, kWidthU8);
    } else {
      // Only the ten records exist: a tray beyond them, or one the model
      // does not list, binds nothing rather than another field.
      int n = MediaTrayRecord(desc, inTray);
      if (n >= 0) {
        // 203 is 167 + 36, the media type of record 0, with weight, colour and punching after it.
        // For record 2 this gives 289, the same place the tray keywords reach in the other branch.
        b.Field("MediaType", 203 + 43 * n, kWidthI16);
        if (weight) b.Field("MediaWeight", 205 + 43 * n, kWidthI16);
        if (colour) b.Field("MediaColor", 207 + 43 * n, kWidthI16);
        if (punched) b.Field("MediaPrePunched", 209 + 43 * n, kWidthU8);
      }
    }
  }
  if (desc != nullptr && desc->sw(DevSwitch::TreeDomainName) != 0) b.Field("TreeDomainName", 1112, kWidthI8);
  if (desc != nullptr && desc->sw(DevSwitch::ExpenseCode) != 0) b.Field("ExpenseCode", 1193, kWidthI8);

  // The binding edge under the name the row carries for this record.
  bool fourBind = desc != nullptr && desc->sw(DevSwitch::BindingEdge) != 0;
  if (fourBind) {
    // All the binding edge names lead to byte 1467; only the name differs. The row must already
    // carry the name for this orientation, which is why BindFeatureValues calls
    // SelectBindingEdgeRow beforehand.
    int o = GetNupSheetOrientation(oem);
    if (o == 0) b.Field("BindingEdge_PRN_Portrait", 1467, kWidthU8);
    if (o == 1) b.Field("BindingEdge_PRN_Landscape", 1467, kWidthU8);
  } else {
    b.Field("BindingEdge_MFP", 1467, kWidthU8);
  }

  // Each unit has its own fields, so switching units does not overwrite the other unit's numbers.
  // With byte 1469 at 1 the front shift binds to 1474 and the back to 1476; with 0 they bind to
  // 1470 and 1472.
  bool inch = ByteAt(oem, 1469) != 0;
  b.Field("BindShift_Front", inch ? 1474 : 1470, kWidthI16);
  b.Field("BindShift_Back", inch ? 1476 : 1472, kWidthI16);
  inch = ByteAt(oem, 1480) != 0;
  b.Field("ImgShiftPrn_FrontH", inch ? 1490 : 1482, kWidthI16);
  b.Field("ImgShiftPrn_FrontV", inch ? 1492 : 1484, kWidthI16);
  b.Field("ImgShiftPrn_BackH", inch ? 1494 : 1486, kWidthI16);
  b.Field("ImgShiftPrn_BackV", inch ? 1496 : 1488, kWidthI16);
  b.Field("PBSpinWidth", ByteAt(oem, 1533) != 0 ? 1536 : 1534, kWidthI16);
  // Here the unit picks the keyword as well as the field, so the row for the other unit stays
  // unbound.
  if (ByteAt(oem, 1538) != 0) {
    b.Field("TABImageShift_Inch", 1542, kWidthI16);
  } else {
    b.Field("TABImageShift_MM", 1540, kWidthI16);
  }

  // Byte 2178 is bound under one of two names depending on the switch, and the second colour field
  // only where the model has two-colour printing.
  if (desc != nullptr && desc->sw(DevSwitch::TwoColor) != 0) {
    b.Field("SelectColor", 2178, kWidthU8);
    b.Field("TwoColors", 2224, kWidthU8);
  } else {
    b.Field("SelectColor_RB", 2178, kWidthU8);
  }

  // A colour set is eleven bytes from its base: the match type at 0, seven signed values at 1 to
  // 7, then three unsigned ones at 8 to 10. The same keywords thus reach a different set whenever
  // the base changes.
  int set = ColourAdjustSetBase(oem);
  b.Field("ColAdj_ColorMatchType", set, kWidthU8);
  static const char* const kSignedMembers[] = {"ColAdj_Brightness", "ColAdj_Contrast", "ColAdj_Saturation",
                                               "ColAdj_Cyan",       "ColAdj_Magenta",  "ColAdj_Yellow",
                                               "ColAdj_Black"};
  // The first two of these, brightness and contrast, are bound again below to 2222 and 2223, so
  // their places in the set do not stay bound.
  for (int i = 0; i < 7; ++i) b.Field(kSignedMembers[i], set + 1 + i, kWidthI8);
  b.Field("ColAdj_PureBlack", set + 8, kWidthU8);
  b.Field("ColAdj_Screen", set + 9, kWidthU8);
  b.Field("ColAdj_Smoothing", set + 10, kWidthU8);
  // The mono fields after the sets answer for brightness and contrast last.
  b.Field("ColAdj_Brightness", 2222, kWidthI8);
  b.Field("ColAdj_Contrast", 2223, kWidthI8);

  // The profile pair of each object kind: text, image, graphics.
  struct PROFILEFIELDS {
    int rgb, destination;
  };
  constexpr PROFILEFIELDS kText{2624, 3144}, kImage{2622, 3146}, kGraphics{2626, 3148};
  // With this switch a single pair of profile rows follows the object kind chosen in the record;
  // without it each kind has its own pair of rows and all three are bound at once.
  if (desc != nullptr && desc->sw(DevSwitch::ColorAdjustIccProf) != 0) {
    uint8_t object = ByteAt(oem, 2184), each = ByteAt(oem, 2185);
    // Object 1 with each 1 gives the image pair, and object 1 with each 2 the graphics pair. Any
    // other combination, such as object 0 with each 2, falls back to text.
    const PROFILEFIELDS& kind = object != 1 || (each != 1 && each != 2) ? kText : each == 1 ? kImage : kGraphics;
    b.Field("ColAdj_RGBProf", kind.rgb, kWidthI16);
    b.Field("ColAdj_DestinationProf", kind.destination, kWidthI16);
    b.Field("ColAdj_SimulationProf", 2266, kWidthI16);
    b.Field("ColAdj_Simu_CMYKGray", 3670, kWidthI16);
    b.Field("ColAdj_MatchPaperColor", 3669, kWidthU8);
  } else {
    const struct {
      const char* rgb;
      const char* destination;
      PROFILEFIELDS fields;
    } kObjects[] = {{"Img_RGBProf", "Img_Destination", kImage},
                    {"Text_RGBProf", "Text_Destination", kText},
                    {"Graph_RGBProf", "Graph_Destination", kGraphics}};
    for (const auto& o : kObjects) {
      b.Field(o.rgb, o.fields.rgb, kWidthI16);
      b.Field(o.destination, o.fields.destination, kWidthI16);
    }
    b.Field("SimulationProf", 2266, kWidthI16);
    b.Field("Simu_CMYKGray", 3670, kWidthI16);
    b.Field("MatchPaperColor", 3669, kWidthU8);
  }
}

}  // namespace

// Turns a tray value into the index of its media record, or -1 when it has none. Automatic entries
// in the model's tray list own no record, so they are left out of the numbering: in a list of
// automatic, tray A, tray B, tray B is at position 2 with one automatic entry before it and gets
// record 1.
int MediaTrayRecord(const DEVDESC* desc, int16_t inTray) {
  if (desc == nullptr || desc->InTrayRows == nullptr || inTray == kTrayAuto) return -1;
  int automatic = 0;
  // An entry with an empty keyword ends the list.
  for (int i = 0; desc->InTrayRows[i].head.keyword[0] != '\0'; ++i) {
    int32_t value = desc->InTrayRows[i].head.value;
    if (value == inTray) {
      int n = i - automatic;
      // A tray past the tenth record is answered like an unknown one, which keeps callers inside
      // the record array.
      return n >= 0 && n < 10 ? n : -1;
    }
    if (value == kTrayAuto) ++automatic;
  }
  return -1;
}

// Object 1 with each 1 takes the third base, object 1 with any other value the second, and
// everything else the first.
int ColourAdjustSetBase(const OEMDEV& oem) {
  uint8_t object = ByteAt(oem, 2184), each = ByteAt(oem, 2185);
  if (object == 1 && each == 1) return kColourAdjustSetBases[2];
  if (object == 1) return kColourAdjustSetBases[1];
  return kColourAdjustSetBases[0];
}

// Answers 0 and leaves the table untouched without a record, since the sheet orientation is worked
// out from it; otherwise 1. A model without the switch gets the MFP name whatever the orientation.
int SelectBindingEdgeRow(UIFEATUREDEF* defs, FEATURETABLE_RT* table, const DEVDESC* desc, const OEMDEV* oem) {
  if (oem == nullptr) return 0;
  const char* name = "BindingEdge_MFP";
  if (desc != nullptr && desc->sw(DevSwitch::BindingEdge) != 0) {
    name = GetNupSheetOrientation(*oem) == 1 ? "BindingEdge_PRN_Landscape" : "BindingEdge_PRN_Portrait";
  }
  SetBindingEdgeRow(defs, table, desc, name);
  return 1;
}

// Rebuilds all bindings of the table in passes, each skipped when its input is null. The rows then
// hold pointers into the caller's records, so those must live as long as the table is used and a
// change of record needs another call.
void BindFeatureValues(FEATURETABLE_RT* table, const BINDINPUT& in) {
  // Clears what an earlier call bound, so a row that finds no field this time does not keep a
  // pointer into a former record.
  for (UIFEATURE& row : table->rows) {
    row.bound = nullptr;
    row.width = 0;
  }
  // Has to come before the binding below, which looks rows up by the name this call selects.
  if (in.oem != nullptr && in.desc != nullptr && in.desc->sw(DevSwitch::BindingEdge) != 0) {
    SelectBindingEdgeRow(in.defs, table, in.desc, in.oem);
  }
  if (in.oem != nullptr) {
    Binder b{table, reinterpret_cast<uint8_t*>(in.oem)};
    for (const BINDENTRY& e : kFixedFields) b.Field(e.keyword, e.offset, e.width);
    BindConditional(b, in.desc, *in.oem, in.autoTrayDialogOpen);
  }
  if (in.devOption != nullptr) {
    // A device option binds to its selection only while it has one of the
    // record's 64 places; options beyond them stay unbound.
    int position = 0;
    // The nth device option row in table order takes Option[n], so reordering those rows changes
    // which selection each one edits.
    for (UIFEATURE& row : table->rows) {
      if (row.devOption == 0) continue;
      if (position < kMaxDevOptions) {
        row.bound = &in.devOption->Option[position];
        row.width = kWidthI32;
        row.printerSide = 1;
      }
      ++position;
    }
    for (const DEVOPTENTRY& e : kDevOptionFields) {
      for (int i : table->RowsNamed(e.keyword)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        // The same exclusion as in Binder::Field, so a device option row that shares one of these
        // keywords keeps the Option place it was just given.
        if (row.supplied != 0 || row.devOption != 0) continue;
        row.bound = reinterpret_cast<uint8_t*>(in.devOption) + e.offset;
        row.width = e.width;
        row.printerSide = 1;
      }
    }
    for (const char* k : kPrinterSideOnly) {
      for (int i : table->RowsNamed(k)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        // Only the mark is set; these rows get no field, so their bound pointer remains null.
        if (row.supplied == 0 && row.devOption == 0) row.printerSide = 1;
      }
    }
  }
  // Both pointers are required, so the custom width and length are bound together or not at all.
  if (in.customWidth != nullptr && in.customLength != nullptr) {
    for (const char* k : {"Paper_Width", "Paper_Length"}) {
      for (int i : table->RowsNamed(k)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        // "Paper_" is six characters long, so index 6 is the first letter after it: W for the
        // width, L for the length.
        row.bound = k[6] == 'W' ? in.customWidth : in.customLength;
        row.width = kWidthI32;
        row.printerSide = 1;
      }
    }
  }
  // Runs last, for the rows the keyword passes left out. The record pointers are passed on
  // untested, so the callback can receive null for either.
  if (in.supplied != nullptr) {
    for (UIFEATURE& row : table->rows) {
      if (row.supplied == 0) continue;
      char keyword[32];
      NarrowKeyword(row.keyword, keyword);
      // Starts at zero so that a callback which sets no width leaves the row with width 0 rather
      // than an undefined value.
      int32_t width = 0;
      row.bound = in.supplied(keyword, in.oem, in.devOption, &width);
      row.width = width;
    }
  }
}
