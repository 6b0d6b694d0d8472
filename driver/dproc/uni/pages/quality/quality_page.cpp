/*
 * Runs the Quality page in its colour and mono forms, one class told apart by colour_. Init
 * decides which controls the model and session show and closes up the option rows. Refresh then
 * fits the watermark, fills the lists, selects the record's values and sets the enabled states.
 * User actions enter through Command, which hands most of them as a small read step to Change;
 * that runs the rules and reports a real difference. Validate reads the controls again and, in a
 * document session, passes colour matching and resolution to the host.
 */
#include "dproc/uni/pages/quality/quality_page.h"

#include <cstring>
#include <iterator>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/quality/color_adjust_dialog.h"
#include "dproc/uni/pages/quality/option_rows.h"
#include "dproc/uni/pages/quality/quality_texts.h"
#include "dproc/uni/quality/colour_setting/colour_setting_dialog.h"
#include "dproc/uni/sheet/dlgview/view_states.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// Given to WithholdWithoutPermission at the end of UpdateStates. The buttons for the matching
// setting, Color Adjustment and Font Setting are in neither list, so that step does not touch
// them; the ICM dialog has a list of its own.
constexpr int kColourPermissionList[] = {
    IDC_PREVIEW,        IDC_SUMMARY,         IDC_VIEW_TOGGLE,     1131,
    1132,               1133,                1134,                IDC_QUA_COLOR_GROUP,
    IDC_QUA_COLOR,      IDC_QUA_GRAYSCALE,   IDC_QUA_SELECT_COLOR_LABEL, IDC_QUA_SELECT_COLOR,
    IDC_QUA_TWO_COLORS_LABEL, IDC_QUA_TWO_COLORS, IDC_QUA_MATCHING_LABEL, IDC_QUA_MATCHING,
    IDC_QUA_RESOLUTION_LABEL, IDC_QUA_RESOLUTION, IDC_QUA_PATTERN_LABEL, IDC_QUA_PATTERN,
    IDC_QUA_GLOSSY,     IDC_QUA_SEPARATION,  IDC_QUA_TONER_SAVE,  IDC_QUA_POINT4,
    IDC_QUA_BARCODE,    IDC_QUA_COMPRESSION_LABEL, IDC_QUA_COMPRESSION, IDC_QUA_OPTION,
    IDC_QUA_DEFAULT};
constexpr int kMonoPermissionList[] = {
    IDC_PREVIEW,        IDC_SUMMARY,        IDC_VIEW_TOGGLE,          1131,
    1132,               1133,               1134,                     IDC_QUA_MATCHING_LABEL,
    IDC_QUA_MATCHING,   IDC_QUA_TONER_SAVE, IDC_QUA_RESOLUTION_LABEL, IDC_QUA_RESOLUTION,
    IDC_QUA_PATTERN_LABEL, IDC_QUA_PATTERN, IDC_QUA_COMPRESSION_LABEL, IDC_QUA_COMPRESSION,
    IDC_QUA_DEFAULT};

// Pairs of control id and help topic, with the entries shared by the document pages last. Toner
// Save has topic 6060 here and 6082 in the mono table, so the two tables cannot simply be merged.
const DWORD kColourHelpIds[] = {
    IDC_QUA_COLOR_GROUP, 6010, IDC_QUA_COLOR, 6010, IDC_QUA_GRAYSCALE, 6010, IDC_QUA_SELECT_COLOR_LABEL, 6500,
    IDC_QUA_SELECT_COLOR, 6500, IDC_QUA_SELECT_COLOR_STOP, 6500, IDC_QUA_TWO_COLORS_LABEL, 6510,
    IDC_QUA_TWO_COLORS, 6510, IDC_QUA_COLOR_ADJUST, 6020, IDC_QUA_MATCHING_STOP, 6030, IDC_QUA_MATCHING_LABEL, 6030,
    IDC_QUA_MATCHING, 6030, IDC_QUA_MATCHING_SETTING_STOP, 6040, IDC_QUA_MATCHING_SETTING, 6040,
    IDC_QUA_RESOLUTION_LABEL, 6050, IDC_QUA_RESOLUTION_STOP, 6050, IDC_QUA_RESOLUTION, 6050,
    IDC_QUA_TONER_SAVE_STOP, 6060, IDC_QUA_TONER_SAVE, 6060, IDC_QUA_POINT4_STOP, 6061, IDC_QUA_POINT4, 6061,
    IDC_QUA_BARCODE_STOP, 6062, IDC_QUA_BARCODE, 6062, IDC_QUA_SEPARATION_STOP, 6070, IDC_QUA_SEPARATION, 6070,
    IDC_QUA_COMPRESSION_LABEL, 6080, IDC_QUA_COMPRESSION, 6080, IDC_QUA_FONT_SETTING, 6090, IDC_QUA_OPTION, 6100,
    IDC_QUA_PATTERN_LABEL, 6110, IDC_QUA_PATTERN, 6110, IDC_QUA_GLOSSY_STOP, 6120, IDC_QUA_GLOSSY, 6120,
    IDC_QUA_EDGE, 6086, IDC_QUA_EDGE_STOP, 6086, IDC_QUA_EDGE_LEVEL, 6086, IDC_QUA_DEFAULT, 9510,
    DOC_PAGE_SHARED_HELP_IDS};
