// The binding list: where each feature keyword lives in OEMDEV, and how the
// conditional entries pick their field from other settings.
#include "dproc/uni/constraints/feature_binding.h"

#include <cstring>
#include <cwchar>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_fields.h"
#include "common/settings/sheet_rules.h"

namespace {

// A field of the record and the constraint keywords that read and write it
// (the "bind" column of oemdev_fields.h).
struct BINDENTRY {
  // Up to two keywords can share one field; an unused slot is null, and BindFeatureValues skips
  // it.
  const char* keywords[2];
  int32_t width;
  size_t offset;
};

// Expands to the first two members of a BINDENTRY: bind(U8, "A") becomes {"A"}, kWidthU8, which
// leaves the second keyword null.
#define BIND_bind(width, ...) {__VA_ARGS__}, kWidth##width
// A field without keywords still gets an entry, with two null keywords and width 0, so it binds
// nothing.
#define BIND_nobind {}, 0
#define BIND_ROW(member, offset, form, key, bind, range, job, init, clean) \
  BINDENTRY{BIND_##bind, offsetof(OEMDEV, member)},
constexpr BINDENTRY kRecordFields[] = {OEMDEV_FIELDS(BIND_ROW)};
#undef BIND_ROW
#undef BIND_bind
#undef BIND_nobind

// DEVOPTION fields that printer-side features edit.
struct DEVOPTENTRY {
  const char* keyword;
  size_t offset;
  int32_t width;
};
// The keyword need not match the member's name: DestCustomize edits CustomAcquisition. The width
// must fit the member, since the row is read and written by it.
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
// The 64 four-byte selections from 696 end at 952, exactly where EMFSpool begins, so a longer
// Option array would move the fields after it.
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

// Turns a keyword and an offset into row pointers. It owns neither the table nor the record, and
// the pointers it stores are valid only as long as that record stays in place.
struct Binder {
  FEATURETABLE_RT* table;
  uint8_t* base;  // the OEMDEV's bytes

  // Binds every row named `keyword` (ignoring case) to the OEMDEV field.
  void Field(const char* keyword, size_t offset, int32_t width) {
    // Several rows may carry the same keyword, such as the buttons of one radio group, and they
    // all get the same field.
    for (int i : table->RowsNamed(keyword)) {
      UIFEATURE& row = table->rows[static_cast<size_t>(i)];
      // Rows supplied by the device library and device option rows get their pointers from their
      // own loops in BindFeatureValues, so a record field with the same keyword must not claim
      // them.
      if (row.supplied == 0 && row.devOption == 0) {
        // A later call for the same keyword replaces the earlier pointer, so the order of calls
        // decides which field answers.
        row.bound = base + offset;
        row.width = width;
      }
    }
  }
};

// Where a field of the record lies.
#define AT(member) offsetof(OEMDEV, member)
// A member of the per-tray record of tray n.
constexpr size_t TrayAt(int n, size_t member) { return AT(PTInfoEach) + n * sizeof(PTINFO) + member; }

// Binds the keywords whose field depends on the model's switches or on the record's present
// values. The choice is made once, at binding: if a unit, the input tray or the object mode
// changes afterwards, the rows keep pointing at the old field until the next binding.
void BindConditional(Binder& b, const DEVDESC& desc, const OEMDEV& oem, bool autoTrayDialogOpen) {
  bool detail = desc.sw(DevSwitch::MediaTypeDetail) != 0;
  if (!detail) {
    b.Field("MediaType", AT(nMediaType), kWidthI16);
    // The media type of each tray's own record, found by its tray keyword.
    static const char* const kTrays[][2] = {{"MediaType_Tray1", "InTray1"}, {"MediaType_Tray2", "InTray2"},
                                            {"MediaType_Tray3", "InTray3"}, {"MediaType_Tray4", "InTray4"},
                                            {"MediaType_LCT", "InTrayLCT"}, {"MediaType_Manual", "InTrayManual"}};
    // The records are searched by key rather than by position. A tray whose key is in none of them
    // leaves its row unbound.
    for (const auto& tray : kTrays) {
      for (int n = 0; n < kPTInfoTrays; ++n) {
        const char* key = oem.PTInfoEach[n].szKey;
        // A key that fills its whole array has no terminating zero, and strcmp would read past it;
        // such a record is skipped.
        if (strnlen(key, sizeof oem.PTInfoEach[n].szKey) < sizeof oem.PTInfoEach[n].szKey &&
            std::strcmp(key, tray[1]) == 0) {
          b.Field(tray[0], TrayAt(n, offsetof(PTINFO, nPaperType2)), kWidthI16);
          break;
        }
      }
    }
  } else {
    int16_t inTray = oem.nDefaultSource;
    bool weight = desc.sw(DevSwitch::MediaWeight) != 0;
    bool colour = desc.sw(DevSwitch::MediaColor) != 0;
    bool punched = desc.sw(DevSwitch::MediaPrePunched) != 0;
    // The automatic tray's dialog edits the automatic record even while another input tray is
    // selected, so the open dialog takes precedence over nDefaultSource.
    if (autoTrayDialogOpen || inTray == kTrayAuto) {
      b.Field("MediaType", AT(PTInfoAuto.nPaperType2), kWidthI16);
      if (weight) b.Field("MediaWeight", AT(PTInfoAuto.nPaperWeight), kWidthI16);
      if (colour) b.Field("MediaColor", AT(PTInfoAuto.nPaperColor), kWidthI16);
      if (punched) b.Field("MediaPrePunched", AT(PTInfoAuto.nPaperPrePunched), kWidthU8);
    } else {
      // Only the ten records exist: a tray beyond them, or one the model
      // does not list, binds nothing rather than another field.
      int n = MediaTrayRecord(desc, inTray);
      if (n >= 0) {
        b.Field("MediaType", TrayAt(n, offsetof(PTINFO, nPaperType2)), kWidthI16);
        if (weight) b.Field("MediaWeight", TrayAt(n, offsetof(PTINFO, nPaperWeight)), kWidthI16);
        if (colour) b.Field("MediaColor", TrayAt(n, offsetof(PTINFO, nPaperColor)), kWidthI16);
        if (punched) b.Field("MediaPrePunched", TrayAt(n, offsetof(PTINFO, nPaperPrePunched)), kWidthU8);
      }
    }
  }
  if (desc.sw(DevSwitch::TreeDomainName) != 0) b.Field("TreeDomainName", AT(szTreeDomainName), kWidthI8);
  if (desc.sw(DevSwitch::ExpenseCode) != 0) b.Field("ExpenseCode", AT(szExpenseCode), kWidthI8);

  // The binding edge under the name the row carries for this record.
  bool fourBind = desc.sw(DevSwitch::BindingEdge) != 0;
  if (fourBind) {
    // This is the same orientation that SelectBindingEdgeRow used to name the row just before, so
    // the keyword looked up here finds the renamed row.
    int o = GetNupSheetOrientation(oem);
    if (o == 0) b.Field("BindingEdge_PRN_Portrait", AT(nBinding), kWidthU8);
    if (o == 1) b.Field("BindingEdge_PRN_Landscape", AT(nBinding), kWidthU8);
  } else {
    b.Field("BindingEdge_MFP", AT(nBinding), kWidthU8);
  }

  // Millimetre and inch values are kept in separate fields, and the unit flag picks which of the
  // two the one keyword edits. The flag is reused below for the image shift, which has its own
  // unit.
  bool inch = oem.byBindingUnit != 0;
  b.Field("BindShift_Front", inch ? AT(nBindingUp_Inch) : AT(nBindingUp), kWidthI16);
  b.Field("BindShift_Back", inch ? AT(nBindingDown_Inch) : AT(nBindingDown), kWidthI16);
  inch = oem.byImageShiftUnit != 0;
  b.Field("ImgShiftPrn_FrontH", inch ? AT(nFrontImgShiftX_Inch) : AT(nFrontImgShiftX), kWidthI16);
  b.Field("ImgShiftPrn_FrontV", inch ? AT(nFrontImgShiftY_Inch) : AT(nFrontImgShiftY), kWidthI16);
  b.Field("ImgShiftPrn_BackH", inch ? AT(nBackImgShiftX_Inch) : AT(nBackImgShiftX), kWidthI16);
  b.Field("ImgShiftPrn_BackV", inch ? AT(nBackImgShiftY_Inch) : AT(nBackImgShiftY), kWidthI16);
  b.Field("PBSpinWidth", oem.byPBUnit != 0 ? AT(nPBSpinWidth_Inch) : AT(nPBSpinWidth), kWidthI16);
  // Here the two units have separate keywords, so only the row of the current unit is bound and
  // the other stays null.
  if (oem.byTabImageShiftUnit != 0) {
    b.Field("TABImageShift_Inch", AT(nTabImageShift_Inch), kWidthI16);
  } else {
    b.Field("TABImageShift_MM", AT(nTabImageShift), kWidthI16);
  }

  // Both branches bind nColorMode, under the keyword that the model's rows use; the second colour
  // choice is bound only with the TwoColor switch.
  if (desc.sw(DevSwitch::TwoColor) != 0) {
    b.Field("SelectColor", AT(nColorMode), kWidthU8);
    b.Field("TwoColors", AT(nSelectTwoColors), kWidthU8);
  } else {
    b.Field("SelectColor_RB", AT(nColorMode), kWidthU8);
  }

  // The sets share one layout, so an offset inside COLORADJUSTOBJECT added to the chosen base
  // reaches the same member in whichever set is selected.
  const size_t set = static_cast<size_t>(ColourAdjustSetBase(oem));
#define IN_SET(member) set + offsetof(COLORADJUSTOBJECT, member)
  b.Field("ColAdj_ColorMatchType", IN_SET(Match.nType), kWidthU8);
  b.Field("ColAdj_Brightness", IN_SET(Match.nBrightness), kWidthI8);
  b.Field("ColAdj_Contrast", IN_SET(Match.nContrast), kWidthI8);
  b.Field("ColAdj_Saturation", IN_SET(Match.nSaturation), kWidthI8);
  b.Field("ColAdj_Cyan", IN_SET(Balance.nCyan), kWidthI8);
  b.Field("ColAdj_Magenta", IN_SET(Balance.nMagenta), kWidthI8);
  b.Field("ColAdj_Yellow", IN_SET(Balance.nYellow), kWidthI8);
  b.Field("ColAdj_Black", IN_SET(Balance.nBlack), kWidthI8);
  b.Field("ColAdj_PureBlack", IN_SET(Others.nPureBlack), kWidthU8);
  b.Field("ColAdj_Screen", IN_SET(Others.nScreen), kWidthU8);
  b.Field("ColAdj_Smoothing", IN_SET(Others.nSmoothing), kWidthU8);
#undef IN_SET
  // The mono fields after the sets answer for brightness and contrast last.
  b.Field("ColAdj_Brightness", AT(nMonoBrightness), kWidthI8);
  b.Field("ColAdj_Contrast", AT(nMonoContrast), kWidthI8);

  // The profile pair of each object kind: text, image, graphics.
  struct PROFILEFIELDS {
    size_t rgb, destination;
  };
  constexpr PROFILEFIELDS kText{AT(nCharRGBColor), AT(nCharDestColor)},
      kImage{AT(nImageRGBColor), AT(nImageDestColor)}, kGraphics{AT(nGraphicsRGBColor), AT(nGraphDestColor)};
  if (desc.sw(DevSwitch::ColorAdjustIccProf) != 0) {
    uint8_t object = oem.ColorAdjustMFP.nMatchSettings, each = oem.ColorAdjustMFP.nMatchType;
    // Mode 1 with type 1 gives the image pair, mode 1 with type 2 the graphics pair, and
    // everything else the text pair. This differs from ColourAdjustSetBase, where mode 1 with type
    // 2 selects the text set.
    const PROFILEFIELDS& kind = object != 1 || (each != 1 && each != 2) ? kText : each == 1 ? kImage : kGraphics;
    b.Field("ColAdj_RGBProf", kind.rgb, kWidthI16);
    b.Field("ColAdj_DestinationProf", kind.destination, kWidthI16);
    b.Field("ColAdj_SimulationProf", AT(nSimProfileMode), kWidthI16);
    b.Field("ColAdj_Simu_CMYKGray", AT(nSimCMYKGray), kWidthI16);
    b.Field("ColAdj_MatchPaperColor", AT(bMatchPaperColor), kWidthU8);
  } else {
    // Without the switch each object kind has keywords of its own, so all three pairs are bound at
    // once and the object mode plays no part.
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
    b.Field("SimulationProf", AT(nSimProfileMode), kWidthI16);
    b.Field("Simu_CMYKGray", AT(nSimCMYKGray), kWidthI16);
    b.Field("MatchPaperColor", AT(bMatchPaperColor), kWidthU8);
  }
}

}  // namespace

// Counts the tray's place in the model's list, leaving out the automatic rows before it, since
// those have no numbered record. In a list of automatic, tray A, tray B, tray B is at index 2 with
// one automatic row before it and gives record 1.
int MediaTrayRecord(const DEVDESC& desc, int16_t inTray) {
  if (desc.InTrayRows == nullptr || inTray == kTrayAuto) return -1;
  int automatic = 0;
  for (int i = 0; desc.InTrayRows[i].head.keyword[0] != '\0'; ++i) {
    int32_t value = desc.InTrayRows[i].head.value;
    if (value == inTray) {
      int n = i - automatic;
      // With one automatic row before it, a tray at index 10 gives record 9, the last one; at
      // index 11 it would give 10 and is answered with -1.
      return n >= 0 && n < 10 ? n : -1;
    }
    if (value == kTrayAuto) ++automatic;
  }
  return -1;
}

int ColourAdjustSetBase(const OEMDEV& oem) {
  uint8_t object = oem.ColorAdjustMFP.nMatchSettings, each = oem.ColorAdjustMFP.nMatchType;
  // Only mode 1 looks at the type: type 1 selects the photo set, any other type the text set.
  // Every other mode uses the all-objects set.
  if (object == 1 && each == 1) return kColourAdjustSetBases[2];
  if (object == 1) return kColourAdjustSetBases[1];
  return kColourAdjustSetBases[0];
}

// A null `table` is accepted from the attach step, which names the definition before a table
// exists. The answer is 1 once the row has been named.
int SelectBindingEdgeRow(UIFEATUREDEF* defs, FEATURETABLE_RT* table, const DEVDESC& desc, const OEMDEV* oem) {
  if (oem == nullptr) return 0;
  const char* name = "BindingEdge_MFP";
  if (desc.sw(DevSwitch::BindingEdge) != 0) {
    // Any orientation other than 1 takes the portrait name.
    name = GetNupSheetOrientation(*oem) == 1 ? "BindingEdge_PRN_Landscape" : "BindingEdge_PRN_Portrait";
  }
  SetBindingEdgeRow(defs, table, desc, name);
  return 1;
}

// Rebuilds every row's pointer in a fixed order: clear, name the binding edge, then the record,
// the device options, the custom paper size and the supplied settings. The pointers lead into the
// caller's own records, so these must outlive their use.
void BindFeatureValues(FEATURETABLE_RT* table, const BINDINPUT& in) {
  // Rows that nothing binds this time must not keep a pointer into an earlier session's record.
  for (UIFEATURE& row : table->rows) {
    row.bound = nullptr;
    row.width = 0;
  }
  // Must come before the Binder runs, because it finds rows by keyword and the binding edge's
  // keyword changes with the orientation.
  if (in.oem != nullptr && in.Desc().sw(DevSwitch::BindingEdge) != 0) {
    SelectBindingEdgeRow(in.defs, table, in.Desc(), in.oem);
  }
  if (in.oem != nullptr) {
    Binder b{table, reinterpret_cast<uint8_t*>(in.oem)};
    for (const BINDENTRY& e : kRecordFields) {
      for (const char* keyword : e.keywords) {
        if (keyword != nullptr) b.Field(keyword, e.offset, e.width);
      }
    }
    // Runs after the plain fields, so a conditional choice wins where both name the same keyword.
    BindConditional(b, in.Desc(), *in.oem, in.autoTrayDialogOpen);
  }
  if (in.devOption != nullptr) {
    // A device option binds to its selection only while it has one of the
    // record's 64 places; options beyond them stay unbound.
    int position = 0;
    // The n-th device option row in table order takes Option[n], so the order of these rows
    // decides which selection each one edits.
    for (UIFEATURE& row : table->rows) {
      if (row.devOption == 0) continue;
      if (position < kMaxDevOptions) {
        row.bound = &in.devOption->Option[position];
        row.width = kWidthI32;
        row.printerSide = 1;
      }
      // Counts past the limit too: the 65th option has position 64 and gets no pointer, and
      // neither does any later one.
      ++position;
    }
    for (const DEVOPTENTRY& e : kDevOptionFields) {
      for (int i : table->RowsNamed(e.keyword)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        if (row.supplied != 0 || row.devOption != 0) continue;
        row.bound = reinterpret_cast<uint8_t*>(in.devOption) + e.offset;
        row.width = e.width;
        row.printerSide = 1;
      }
    }
    // These rows are only marked as printer-side; they get no pointer here.
    for (const char* k : kPrinterSideOnly) {
      for (int i : table->RowsNamed(k)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        if (row.supplied == 0 && row.devOption == 0) row.printerSide = 1;
      }
    }
  }
  if (in.customWidth != nullptr && in.customLength != nullptr) {
    for (const char* k : {"Paper_Width", "Paper_Length"}) {
      for (int i : table->RowsNamed(k)) {
        UIFEATURE& row = table->rows[static_cast<size_t>(i)];
        // Character 6 is the first after "Paper_": W for the width, L for the length.
        row.bound = k[6] == 'W' ? in.customWidth : in.customLength;
        row.width = kWidthI32;
        row.printerSide = 1;
      }
    }
  }
  // Each supplied row asks the device library for its setting. Either record passed along may be
  // null, and the width stays 0 unless the callback sets it.
  if (in.supplied != nullptr) {
    for (UIFEATURE& row : table->rows) {
      if (row.supplied == 0) continue;
      char keyword[32];
      NarrowKeyword(row.keyword, keyword);
      int32_t width = 0;
      row.bound = in.supplied(keyword, in.oem, in.devOption, &width);
      row.width = width;
    }
  }
}

// Compares whole keywords and minds case, so "MediaType_Tray1", which is bound to a fixed tray's
// record, does not count as following the input tray.
bool FollowsInputTray(const WCHAR* keyword) {
  static const WCHAR* const kMedia[] = {L"MediaType", L"MediaWeight", L"MediaColor", L"MediaPrePunched"};
  for (const WCHAR* media : kMedia) {
    if (wcsncmp(keyword, media, 32) == 0) return true;
  }
  return false;
}