const DWORD kMonoHelpIds[] = {
    IDC_QUA_COLOR_ADJUST, 6020, IDC_QUA_MATCHING_STOP, 6030, IDC_QUA_MATCHING_LABEL, 6030, IDC_QUA_MATCHING, 6030,
    IDC_QUA_MATCHING_SETTING_STOP, 6040, IDC_QUA_MATCHING_SETTING, 6040, IDC_QUA_RESOLUTION_LABEL, 6050,
    IDC_QUA_RESOLUTION_STOP, 6050, IDC_QUA_RESOLUTION, 6050, IDC_QUA_TONER_SAVE_STOP, 6082, IDC_QUA_TONER_SAVE, 6082,
    IDC_QUA_COMPRESSION_LABEL, 6080, IDC_QUA_COMPRESSION, 6080, IDC_QUA_FONT_SETTING, 6090, IDC_QUA_OPTION, 6100,
    IDC_QUA_PATTERN_LABEL, 6110, IDC_QUA_PATTERN, 6110, IDC_QUA_DEFAULT, 9510, DOC_PAGE_SHARED_HELP_IDS};

// "MessageStr" rows of the watermark warning, with the texts shown when the
// model's data lacks them.
constexpr int kWarningCaption = 7;
constexpr int kFitFirstLine = 253;
constexpr int kFitRow = 254;
// The line breaks stand here as a backslash and an n, two characters. WarnWatermarkFit therefore
// sends both line texts through TooltipText first; the caption is used as it is.
constexpr BUILTINTEXT kFitTexts[] = {
    {MsgBlock::Message, kWarningCaption, L"Warning"},
    {MsgBlock::Message, kFitFirstLine,
     L"The watermark is larger than the chosen resolution can print. It will be printed smaller:\\n"},
    {MsgBlock::Message, kFitRow, L"%s: up to %d points\\n"},
};

std::wstring FitText(int row) { return MessageRowOr(MsgBlock::Message, row, kFitTexts); }

// The settings a handler of the page may change, kept to put them back.
struct QUALITYFIELDS {
  // The order matters: Of fills the structure by position. A new setting needs its place here, the
  // same place in the list of Of, and a line in Into; without them Change can neither undo it nor
  // notice that it changed.
  uint8_t colorMode, twoColors, colorMatch, icmMethod, resolution;
  int16_t resoH, resoV, resoHV, resoBit;
  uint8_t pattern, compress, glossy, tonerSave, point4, barcode, separation, edge, edgeLevel;

  static QUALITYFIELDS Of(const OEMDEV& o) {
    return {o.nColorMode,  o.nSelectTwoColors, o.nColorMatch,  o.ColorICM.nMethod, o.byResolution,
            o.nResoH,      o.nResoV,           o.nResoHV,      o.nResoBit,         o.nColorPattern,
            o.nCompressMode, o.bGlossyMode,    o.bTonerSave,   o.bPoint4Char,      o.bDiminBarcode,
            o.bColorSeparation, o.bEdgeType,   o.nEdgeType};
  }
  // Writes only the fields listed here; whatever else a rule may have changed in the record stays
  // as it is.
  void Into(OEMDEV& o) const {
    o.nColorMode = colorMode;
    o.nSelectTwoColors = twoColors;
    o.nColorMatch = colorMatch;
    o.ColorICM.nMethod = icmMethod;
    o.byResolution = resolution;
    o.nResoH = resoH;
    o.nResoV = resoV;
    o.nResoHV = resoHV;
    o.nResoBit = resoBit;
    o.nColorPattern = pattern;
    o.nCompressMode = compress;
    o.bGlossyMode = glossy;
    o.bTonerSave = tonerSave;
    o.bPoint4Char = point4;
    o.bDiminBarcode = barcode;
    o.bColorSeparation = separation;
    o.bEdgeType = edge;
    o.nEdgeType = edgeLevel;
  }
  // Field by field: the padding between them is never compared.
  bool operator==(const QUALITYFIELDS& o) const = default;
};

// Gets the index from the distance to the first row, so `row` must point into the model's own
// table. A null row, a null table or an index past the limit gives kFitResolutions, which the
// caller must treat as no row.
size_t RowIndex(const DEVDESC& desc, const RESOLUTIONROW* row) {
  if (desc.ResolutionRows == nullptr || row == nullptr) return kFitResolutions;
  const ptrdiff_t i = row - desc.ResolutionRows;
  return i >= 0 && static_cast<size_t>(i) < kFitResolutions ? static_cast<size_t>(i) : kFitResolutions;
}

// The table has no count; a row with an empty keyword ends it.
bool HasRowOf(const OPTIONITEM144* rows, int value) {
  for (const OPTIONITEM144* r = rows; r->head.keyword[0] != '\0'; ++r) {
    if (r->head.value == value) return true;
  }
  return false;
}

// Sets the resolution fields of the record from the model's row.
void StoreResolution(OEMDEV& oem, const RESOLUTIONROW& row) {
  // The code and the four values that go with it are stored together, so the record does not name
  // one resolution and carry the dots per inch of another.
  oem.byResolution = static_cast<uint8_t>(row.head.value);
  oem.nResoH = row.xDpi;
  oem.nResoV = row.yDpi;
  oem.nResoHV = row.third;
  oem.nResoBit = row.keyNumber;
}

// The Color Setting dialog of the model over the page.
INT_PTR OpenColourSetting(PAGEENV& env) { return PopupColorSettingDlg(env.view.Window(), env.context); }

}  // namespace

// Both pages are the same class; the flag selects the colour form. The watermark measuring and the
// Color Setting dialog come in as function pointers, and the page tests each for null before
// calling it.
std::unique_ptr<DocPage> MakeMonoQualityPage(PAGEENV& env) {
  return std::make_unique<QualityPage>(env, false, &FitWatermarkSizesOnScreen, &OpenColourSetting);
}
std::unique_ptr<DocPage> MakeColourQualityPage(PAGEENV& env) {
  return std::make_unique<QualityPage>(env, true, &FitWatermarkSizesOnScreen, &OpenColourSetting);
}
const DWORD* MonoQualityHelpIds() { return kMonoHelpIds; }
const DWORD* ColourQualityHelpIds() { return kColourHelpIds; }

bool ResolutionRowMarked(const SESSIONWORK* work, const DEVDESC& desc, const RESOLUTIONROW* row) {
  // Bit i of the marks belongs to row i of the model's table: marks of 5 (binary 101) flag the
  // first and the third row. The range test stands before the shift, so a row that was not found
  // answers false.
  const size_t i = RowIndex(desc, row);
  return work != nullptr && i < kFitResolutions && (work->resolutionFitMarks & (1u << i)) != 0;
}

bool QualityPage::Has(DevSwitch s) const { return env_.desc.sw(s) != 0; }

bool QualityPage::DocumentSession() const { return !IsEmptySession(env_.context); }

// Disabled as well as hidden, because a hidden control that is still enabled can react to its
// keyboard mnemonic.
void QualityPage::Hide(int id) {
  env_.view.Show(id, false);
  env_.view.Enable(id, false);
}

void QualityPage::ShowControl(int id) {
  env_.view.Show(id, true);
  env_.view.Enable(id, true);
}

// Settles visibility and position only; the lists and values come with Refresh. The order inside
// counts: Toner Save is moved first, then rows are hidden, and the stacking comes last because it
// works from both.
void QualityPage::Init() {
  DlgView& v = env_.view;
  HWND page = v.Window();
  if (page != nullptr) {
    ReplaceDlgDispString(page, g_DispProperty6);
    // The colour matching rows are 16 pixels high; the list shows no half row.
    SendDlgItemMessageW(page, IDC_QUA_MATCHING, LB_SETITEMHEIGHT, 0, kColorMatchRowHeight);
    // After the item height is set, as the number of whole rows depends on it.
    FitListToWholeRows(GetDlgItem(page, IDC_QUA_MATCHING));
  }
  if (colour_) {
    // Toner Save takes the place of the 4-point characters box.
    if (page != nullptr) {
      // Each pair is the control to move and the one whose place it takes. The target's rectangle
      // is in screen coordinates and has to be mapped to the page before SetWindowPos; the size
      // stays, so the zeros for width and height are ignored.
      for (auto [moved, place] : {std::pair{IDC_QUA_TONER_SAVE_STOP, IDC_QUA_POINT4_STOP},
                                  std::pair{IDC_QUA_TONER_SAVE, IDC_QUA_POINT4}}) {
        HWND from = GetDlgItem(page, moved);
        HWND to = GetDlgItem(page, place);
        if (from == nullptr || to == nullptr) continue;
        RECT r{};
        GetWindowRect(to, &r);
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
        SetWindowPos(from, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    if (!Has(DevSwitch::Dlg_ColorAdjust)) Hide(IDC_QUA_COLOR_ADJUST);
    if (!Has(DevSwitch::ColorSeparation)) {
      Hide(IDC_QUA_SEPARATION);
      Hide(IDC_QUA_SEPARATION_STOP);
    }
    if (!Has(DevSwitch::EdgeType)) {
      for (int id : {IDC_QUA_EDGE, IDC_QUA_EDGE_STOP, IDC_QUA_EDGE_LEVEL}) Hide(id);
    } else if (!Has(DevSwitch::EdgeType_op)) {
      Hide(IDC_QUA_EDGE_LEVEL);
    }
    // The colour choice has two forms, and one of them is shown: the combos on a model with
    // two-colour printing, the Color and Grayscale radios on the others.
    const bool two = Has(DevSwitch::TwoColor);
    for (int id : {IDC_QUA_SELECT_COLOR_LABEL, IDC_QUA_SELECT_COLOR, IDC_QUA_SELECT_COLOR_STOP,
                   IDC_QUA_TWO_COLORS_LABEL, IDC_QUA_TWO_COLORS}) {
      two ? ShowControl(id) : Hide(id);
    }
    for (int id : {IDC_QUA_COLOR_GROUP, IDC_QUA_COLOR, IDC_QUA_GRAYSCALE}) two ? Hide(id) : ShowControl(id);
  } else if (!Has(DevSwitch::Dlg_ColorAdjust)) {
    Hide(IDC_QUA_COLOR_ADJUST);
  }
  // Pattern and compression are offered only outside the document sheets.
  const bool empty = !DocumentSession();
  // Refresh and Validate use the same conditions on the mono page, so a change here has to be made
  // there too.
  if (!empty || !Has(DevSwitch::PatternQuality)) {
    Hide(IDC_QUA_PATTERN_LABEL);
    Hide(IDC_QUA_PATTERN);
  }
  if (!empty || !Has(DevSwitch::ImageCompression)) {
    Hide(IDC_QUA_COMPRESSION_LABEL);
    Hide(IDC_QUA_COMPRESSION);
  }
  if (colour_) {
    if (!Has(DevSwitch::GlossyMode)) {
      Hide(IDC_QUA_GLOSSY);
      Hide(IDC_QUA_GLOSSY_STOP);
    }
    if (!Has(DevSwitch::TonerSave)) {
      Hide(IDC_QUA_TONER_SAVE);
      Hide(IDC_QUA_TONER_SAVE_STOP);
    }
    // Hidden on every colour model, yet still in use: SelectControls sets the two check boxes from
    // the record and Validate reads them back, so the stored values pass through unchanged.
    for (int id : {IDC_QUA_POINT4, IDC_QUA_POINT4_STOP, IDC_QUA_BARCODE, IDC_QUA_BARCODE_STOP}) Hide(id);
    if (!Has(DevSwitch::QualityOption)) Hide(IDC_QUA_OPTION);
  } else if (!Has(DevSwitch::Dnst_TonerSave)) {
    Hide(IDC_QUA_TONER_SAVE);
    Hide(IDC_QUA_TONER_SAVE_STOP);
  }
  // The option rows close up under Resolution (Toner Save stands where the
  // 4-point characters box stood on the colour page).
  static constexpr OPTIONROW kColourRows[] = {
      {{IDC_QUA_PATTERN_LABEL, IDC_QUA_PATTERN}},
      {{IDC_QUA_COMPRESSION_LABEL, IDC_QUA_COMPRESSION}},
      {{IDC_QUA_GLOSSY, IDC_QUA_GLOSSY_STOP}},
      {{IDC_QUA_SEPARATION, IDC_QUA_SEPARATION_STOP}},
      {{IDC_QUA_TONER_SAVE, IDC_QUA_TONER_SAVE_STOP}},
      {{IDC_QUA_EDGE, IDC_QUA_EDGE_STOP, IDC_QUA_EDGE_LEVEL}},
  };
  static constexpr OPTIONROW kMonoRows[] = {
      {{IDC_QUA_PATTERN_LABEL, IDC_QUA_PATTERN}},
      {{IDC_QUA_COMPRESSION_LABEL, IDC_QUA_COMPRESSION}},
      {{IDC_QUA_TONER_SAVE, IDC_QUA_TONER_SAVE_STOP}},
      {{IDC_QUA_FONT_SETTING}},
  };
  // Must follow every Hide above, since StackOptionRows takes a row as in sight from the visible
  // style of its controls. The rows are listed from top to bottom because a row's height is the
  // next row's top minus its own. With tops 100, 120 and 140 and the middle row hidden, the third
  // moves up to 120.
  if (colour_) {
    StackOptionRows(page, kColourRows, std::size(kColourRows));
  } else {
    StackOptionRows(page, kMonoRows, std::size(kMonoRows));
  }
}

// Works out, for each resolution of the model, the size at which the watermark can be printed and
// keeps it in the session's work area. FillLists compares these sizes with the wanted one, so this
// has to run before it.
void QualityPage::FitWatermark() {
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr) return;
  const WMKINFO& w = env_.oem->WmkInfo;
  size_t rows = 0;
  // Stops at the empty keyword or at kFitResolutions, whichever comes first, so the loops below
  // stay within the sizes the work area holds.
  while (rows < kFitResolutions && env_.desc.ResolutionRows != nullptr &&
         env_.desc.ResolutionRows[rows].head.keyword[0] != '\0') {
    ++rows;
  }
  // With no watermark there is nothing to measure; each resolution gets the watermark's own size
  // and so counts as unlimited.
  if (env_.oem->bWmk == 0) {
    for (size_t i = 0; i < rows; ++i) work->resolutionFitSizes[i] = w.wSize;
    return;
  }
  const std::vector<RESOLUTIONFIT> fits = fit_ ? fit_(env_.desc.ResolutionRows, w) : std::vector<RESOLUTIONFIT>{};
  if (fits.empty()) {
    // Nothing measured: the sizes of the last fit stand; a session that has
    // none yet takes the watermark's own size.
    for (size_t i = 0; i < rows; ++i) {
      if (work->resolutionFitSizes[i] == 0) work->resolutionFitSizes[i] = w.wSize;
    }
    return;
  }
  // Bounded by both counts, as the measuring function decides how many entries it returns.
  for (size_t i = 0; i < fits.size() && i < kFitResolutions; ++i) {
    work->resolutionFitSizes[i] = static_cast<uint16_t>(fits[i].size);
  }
}

// Fills the lists from the option tables and recomputes the resolution marks. It selects nothing,
// so SelectControls has to follow.
void QualityPage::FillLists() {
  DlgView& v = env_.view;
  FillFromRows(v, IDC_QUA_MATCHING, g_opt_ColorSetting);
  FillFromRows(v, IDC_QUA_RESOLUTION, env_.desc.ResolutionRows);
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) {
    // Cleared first, so that an empty session or a switched-off watermark leaves no mark and
    // WarnWatermarkFit has nothing to report.
    work->resolutionFitMarks = 0;
    if (DocumentSession() && env_.oem->bWmk != 0) {
      for (size_t i = 0; i < kFitResolutions && env_.desc.ResolutionRows != nullptr &&
                         env_.desc.ResolutionRows[i].head.keyword[0] != '\0';
           ++i) {
        // A row is marked when its fitted size differs from the wanted one. With 72 wanted and
        // sizes 72, 60 and 72, only bit 1 is set and the marks become 2.
        if (work->resolutionFitSizes[i] != env_.oem->WmkInfo.wSize) work->resolutionFitMarks |= 1u << i;
      }
    }
  }
  // On the mono page Refresh fills pattern and compression itself, under the conditions that keep
  // them visible.
  if (colour_) {
    FillFromRows(v, IDC_QUA_COMPRESSION, g_opt_ImageCompression);
    FillFromRows(v, IDC_QUA_EDGE_LEVEL, g_opt_EdgeType_op);
    FillFromRows(v, IDC_QUA_PATTERN, g_opt_Pattern);
    if (Has(DevSwitch::TwoColor)) {
      FillFromRows(v, IDC_QUA_SELECT_COLOR, g_opt_SelectColor);
      FillFromRows(v, IDC_QUA_TWO_COLORS, g_opt_TwoColors);
    }
  }
}

// Copies from the record to the controls and never the other way. Change also uses it to bring the
// page back in line after an undo.
void QualityPage::SelectControls() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  if (colour_) {
    if (Has(DevSwitch::TwoColor)) {
      SelectByValue(v, IDC_QUA_SELECT_COLOR, o.nColorMode);
      SelectByValue(v, IDC_QUA_TWO_COLORS, o.nSelectTwoColors);
    } else if (o.nColorMode <= 1) {
      // Mode 0 is colour and 1 is grayscale. A mode of 2 or more has no radio here, so both are
      // left as they are.
      v.SetCheck(IDC_QUA_COLOR, CheckState(o.nColorMode == 0));
      v.SetCheck(IDC_QUA_GRAYSCALE, CheckState(o.nColorMode == 1));
    }
  }
  SelectByValue(v, IDC_QUA_MATCHING, o.nColorMatch);
  SelectByValue(v, IDC_QUA_RESOLUTION, o.byResolution);
  if (!colour_) {
    // On the mono page this is the last control to set; pattern and compression are selected by
    // Refresh and OnDefault.
    if (Has(DevSwitch::Dnst_TonerSave)) v.SetCheck(IDC_QUA_TONER_SAVE, CheckState(o.bTonerSave != 0));
    return;
  }
  v.SetCheck(IDC_QUA_GLOSSY, CheckState(o.bGlossyMode != 0));
  v.SetCheck(IDC_QUA_TONER_SAVE, CheckState(o.bTonerSave != 0));
  v.SetCheck(IDC_QUA_POINT4, CheckState(o.bPoint4Char != 0));
  v.SetCheck(IDC_QUA_BARCODE, CheckState(o.bDiminBarcode != 0));
  v.SetCheck(IDC_QUA_SEPARATION, CheckState(o.bColorSeparation != 0));
  SelectByValue(v, IDC_QUA_COMPRESSION, o.nCompressMode);
  SelectByValue(v, IDC_QUA_PATTERN, o.nColorPattern);
  v.SetCheck(IDC_QUA_EDGE, CheckState(o.bEdgeType != 0));
  SelectByValue(v, IDC_QUA_EDGE_LEVEL, o.nEdgeType);
}

// Brings the whole page up to date with the record. The sequence is fixed: sizes before marks,
// lists before selections, and the states last, because UpdateStates looks at the number of list
// entries.
void QualityPage::Refresh() {
  DlgView& v = env_.view;
  const bool empty = !DocumentSession();
  if (!colour_) {
    if (empty && Has(DevSwitch::PatternQuality)) {
      FillFromRows(v, IDC_QUA_PATTERN, g_opt_Pattern);
      SelectByValue(v, IDC_QUA_PATTERN, env_.oem->nColorPattern);
    }
    if (empty && Has(DevSwitch::ImageCompression)) {
      FillFromRows(v, IDC_QUA_COMPRESSION, g_opt_ImageCompression);
      SelectByValue(v, IDC_QUA_COMPRESSION, env_.oem->nCompressMode);
    }
  }
  if (!empty) FitWatermark();
  FillLists();
  SelectControls();
  // The setting button leads to a dialog for these two matching choices only. When the list offers
  // neither, the button could never be used and is hidden with its stop icon.
  if (!HasRowOf(g_opt_ColorSetting, kColorMatchIcm) && !HasRowOf(g_opt_ColorSetting, kColorMatchCustom)) {
    Hide(IDC_QUA_MATCHING_SETTING);
    Hide(IDC_QUA_MATCHING_SETTING_STOP);
  }
  UpdateStates();
}

// Derives the enabled states from the record. The first steps may enable controls and the later
// ones only take away, so the single-entry, mono driver and permission steps must stay behind
// them.
void QualityPage::UpdateStates() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  // Custom matching always allows its setting; ICM does so only while IsSessionChanged answers
  // FALSE.
  const bool setting = o.nColorMatch == kColorMatchCustom ||
                       (o.nColorMatch == kColorMatchIcm && IsSessionChanged(env_.context) == FALSE);
  EnableIfVisible(v, IDC_QUA_MATCHING_SETTING, setting);
  if (colour_) {
    // Separation needs colour output: mode 0 or the two-colour mode 2, but not grayscale.
    EnableIfVisible(v, IDC_QUA_SEPARATION,
                    (o.nColorMode == 0 || o.nColorMode == 2) && Has(DevSwitch::ColorSeparation));
    if (Has(DevSwitch::TwoColor)) {
      const bool two = o.nColorMode == 2;
      EnableIfVisible(v, IDC_QUA_TWO_COLORS_LABEL, two);
      EnableIfVisible(v, IDC_QUA_TWO_COLORS, two);
      // The icon is the counterpart of the two-colours list: it shows while the list is out of use
      // and goes when mode 2 enables it.
      v.Show(IDC_QUA_TWO_COLORS_ICON, !two);
    } else {
      v.Show(IDC_QUA_TWO_COLORS_ICON, false);
    }
  }
  // One entry leaves nothing to choose. The edge level below follows the same rule and also needs
  // its check box set.
  if (v.ItemCount(IDC_QUA_RESOLUTION) == 1) {
    v.Enable(IDC_QUA_RESOLUTION_LABEL, false);
    v.Enable(IDC_QUA_RESOLUTION, false);
  }
  if (colour_ && Has(DevSwitch::EdgeType)) {
    EnableIfVisible(v, IDC_QUA_EDGE_LEVEL, o.bEdgeType != 0 && v.ItemCount(IDC_QUA_EDGE_LEVEL) != 1);
  }
  EnableWebPageButton(v.Window(), env_.context);
  // A printer whose driver's name ends with "Mono" keeps the colour choices
  // disabled (asked of the page's own printer, as two sheets may be open).
  if (colour_ && IsMonoDriverPrinter(GetCurPrinter(env_.context), nullptr) != FALSE) {
    for (int id : {IDC_QUA_SELECT_COLOR_LABEL, IDC_QUA_SELECT_COLOR, IDC_QUA_SELECT_COLOR_STOP,
                   IDC_QUA_TWO_COLORS_LABEL, IDC_QUA_TWO_COLORS, IDC_QUA_COLOR, IDC_QUA_GRAYSCALE,
                   IDC_QUA_COLOR_GROUP}) {
      v.Enable(id, false);
    }
    // The step above shows this icon for any mode other than 2, so it has to be hidden again here.
    v.Show(IDC_QUA_TWO_COLORS_ICON, false);
  }
  // Last, so that no step above can enable a control again that the user has no permission to
  // change.
  if (colour_) {
    WithholdWithoutPermission(env_, kColourPermissionList);
  } else {
    WithholdWithoutPermission(env_, kMonoPermissionList);
  }
}

// Reads the matching list into the record. Command passes false, so a click changes only the
// record; Validate passes true, which also tells the host. With nothing selected the record stays
// as it was.
void QualityPage::ReadColorMatch(bool hostToo) {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, IDC_QUA_MATCHING, &value)) return;
  OEMDEV& o = *env_.oem;
  o.nColorMatch = static_cast<uint8_t>(value);
  if (!DocumentSession()) return;
  if (value == kColorMatchIcm) {
    // Keeps method and matching consistent. Choosing ICM turns method 1 (no ICM) into 2, the host
    // system, and leaves 3 or 4 as the user set them in the ICM dialog; any other matching puts 1
    // back.
    if (o.ColorICM.nMethod == 1) o.ColorICM.nMethod = 2;
  } else {
    o.ColorICM.nMethod = 1;
  }
  // The host's selection counts from 0, so method 2 is sent as 1.
  if (hostToo) env_.services.SetHostItemSel(DMPUB_ICMMETHOD, static_cast<LONG>(o.ColorICM.nMethod) - 1);
}

// The item data of each entry is a pointer to its row in the model's table, which gives the code
// and the dots per inch in one step. As in ReadColorMatch, `hostToo` separates a click from the
// final read.
void QualityPage::ReadResolution(bool hostToo) {
  const int index = env_.view.GetSel(IDC_QUA_RESOLUTION);
  if (index == kNoItem) return;
  const auto* row = reinterpret_cast<const RESOLUTIONROW*>(env_.view.ItemData(IDC_QUA_RESOLUTION, index));
  if (row == nullptr) return;
  OEMDEV& o = *env_.oem;
  StoreResolution(o, *row);
  if (!DocumentSession() || !hostToo) return;
  // The public DEVMODE takes the dots per inch of both directions, while the host's item below is
  // selected by the resolution code.
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) {
    dm->dmPrintQuality = o.nResoH;
    dm->dmYResolution = o.nResoV;
  }
  env_.services.SetHostItemSel(DMPUB_PRINTQUALITY, o.byResolution);
}

// Reads every control in use into the record and hands matching and resolution to the host.
// Neither path refuses the page: the result is 0 both times.
int QualityPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  LPARAM value = 0;
  // Only a full check counts; an indeterminate box reads as 0.
  auto checked = [&](int id) { return static_cast<uint8_t>(v.GetCheck(id) == BST_CHECKED ? 1 : 0); };
  if (colour_) {
    if (Has(DevSwitch::TwoColor)) {
      // SelectedValue answers false when nothing is selected, and the field then keeps its value.
      // The other lists are read the same way.
      if (SelectedValue(v, IDC_QUA_SELECT_COLOR, &value)) o.nColorMode = static_cast<uint8_t>(value);
      if (SelectedValue(v, IDC_QUA_TWO_COLORS, &value)) o.nSelectTwoColors = static_cast<uint8_t>(value);
    } else {
      o.nColorMode = v.GetCheck(IDC_QUA_COLOR) == BST_CHECKED ? 0 : 1;
    }
    ReadColorMatch(true);
    ReadResolution(true);
    o.bGlossyMode = checked(IDC_QUA_GLOSSY);
    o.bTonerSave = checked(IDC_QUA_TONER_SAVE);
    o.bPoint4Char = checked(IDC_QUA_POINT4);
    o.bDiminBarcode = checked(IDC_QUA_BARCODE);
    o.bColorSeparation = checked(IDC_QUA_SEPARATION);
    o.bEdgeType = checked(IDC_QUA_EDGE);
    if (SelectedValue(v, IDC_QUA_COMPRESSION, &value)) o.nCompressMode = static_cast<uint8_t>(value);
    if (SelectedValue(v, IDC_QUA_PATTERN, &value)) o.nColorPattern = static_cast<uint8_t>(value);
    if (SelectedValue(v, IDC_QUA_EDGE_LEVEL, &value)) o.nEdgeType = static_cast<uint8_t>(value);
    return 0;
  }
  // Hidden controls are passed over here, so a setting the mono page does not offer keeps the
  // value it had in the record.
  if (Has(DevSwitch::Dnst_TonerSave)) o.bTonerSave = checked(IDC_QUA_TONER_SAVE);
  if (!DocumentSession()) {
    if (Has(DevSwitch::PatternQuality) && SelectedValue(v, IDC_QUA_PATTERN, &value)) {
      o.nColorPattern = static_cast<uint8_t>(value);
    }
    if (Has(DevSwitch::ImageCompression) && SelectedValue(v, IDC_QUA_COMPRESSION, &value)) {
      o.nCompressMode = static_cast<uint8_t>(value);
    }
  }
  ReadColorMatch(true);
  ReadResolution(true);
  return 0;
}

// Warns when at least one resolution is marked, and returns whether the resolution now in the
// record is itself limited. The message can therefore appear for a choice that is fine, and Change
// then keeps that choice.
bool QualityPage::WarnWatermarkFit() {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr || work->resolutionFitMarks == 0) return false;
  std::vector<RESOLUTIONFIT> fits;
  const int wanted = env_.oem->WmkInfo.wSize;
  // Takes all rows and not just the marked ones, an unmarked row with the wanted size. No null
  // test on the table is needed, because FillLists sets a mark only for a row it found there.
  for (size_t i = 0; i < kFitResolutions && env_.desc.ResolutionRows[i].head.keyword[0] != '\0'; ++i) {
    const RESOLUTIONROW& row = env_.desc.ResolutionRows[i];
    const bool marked = (work->resolutionFitMarks & (1u << i)) != 0;
    // The length is capped at 32 because a name that fills its field has no terminator.
    fits.push_back({std::wstring(row.name, wcsnlen(row.name, 32)), row.yDpi,
                    marked ? work->resolutionFitSizes[i] : wanted});
  }
  const std::wstring text =
      FitWarningText(fits, wanted, TooltipText(FitText(kFitFirstLine).c_str()).c_str(),
                     TooltipText(FitText(kFitRow).c_str()).c_str());
  if (!text.empty()) env_.view.ShowMessage(text, FitText(kWarningCaption), MB_ICONWARNING);
  return CurrentResolutionLimited(fits, wanted, env_.oem->nResoV);
}

// The common path of nearly every change on the page: snapshot, read the control, run the rules,
// check the watermark, report, update the states. `read` must only move control values into the
// record, as all the rest happens here.
INT_PTR QualityPage::Change(int id, const std::function<void()>& read, bool invalidate, bool resolution) {
  OEMDEV& o = *env_.oem;
  // Has to come before `read`; it serves both the undo and the comparison at the end.
  const QUALITYFIELDS old = QUALITYFIELDS::Of(o);
  read();
  RunChangeRules(env_, id, [&] {
    old.Into(o);
    SelectControls();
  });
  // The watermark warning on every resolution change while a resolution
  // cannot print the watermark; such a resolution is not taken.
  if (resolution && WarnWatermarkFit()) {
    // Starts from the present values, not the old ones, so only the resolution goes back and what
    // the rules changed in other settings stands.
    QUALITYFIELDS back = QUALITYFIELDS::Of(o);
    back.resolution = old.resolution;
    back.resoH = old.resoH;
    back.resoV = old.resoV;
    back.resoHV = old.resoHV;
    back.resoBit = old.resoBit;
    back.Into(o);
    SelectByValue(env_.view, IDC_QUA_RESOLUTION, o.byResolution);
  }
  // Compared with the state before the click, so a change that was undone in full reports as no
  // change.
  ReportChange(env_, !(QUALITYFIELDS::Of(o) == old));
  UpdateStates();
  if (invalidate) env_.view.Invalidate();
  return 1;
}

INT_PTR QualityPage::OnSubDialog(int templateId, bool refresh) {
  const INT_PTR answer = OpenSubDialog(env_, templateId);
  // Only OK can have changed the settings the states depend on, so Cancel skips this.
  if (answer == IDOK && refresh) UpdateStates();
  // Font Setting is the exception that leaves the page undrawn; the others repaint it on any
  // answer.
  if (templateId != kFontSettingDialog) env_.view.Invalidate();
  return 1;
}

// Chooses the dialog from the matching value in the record, which UpdateStates also uses to enable
// the button. For any other value nothing opens.
INT_PTR QualityPage::OnSetting() {
  if (env_.oem->nColorMatch == kColorMatchIcm) {
    OpenSubDialog(env_, kIcmSettingDialog);
  } else if (env_.oem->nColorMatch == kColorMatchCustom && colourSetting_ != nullptr) {
    // The flag is set just while the Color Setting dialog is open and has to be cleared whatever
    // the answer, so the clearing stands before the test for IDOK.
    SetApplyFlag(env_.context, 1);
    const INT_PTR answer = colourSetting_(env_);
    SetApplyFlag(env_.context, 0);
    if (answer == IDOK) ReportChange(env_, true);
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

// Puts the page's settings back to the default record. Without one it changes nothing and returns
// 0.
INT_PTR QualityPage::OnDefault() {
  OEMDEV& o = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return 0;
  env_.view.Focus(IDC_QUA_DEFAULT);
  bool marked = false;
  // Copies a value and remembers whether it differed. Toner Save at 1 with a default of 0 sets
  // `marked`; the same value on both sides leaves it alone.
  auto take = [&](auto& field, const auto& value) {
    if (field != value) marked = true;
    field = value;
  };
  take(o.nColorMatch, d->nColorMatch);
  o.ColorImage = d->ColorImage;
  o.ColorChar = d->ColorChar;
  o.ColorGraphics = d->ColorGraphics;
  // Compared by the code alone; the dots per inch and the other two values follow it, as in
  // StoreResolution.
  if (o.byResolution != d->byResolution) {
    marked = true;
    o.byResolution = d->byResolution;
    o.nResoH = d->nResoH;
    o.nResoV = d->nResoV;
    o.nResoHV = d->nResoHV;
    o.nResoBit = d->nResoBit;
  }
  take(o.bTonerSave, d->bTonerSave);
  // The JPEG ratio and sampling rate belong to the compression mode and are taken over together
  // with it.
  if (o.nCompressMode != d->nCompressMode) {
    marked = true;
    o.nCompressMode = d->nCompressMode;
    o.nJpegCompressRatio = d->nJpegCompressRatio;
    o.nJpegSamplingRate = d->nJpegSamplingRate;
  }
  take(o.nColorPattern, d->nColorPattern);
  // The Color Adjustment dialog's values belong to this page's settings: the
  // page's Default puts them back too, so no adjustment the page no longer
  // shows stays in the job.
  if (TakeDefaultColorAdjustment(o, *d)) marked = true;
  // These settings have no control on the mono page or its dialogs here, so a mono Default leaves
  // them untouched.
  if (colour_) {
    take(o.nColorMode, d->nColorMode);
    o.nColorGraphics = d->nColorGraphics;
    o.ColorICM = d->ColorICM;
    o.nCommonRGBColor = d->nCommonRGBColor;
    o.nImageRGBColor = d->nImageRGBColor;
    o.nCharRGBColor = d->nCharRGBColor;
    o.nGraphicsRGBColor = d->nGraphicsRGBColor;
    o.CharRGBSc = d->CharRGBSc;
    o.ImageRGBSc = d->ImageRGBSc;
    o.GraphRGBSc = d->GraphRGBSc;
    o.nCharDestColor = d->nCharDestColor;
    o.nImageDestColor = d->nImageDestColor;
    o.nGraphDestColor = d->nGraphDestColor;
    o.CharDestSc = d->CharDestSc;
    o.ImageDestSc = d->ImageDestSc;
    o.GraphDestSc = d->GraphDestSc;
    o.nSimProfileMode = d->nSimProfileMode;
    o.SimProfile = d->SimProfile;
    o.nDestProfileMode = d->nDestProfileMode;
    o.DestProfile = d->DestProfile;
    o.bMatchPaperColor = d->bMatchPaperColor;
    o.nSimCMYKGray = d->nSimCMYKGray;
    take(o.bPoint4Char, d->bPoint4Char);
    take(o.bDiminBarcode, d->bDiminBarcode);
    take(o.bColorSeparation, d->bColorSeparation);
    take(o.nSelectTwoColors, d->nSelectTwoColors);
    take(o.bGlossyMode, d->bGlossyMode);
    take(o.bEdgeType, d->bEdgeType);
    take(o.nEdgeType, d->nEdgeType);
  }
  if (colour_) {
    SelectControls();
  } else {
    DlgView& v = env_.view;
    // SelectControls does not cover these two lists on the mono page, and they are offered only in
    // the empty session.
    if (!DocumentSession()) {
      if (Has(DevSwitch::PatternQuality)) SelectByValue(v, IDC_QUA_PATTERN, o.nColorPattern);
      if (Has(DevSwitch::ImageCompression)) SelectByValue(v, IDC_QUA_COMPRESSION, o.nCompressMode);
    }
    SelectControls();
  }
  // The rules, the hints and the report run only when a value really moved, so pressing Default on
  // default settings does not mark the page as changed.
  if (marked) {
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    ReportChange(env_, true);
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

// Maps each control and its notification to a handler. 0 means not handled; a control that belongs
// only to the colour page gives 0 on the mono one.
INT_PTR QualityPage::Command(WORD code, WORD id, bool*) {
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  LPARAM value = 0;
  auto check = [&](int control) { return static_cast<uint8_t>(v.GetCheck(control) == BST_CHECKED ? 1 : 0); };
  // Returns the read step for a list. `control` is captured by value because the parameter is gone
  // once this lambda returns, while `field` refers to the record itself. The step may use the
  // locals of Command since Change calls it before returning.
  auto combo = [&](int control, uint8_t& field) {
    return [&, control] {
      if (SelectedValue(v, control, &value)) field = static_cast<uint8_t>(value);
    };
  };
  const bool clicked = code == BN_CLICKED;
  // CBN_SELENDOK arrives when the user settles on an entry, so moving through an open list does
  // not run the rules for each entry passed.
  const bool chosen = code == CBN_SELENDOK;
  switch (id) {
    case IDC_QUA_COLOR:
    case IDC_QUA_GRAYSCALE:
      if (!clicked || !colour_) return 0;
      return Change(id, [&] { o.nColorMode = v.GetCheck(IDC_QUA_COLOR) == BST_CHECKED ? 0 : 1; }, true);
    case IDC_QUA_SELECT_COLOR:
      return chosen && colour_ ? Change(id, combo(id, o.nColorMode), true) : 0;
    case IDC_QUA_TWO_COLORS:
      return chosen && colour_ ? Change(id, combo(id, o.nSelectTwoColors), false) : 0;
    case IDC_QUA_MATCHING:
      return code == LBN_SELCHANGE ? Change(id, [&] { ReadColorMatch(false); }, true) : 0;
    case IDC_QUA_RESOLUTION:
      // The one change that asks for the watermark check, through the last argument. The host
      // hears of the new resolution only from Validate.
      return chosen ? Change(id, [&] { ReadResolution(false); }, false, true) : 0;
    case IDC_QUA_PATTERN:
      return chosen ? Change(id, combo(id, o.nColorPattern), false) : 0;
    case IDC_QUA_COMPRESSION:
      return chosen ? Change(id, combo(id, o.nCompressMode), false) : 0;
    case IDC_QUA_EDGE_LEVEL:
      return chosen && colour_ ? Change(id, combo(id, o.nEdgeType), false) : 0;
    case IDC_QUA_TONER_SAVE:
      // Toner Save has no colour_ test, as both pages have the box.
      return clicked ? Change(id, [&] { o.bTonerSave = check(id); }, true) : 0;
    case IDC_QUA_GLOSSY:
      return clicked && colour_ ? Change(id, [&] { o.bGlossyMode = check(id); }, true) : 0;
    case IDC_QUA_POINT4:
      return clicked && colour_ ? Change(id, [&] { o.bPoint4Char = check(id); }, true) : 0;
    case IDC_QUA_BARCODE:
      return clicked && colour_ ? Change(id, [&] { o.bDiminBarcode = check(id); }, true) : 0;
    case IDC_QUA_SEPARATION:
      return clicked && colour_ ? Change(id, [&] { o.bColorSeparation = check(id); }, true) : 0;
    case IDC_QUA_EDGE:
      return clicked && colour_ ? Change(id, [&] { o.bEdgeType = check(id); }, true) : 0;
    case IDC_QUA_MATCHING_SETTING:
      return clicked ? OnSetting() : 0;
    case IDC_QUA_COLOR_ADJUST:
      return clicked ? OnSubDialog(kColorAdjustDialog, true) : 0;
    case IDC_QUA_FONT_SETTING:
      return clicked ? OnSubDialog(kFontSettingDialog, true) : 0;
    case IDC_QUA_OPTION:
      return 1;  // in neither template: its commands are swallowed
    case IDC_QUA_DEFAULT:
      return clicked ? OnDefault() : 0;
    default:
      return 0;
  }
}
