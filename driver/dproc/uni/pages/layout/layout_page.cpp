/*
 * Moves the page's settings between the OEMDEV record of `env_` and the dialog's controls. Refresh
 * puts the record in order, then fills the lists, selects in them and sets the enabled states, an
 * order it needs because each step reads the result of the one before. User actions enter through
 * Command, whose handlers write the record, run the change rules with a callback that puts the old
 * value back, and end in UpdateStates. Several handlers also keep the old value in the session's
 * `viewHold` while the rules run. Validate reads the controls back into the record and derives the
 * N-up details last.
 */
#include "dproc/uni/pages/layout/layout_page.h"

#include <compstui.h>

#include <cstddef>
#include <cstring>

#include "common/facts/system_facts.h"
#include "common/features/option_tables.h"
#include "common/oemdev/record_facts.h"
#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/protocol/finish_positions.h"
#include "dproc/uni/pages/layout/chapter_list.h"
#include "dproc/uni/pages/layout/layout_lists.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/layout/nup_lists.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/pages/layout/nup_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// Init and WithholdLayoutControls both walk this list, so a control added here is withheld at
// creation as well as after each UpdateStates.
constexpr int kLayoutPagePermissionList[] = {
    IDC_PREVIEW,              IDC_SUMMARY,              IDC_VIEW_TOGGLE,
    IDC_LAYOUT_NUP,           IDC_LAYOUT_NUP_OP,        IDC_LAYOUT_DOUBLE_SIDES_LABEL, IDC_LAYOUT_DOUBLE_SIDES,
    IDC_LAYOUT_ADHESIVE_BIND, IDC_LAYOUT_BINDING_EDGE_LABEL, IDC_LAYOUT_BINDING_EDGE,   IDC_LAYOUT_BINDING_SHIFT,
    IDC_LAYOUT_ROTATE180,     IDC_LAYOUT_SKIP_BLANK,    IDC_LAYOUT_IMAGE_SHIFT,        IDC_LAYOUT_PRINT_POSITION,
    IDC_LAYOUT_CHAPTER,       IDC_LAYOUT_CHAPTER_EXAMPLE, IDC_LAYOUT_CHAPTER_PAGES,    IDC_LAYOUT_DEFAULT};

// Flat pairs of a control id and its help number. An entry without its partner would shift every
// pair behind it.
const DWORD kHelpIds[] = {
    IDC_LAYOUT_NUP_STOP, 2010, IDC_LAYOUT_NUP, 2025, IDC_LAYOUT_NUP_OP, 2020, IDC_LAYOUT_COMBINATION, 2010,
    IDC_LAYOUT_COMBINATION_OP, 2010, IDC_LAYOUT_NUP_STYLE, 2030, IDC_LAYOUT_NUP_STYLE_STOP, 2030,
    IDC_LAYOUT_ROTATE180, 2040, IDC_LAYOUT_SKIP_BLANK, 2050, IDC_LAYOUT_SKIP_BLANK_STOP, 2050,
    IDC_LAYOUT_CHAPTER_STOP, 2500, IDC_LAYOUT_CHAPTER, 2500, IDC_LAYOUT_CHAPTER_PAGES, 2500,
    IDC_LAYOUT_CHAPTER_EXAMPLE, 2500, IDC_LAYOUT_DOUBLE_SIDES_LABEL, 2060, IDC_LAYOUT_DOUBLE_SIDES_STOP, 2060,
    IDC_LAYOUT_DOUBLE_SIDES, 2060, IDC_LAYOUT_ADHESIVE_BIND, 2555, IDC_LAYOUT_BOOKLET_SETTING, 2510,
    IDC_LAYOUT_BINDING_EDGE_LABEL, 2520, IDC_LAYOUT_BINDING_EDGE, 2520, IDC_LAYOUT_BINDING_SHIFT_STOP, 2520,
    IDC_LAYOUT_BINDING_SHIFT, 2530, IDC_LAYOUT_BINDING_MARGIN, 2532, IDC_LAYOUT_BINDING_EDGE_STOP, 2530,
    IDC_LAYOUT_IMAGE_SHIFT_STOP, 2540, IDC_LAYOUT_IMAGE_SHIFT, 2540, IDC_LAYOUT_IMAGE_SHIFT_SETTING, 2542,
    IDC_LAYOUT_PRINT_POSITION, 2550, IDC_LAYOUT_DEFAULT, 9510,
    DOC_PAGE_SHARED_HELP_IDS};

// Controls hidden (and disabled) when the model lacks their feature.
struct FEATURECONTROLS {
  DevSwitch feature;
  // Rows with fewer than four controls are filled up with zeros, which the `hide` lambda in Init
  // skips.
  int ids[4];
};
constexpr FEATURECONTROLS kFeatureControls[] = {
    {DevSwitch::Engine2in1, {IDC_LAYOUT_COMBINATION, IDC_LAYOUT_COMBINATION_OP, IDC_LAYOUT_COMBINATION_STOP}},
    {DevSwitch::Chapter,
     {IDC_LAYOUT_CHAPTER, IDC_LAYOUT_CHAPTER_PAGES, IDC_LAYOUT_CHAPTER_EXAMPLE, IDC_LAYOUT_CHAPTER_STOP}},
    {DevSwitch::AdhesiveBind, {IDC_LAYOUT_ADHESIVE_BIND, IDC_LAYOUT_ADHESIVE_STOP}},
    {DevSwitch::BindingShift, {IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_MARGIN, IDC_LAYOUT_BINDING_EDGE_STOP}},
    {DevSwitch::ImageShift, {IDC_LAYOUT_IMAGE_SHIFT, IDC_LAYOUT_IMAGE_SHIFT_SETTING, IDC_LAYOUT_IMAGE_SHIFT_STOP}},
    {DevSwitch::PrintPosition, {IDC_LAYOUT_PRINT_POSITION}},
};

// Check boxes that hold one field and nothing more.
struct CHECKFIELD {
  int id;
  uint8_t OEMDEV::*field;
};
// SetControls, OnCheck and Validate walk these rows, so a further check box needs a row here and a
// case in Command that leads to OnCheck.
constexpr CHECKFIELD kCheckFields[] = {
    {IDC_LAYOUT_BINDING_SHIFT, &OEMDEV::bBinding}, {IDC_LAYOUT_ROTATE180, &OEMDEV::bRotate180},
    {IDC_LAYOUT_SKIP_BLANK, &OEMDEV::bStopBlankPaper}, {IDC_LAYOUT_CHAPTER, &OEMDEV::bChapterMode},
    {IDC_LAYOUT_IMAGE_SHIFT, &OEMDEV::bImgShift},
};

// "ChgMessageStr": a poster printed at the manual zoom.
constexpr int kPosterQuestionRow = 74;

// Only BST_CHECKED counts: an indeterminate box reads as off.
bool Checked(const DlgView& v, int id) { return v.GetCheck(id) == BST_CHECKED; }

// Takes the name from the display rows and falls back to English when the value has no row or its
// name is empty. The last fallback covers 3 and anything else that is neither 1 nor 2.
std::wstring DuplexText(int32_t value) {
  for (const OPTIONITEM144* row = g_opt_DoubleSides_Display; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value && row->name[0] != L'\0') return row->name;
  }
  return value == 1 ? L"1-sided" : value == 2 ? L"2-sided" : L"Booklet";
}

// The model of the settings rules with the page's description.
SETTINGSMODEL ModelOf(const PAGEENV& env) {
  // Works on its own copy of the UI model, which then points into `env`: the result must not be
  // used after `env` is gone.
  SETTINGSMODEL model = UiSettingsModel();
  model.desc = &env.desc;
  return model;
}

// A template because the double-sided and the N-up rows are different types that share only
// `head`. The rows end at an empty keyword, and keywords compare without regard to case. One
// constrained match is enough, so a keyword listed twice counts as flagged when either row is.
template <typename Row>
bool RowFlagged(const SESSIONWORK* work, const Row* rows, const char* keyword) {
  for (const Row* row = rows; row->head.keyword[0] != '\0'; ++row) {
    if (_strnicmp(row->head.keyword, keyword, kOptionKeywordChars) == 0 && SheetRowConstrained(work, &row->head) != 0)
      return true;
  }
  return false;
}

}  // namespace

// The page keeps a reference to `env`, not a copy, so `env` has to outlive it.
std::unique_ptr<DocPage> MakeLayoutPage(PAGEENV& env) { return std::make_unique<LayoutPage>(env); }

void WithholdLayoutControls(DlgView& view, PAGECONTEXT* context) {
  if (IsDocPermitted(context)) return;
  for (int id : kLayoutPagePermissionList) view.Enable(id, false);
}
const DWORD* LayoutPageHelpIds() { return kHelpIds; }

// A table without a "Booklet" row also answers 1: only a row that is present and constrained makes
// booklets unavailable.
int IsBookletAvailable(const SESSIONWORK* work) { return RowFlagged(work, g_opt_DoubleSides, "Booklet") ? 0 : 1; }

int IsMultiNupAvailable(const SESSIONWORK* work) {
  for (const char* keyword : {"2x2", "3x3", "4x4"}) {
    if (RowFlagged(work, g_opt_Nup_op, keyword)) return 0;
  }
  return 1;
}

// The record alone is not enough: a booklet value on a model without the BookletPrint switch does
// not count here, so UpdateStates leaves its binding controls usable and DeriveNupDetails keeps
// the plain N-up values.
bool LayoutPage::DriverBooklet() const {
  return IsBooklet(*env_.oem) && env_.desc.sw(DevSwitch::BookletPrint) != 0;
}

void LayoutPage::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispProperty2);
  const DEVDESC& d = env_.desc;
  // Hides and disables together. UpdateStates enables only visible controls, so what is hidden
  // here stays off through the later passes. Id 0 is the filler of short feature rows.
  auto hide = [&v](int id) {
    if (id == 0) return;
    v.Show(id, false);
    v.Enable(id, false);
  };
  // Skipping blank pages is a choice of the printer's default settings only.
  if (!IsEmptySession(env_.context)) {
    hide(IDC_LAYOUT_SKIP_BLANK);
    hide(IDC_LAYOUT_SKIP_BLANK_STOP);
  }
  for (const FEATURECONTROLS& f : kFeatureControls) {
    if (d.sw(f.feature) != 0) continue;
    for (int id : f.ids) hide(id);
  }
  // The same condition, turned round, decides in FillLists whether the booklet entry is offered;
  // the two have to change together, or the button and the entry would disagree.
  if (d.sw(DevSwitch::BookletPrint) == 0 || (!IsEmptySession(env_.context) && GetOSVersionClass() == kOsNT4)) {
    hide(IDC_LAYOUT_BOOKLET_SETTING);
  }
  if (!IsDocPermitted(env_.context)) {
    for (int id : kLayoutPagePermissionList) v.Enable(id, false);
  }
}

void LayoutPage::FillCombination() {
  FillCombinationList(env_.view, IDC_LAYOUT_COMBINATION_OP, env_.desc, *env_.oem);
  SelectByValue(env_.view, IDC_LAYOUT_COMBINATION_OP, env_.oem->nLayoutMode);
}

// Filling can change the record: when no entry has the stored edge, SelectBindingEdge writes the
// value of the entry it settles on into `nBinding`.
void LayoutPage::FillBindingEdge() {
  FillBindingEdgeList(env_.view, IDC_LAYOUT_BINDING_EDGE, env_.desc, *env_.oem);
  SelectBindingEdge(env_.view, IDC_LAYOUT_BINDING_EDGE, &env_.oem->nBinding);
}

void LayoutPage::FillLists() {
  DlgView& v = env_.view;
  FillNupList(env_, IDC_LAYOUT_NUP_OP);
  FillCombinationList(v, IDC_LAYOUT_COMBINATION_OP, env_.desc, *env_.oem);
  v.ClearItems(IDC_LAYOUT_DOUBLE_SIDES);
  // Booklets need the model's switch and, on NT 4.0, a session without a document.
  const bool booklets = env_.desc.sw(DevSwitch::BookletPrint) != 0 &&
                        (IsEmptySession(env_.context) || GetOSVersionClass() != kOsNT4);
  for (OPTIONITEM53* row = g_opt_DoubleSides; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == 3 && !booklets) continue;
    // The entry carries the address of the row's head rather than the value, so the rows must stay
    // in place while the list is in use.
    v.AddItem(IDC_LAYOUT_DOUBLE_SIDES, DuplexText(row->head.value), reinterpret_cast<LPARAM>(&row->head));
  }
  FillBindingEdgeList(v, IDC_LAYOUT_BINDING_EDGE, env_.desc, *env_.oem);
  // This limit counts characters, while the record counts ANSI bytes; OnChapterText makes the
  // second check for text that grows in conversion.
  v.LimitText(IDC_LAYOUT_CHAPTER_PAGES, static_cast<int>(kChapterBytes));
}

// Expects filled lists, since a selection can only land on an entry that is there. It is not
// purely a display step: SelectBindingEdge may replace an `nBinding` that the list lacks.
void LayoutPage::SetControls() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_LAYOUT_NUP, CheckState(oem.bNup != 0));
  SelectByValue(v, IDC_LAYOUT_NUP_OP, oem.nNup);
  v.SetCheck(IDC_LAYOUT_COMBINATION, CheckState(oem.bLayout != 0));
  SelectByValue(v, IDC_LAYOUT_COMBINATION_OP, oem.nLayoutMode);
  SelectByValue(v, IDC_LAYOUT_DOUBLE_SIDES, oem.nDuplex);
  v.SetCheck(IDC_LAYOUT_ADHESIVE_BIND, CheckState(oem.bMusenToji != 0));
  SelectBindingEdge(v, IDC_LAYOUT_BINDING_EDGE, &oem.nBinding);
  for (const CHECKFIELD& c : kCheckFields) v.SetCheck(c.id, CheckState(oem.*c.field != 0));
  // The field is read with a bound, so a text that fills it without a terminating zero is still
  // read only to its end.
  v.SetText(IDC_LAYOUT_CHAPTER_PAGES,
            FromAnsi(std::string(oem.szChapterPage, strnlen(oem.szChapterPage, sizeof oem.szChapterPage))));
}

void LayoutPage::UpdateStates() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // Ties enabling to visibility: a control that Init hid for a missing feature is never enabled by
  // its setting alone.
  auto enable = [&v](int id, bool on) { v.Enable(id, on && v.IsVisible(id)); };
  enable(IDC_LAYOUT_NUP_STYLE, oem.bNup != 0);
  enable(IDC_LAYOUT_NUP_OP, oem.bNup != 0);
  const bool booklet = DriverBooklet();
  if (booklet) {
    // A booklet is bound in its fold: it has no binding margin or edge.
    if (env_.desc.sw(DevSwitch::BindingShift) != 0 && oem.bBinding != 0) {
      // Box and record are cleared together, before the margin button's state is worked out from
      // `bBinding` below. The test on `bBinding` makes this happen once, so later passes over the
      // same booklet report no further change.
      v.SetCheck(IDC_LAYOUT_BINDING_SHIFT, BST_UNCHECKED);
      oem.bBinding = 0;
      ReportChange(env_, true);
    }
  }
  for (int id : {IDC_LAYOUT_BINDING_SHIFT, IDC_LAYOUT_BINDING_EDGE, IDC_LAYOUT_BINDING_EDGE_LABEL}) enable(id, !booklet);
  enable(IDC_LAYOUT_BOOKLET_SETTING, booklet);
  enable(IDC_LAYOUT_COMBINATION_OP, oem.bLayout != 0);
  enable(IDC_LAYOUT_BINDING_MARGIN, oem.bBinding != 0 && !booklet);
  enable(IDC_LAYOUT_IMAGE_SHIFT_SETTING, oem.bImgShift != 0);
  enable(IDC_LAYOUT_CHAPTER_PAGES, oem.bChapterMode != 0);
  enable(IDC_LAYOUT_CHAPTER_EXAMPLE, oem.bChapterMode != 0);
  // Has to follow the loop above, which enables the list for anything but a booklet without
  // looking at its entries.
  if (v.ItemCount(IDC_LAYOUT_BINDING_EDGE) == 0) v.Enable(IDC_LAYOUT_BINDING_EDGE, false);
  // The device's web page only with a device host that makes an address.
  EnableWebPageButton(v.Window(), env_.context);
  // Has to come last: the steps above enable controls by their settings and know nothing of the
  // document permission.
  WithholdLayoutControls(v, env_.context);
}

void LayoutPage::Refresh() {
  const SETTINGSMODEL model = ModelOf(env_);
  OEMDEV* oem = env_.oem;
  ReportSpoolFixes(env_);
  // All four run, in this order, whatever the earlier ones answer, because they are evaluated as
  // list elements. Joining them with || would stop at the first change and leave the rest of the
  // record as it was.
  const int changes[] = {NormalizeSheetBindingEdge(model, env_.context), NormalizeNupStyle(oem),
                         NormalizeBookletBinding(oem), NormalizeCombinationOp(env_.desc, oem)};
  for (int changed : changes) {
    if (changed != 0) ReportChange(env_, true);
  }
  // The lists depend on the record just put in order, the selections on the lists, and the states
  // on both.
  FillLists();
  SetControls();
  UpdateStates();
}

// Only an automatic scale follows the sheet. A result of zero or less is taken as no answer and
// leaves the current scale in place.
void LayoutPage::RecalcZoom() {
  OEMDEV& oem = *env_.oem;
  if (oem.bScaleAuto == 0) return;
  const int zoom = CalcAutoZoom(env_.desc, oem);
  if (zoom > 0) oem.nScale = static_cast<int16_t>(zoom);
}

void LayoutPage::SyncHostNup() { SyncHostNupItem(env_, IDC_LAYOUT_NUP_OP); }

// Tells the host the duplex choice twice, through its named item and in the public DEVMODE, and
// both must agree. For example, a two-sided record bound on the long edge gives name 9016 with
// DMDUP_VERTICAL, one bound on the short edge 9017 with DMDUP_HORIZONTAL. Inside Excel with
// `excelJobCtrl` set, neither is touched.
void LayoutPage::SyncHostDuplex() {
  const OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (IsExcelProcess() && work != nullptr && work->excelJobCtrl != 0) return;
  WORD name = 9015;
  short duplex = DMDUP_SIMPLEX;
  if (!IsOneSided(oem)) {
    const bool longEdge = IsLongEdgeBinding(env_.desc, oem.nOrientation, oem) != 0;
    name = longEdge ? 9016 : 9017;
    duplex = longEdge ? DMDUP_VERTICAL : DMDUP_HORIZONTAL;
  }
  env_.services.SetHostItemByName(DMPUB_DUPLEX, MAKEINTRESOURCEW(name));
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmDuplex = duplex;
}

// OnNup passes false for `bindingEdge` because it settles the edge itself afterwards; the N-up
// check box and the double-sided list pass true. Only the double-sided choice can turn a booklet
// on or off, so only it asks for `booklet`.
void LayoutPage::AfterSheetChange(bool bindingEdge, bool booklet) {
  OEMDEV* oem = env_.oem;
  const SETTINGSMODEL model = ModelOf(env_);
  if (bindingEdge) {
    // The record is settled before the list is filled, so that the selection starts from an edge
    // already fitted to the sheet.
    NormalizeSheetBindingEdge(model, env_.context);
    FillBindingEdge();
  }
  NormalizeNupStyle(oem);
  if (booklet) NormalizeBookletBinding(oem);
  NormalizeCombinationOp(env_.desc, oem);
  FillCombination();
}

INT_PTR LayoutPage::OnCheck(int id) {
  for (const CHECKFIELD& c : kCheckFields) {
    if (c.id != id) continue;
    const auto value = static_cast<uint8_t>(Checked(env_.view, id) ? 1 : 0);
    // The callback sets the box from the record instead of from a saved value, so the box shows
    // whatever the field holds once the change has been undone.
    ChangeField(env_, c.field, value, id, [&] { env_.view.SetCheck(id, CheckState(env_.oem->*c.field != 0)); });
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnNupCheck() {
  OEMDEV& oem = *env_.oem;
  DlgView& v = env_.view;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const uint8_t old = oem.bNup;
  // The old value is held only while the rules and the question below run. Each way out from here
  // passes the line that clears it, and a new early return would have to clear it too.
  if (work != nullptr) work->viewHold.nup = {1, old};
  oem.bNup = static_cast<uint8_t>(Checked(v, IDC_LAYOUT_NUP) ? 1 : 0);
  SyncHostNup();
  // The callback restores record and box together. Whether anything changed in the end is decided
  // further down by comparing `bNup` with `old`, not by the answer.
  const int answer = RunChangeRules(env_, IDC_LAYOUT_NUP, [&] {
    oem.bNup = old;
    v.SetCheck(IDC_LAYOUT_NUP, CheckState(old != 0));
  });
  // A poster with a manual zoom: ask before the poster is printed at that
  // zoom; "No" keeps pages per sheet as they were.
  if (!PassUndoesChange(answer) && oem.bNup != 0 && oem.bScaleAuto == 0 && IsPosterNupValue(oem.nNup) &&
      env_.desc.sw(DevSwitch::Poster) != 0) {
    const DEVOPTION* option = GetCurDevOption(env_.context);
    if (option != nullptr && option->DisplayConstMsg != 0) {
      const BOXTEXTS q = ChangeQuestion({kPosterQuestionRow});
      if (v.ShowMessage(q.text, q.caption, MB_ICONQUESTION | MB_YESNO) == IDYES) {
        // Yes leaves pages per sheet switched on but moves the choice from the poster to value 1;
        // the list is selected again to match.
        oem.nNup = 1;
        SelectByValue(v, IDC_LAYOUT_NUP_OP, oem.nNup);
      } else {
        oem.bNup = old;
        v.SetCheck(IDC_LAYOUT_NUP, CheckState(old != 0));
      }
    }
  }
  if (work != nullptr) work->viewHold.nup = {0, 0};
  // An undone or declined change ends with the old value and is not reported.
  if (oem.bNup != old) {
    AfterSheetChange(true, false);
    ReportChange(env_, true);
  }
  UpdateStates();
  v.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnNup() {
  LPARAM value = 0;
  // Without a selection there is nothing to take over. The value itself goes unused, as
  // ChangeNupChoice is given the list's id.
  if (!SelectedValue(env_.view, IDC_LAYOUT_NUP_OP, &value)) return 1;
  if (ChangeNupChoice(env_, IDC_LAYOUT_NUP_OP)) {
    AfterSheetChange(false, false);
    ReportChange(env_, true);
  }
  // The sheet's orientation may have turned with the number of pages.
  NormalizeSheetBindingEdge(ModelOf(env_), env_.context);
  // Runs even when the choice did not change, because OnSubDialog calls this handler after the
  // style dialog, which may have altered the record by itself.
  FillBindingEdge();
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnCombination() {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const uint8_t old = oem.bLayout;
  if (work != nullptr) work->viewHold.combination = {1, old};
  oem.bLayout = static_cast<uint8_t>(Checked(env_.view, IDC_LAYOUT_COMBINATION) ? 1 : 0);
  // Done before the rules run, so that they meet a scale that belongs to the new combination.
  RecalcZoom();
  RunChangeRules(env_, IDC_LAYOUT_COMBINATION, [&] {
    oem.bLayout = old;
    env_.view.SetCheck(IDC_LAYOUT_COMBINATION, CheckState(old != 0));
  });
  if (work != nullptr) work->viewHold.combination = {0, 0};
  if (oem.bLayout != old) {
    // The stored combination is fitted first; FillCombination then rebuilds the list and selects
    // that value.
    NormalizeCombinationOp(env_.desc, &oem);
    FillCombination();
    ReportChange(env_, true);
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnDuplex() {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, IDC_LAYOUT_DOUBLE_SIDES, &value)) return 1;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const uint8_t old = oem.nDuplex;
  if (work != nullptr) work->viewHold.doubleSides = {1, old};
  oem.nDuplex = static_cast<uint8_t>(value);
  // The host and the scale follow the new value before the rules run on it.
  SyncHostDuplex();
  RecalcZoom();
  RunChangeRules(env_, IDC_LAYOUT_DOUBLE_SIDES, [&] {
    oem.nDuplex = old;
    SelectByValue(env_.view, IDC_LAYOUT_DOUBLE_SIDES, oem.nDuplex);
  });
  if (work != nullptr) work->viewHold.doubleSides = {0, 0};
  if (oem.nDuplex != old) {
    // Duplex affects the binding edge and the booklet's binding alike, hence both flags.
    AfterSheetChange(true, true);
    // The booklet's cover sheet is printed from one tray.
    const DEVDESC& d = env_.desc;
    if (IsBooklet(oem) && d.sw(DevSwitch::BookletPrint) != 0 && d.sw(DevSwitch::FCoverPrint) != 0 &&
        d.sw(DevSwitch::BCoverPrint) != 0 && oem.bFrontCover != 0) {
      // Needs a booklet, both cover features and a front cover that is switched on; otherwise the
      // two trays remain independent.
      oem.nBackCoverTray = oem.nFrontCoverTray;
    }
    ReportChange(env_, true);
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnBindingEdge() {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, IDC_LAYOUT_BINDING_EDGE, &value)) return 1;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) work->viewHold.binding = {1, oem.nBinding};
  const uint8_t old = oem.nBinding;
  // The callback selects from `nBinding` again, so the list returns to the edge the record has
  // after an undo.
  ChangeField(env_, &OEMDEV::nBinding, static_cast<uint8_t>(value), IDC_LAYOUT_BINDING_EDGE,
              [&] { SelectByValue(env_.view, IDC_LAYOUT_BINDING_EDGE, oem.nBinding); });
  if (work != nullptr) work->viewHold.binding = {0, 0};
  // Staple and punch positions are fitted to the edge only when the new one has survived the
  // rules.
  if (oem.nBinding != old) {
    NormalizeStaplePosition(env_.desc, &oem);
    NormalizePunchPosition(env_.desc, &oem);
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnAdhesiveBind() {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bMusenToji;
  oem.bMusenToji = static_cast<uint8_t>(Checked(env_.view, IDC_LAYOUT_ADHESIVE_BIND) ? 1 : 0);
  RecalcZoom();
  RunChangeRules(env_, IDC_LAYOUT_ADHESIVE_BIND, [&] {
    oem.bMusenToji = old;
    env_.view.SetCheck(IDC_LAYOUT_ADHESIVE_BIND, CheckState(old != 0));
  });
  // Binding with glue rules out staple and punch positions on its side.
  MaskFinishingPositions(env_.desc, oem, GetSessionWork(env_.context));
  // The flag compares with the value at entry, so a change the rules have undone is passed on as
  // no change.
  ReportChange(env_, oem.bMusenToji != old);
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnChapterText() {
  DlgView& v = env_.view;
  const std::string typed = ToAnsi(v.GetText(IDC_LAYOUT_CHAPTER_PAGES));
  std::string text = typed;
  // Compares bytes after conversion. In a double-byte code page, a text of 10 characters can take
  // 20 bytes, so it may pass the edit control's limit and still be too long here.
  if (typed.size() > kChapterBytes) {
    int start = 0;
    int end = 0;
    // The caret is read before SetText, which would move it to the start of the text, and put back
    // afterwards so that typing can go on.
    v.GetEditSel(IDC_LAYOUT_CHAPTER_PAGES, &start, &end);
    text = typed.substr(0, ChapterCutLength(typed, kChapterBytes));
    v.SetText(IDC_LAYOUT_CHAPTER_PAGES, FromAnsi(text));
    v.SetEditSel(IDC_LAYOUT_CHAPTER_PAGES, start, end);
  }
  const OEMDEV& oem = *env_.oem;
  // The text is stored when the page is left; the sheet knows of it now.
  if (text != std::string(oem.szChapterPage, strnlen(oem.szChapterPage, sizeof oem.szChapterPage))) {
    // Only the change is reported; ValidateChapter does the storing. Until then each edit that
    // differs from the record reports again.
    ReportChange(env_, true);
  }
  return 1;
}

INT_PTR LayoutPage::OnSubDialog(int button) {
  int dialog = 0;
  switch (button) {
    case IDC_LAYOUT_NUP_STYLE:
      dialog = kStyleSettingDialog;
      break;
    case IDC_LAYOUT_BINDING_MARGIN:
      dialog = kBindingMarginDialog;
      break;
    case IDC_LAYOUT_IMAGE_SHIFT_SETTING:
      dialog = kImageShiftDialog;
      break;
    case IDC_LAYOUT_BOOKLET_SETTING:
      dialog = kBookletSettingDialog;
      break;
    // The print position button has no case of its own and comes through here, so a new button
    // needs a case above or it opens this dialog.
    default:
      dialog = kPrintPositionDialog;
      break;
  }
  const INT_PTR answer = OpenSubDialog(env_, dialog);
  if (dialog == kStyleSettingDialog) {
    // The dialog made the stop icons' tip windows its own: the page's again,
    // the window the page's other tips are in. They start without tools:
    // the pass after OK gives them their reasons, and one runs after Cancel
    // for that alone (the record is as it was, so it changes nothing).
    if (HWND window = env_.view.Window()) CreateStopIconToolWnds(window, PageTooltip(IDD_PAGE_LAYOUT));
    if (answer == IDOK) {
      // Refresh has to come first: OnNup works from the list's selection, which must already show
      // what the dialog stored.
      Refresh();
      OnNup();
      // OnNup returns early when the N-up list has no selection. These two lines settle the
      // binding edge in that case as well.
      NormalizeSheetBindingEdge(ModelOf(env_), env_.context);
      FillBindingEdge();
    } else {
      // The dialog may have told the host another N-up choice before it was
      // cancelled: the host's item follows the record again.
      SelectByValue(env_.view, IDC_LAYOUT_NUP_OP, env_.oem->nNup);
      SyncHostNup();
      env_.services.RunConstraints(0);
      env_.services.ShowHints();
    }
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnDefault() {
  DlgView& v = env_.view;
  v.Focus(IDC_LAYOUT_DEFAULT);
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  // Without a default record the page stays as it is, and the click still counts as handled.
  if (d == nullptr) return 1;
  // Systems after NT 4.0 keep the derived N-up details: there the N-up pages
  // and the poster border come back from the defaults in any case, elsewhere
  // the N-up pages only with a changed N-up choice.
  const bool derivedDetails = GetOSVersionClass() > kOsNT4;
  bool changed = false;
  if (derivedDetails || oem.bNup != d->bNup || oem.nNup != d->nNup) {
    // The copy answers whether a byte differed, which starts off `changed`; the later steps only
    // ever raise it.
    changed = CopyDefaultFields(oem, *d, {{offsetof(OEMDEV, byNupPages), 1}});
  }
  // Each pair is a field's offset and its size in bytes. Fields missing from this list keep their
  // current value when the defaults are restored, so a new setting of the page has to be added
  // here.
  if (CopyDefaultFields(
          oem, *d,
          {{offsetof(OEMDEV, bNup), 1}, {offsetof(OEMDEV, nNup), 1}, {offsetof(OEMDEV, bLayout), 1},
           {offsetof(OEMDEV, nLayoutMode), 1}, {offsetof(OEMDEV, nDuplex), 1}, {offsetof(OEMDEV, bMusenToji), 1},
           {offsetof(OEMDEV, bBinding), 1}, {offsetof(OEMDEV, nBinding), 1}, {offsetof(OEMDEV, bRotate180), 1},
           {offsetof(OEMDEV, bStopBlankPaper), 1}, {offsetof(OEMDEV, bImgShift), 1},
           {offsetof(OEMDEV, byBindingUnit), 1}, {offsetof(OEMDEV, byImageShiftUnit), 1},
           {offsetof(OEMDEV, byPBUnit), 1}, {offsetof(OEMDEV, byTabImageShiftUnit), 1},
           {offsetof(OEMDEV, bChapterMode), 1}, {offsetof(OEMDEV, szChapterPage), sizeof oem.szChapterPage}}))
    changed = true;
  // A stored text always ends within its field.
  oem.szChapterPage[sizeof oem.szChapterPage - 1] = '\0';
  if (NormalizeCombinationOp(env_.desc, &oem) != 0) changed = true;
  // The default edge is put right for every model, not only those with four
  // binding edges: a default record from the printer is outside input.
  if (NormalizeBindingEdge(env_.desc, &oem) != 0) changed = true;
  if (derivedDetails) {
    if (CopyDefaultFields(oem, *d, {{offsetof(OEMDEV, bPosterBorder), 1}})) changed = true;
    // These match the starting values in DeriveNupDetails. They are derived and not chosen by the
    // user, so setting them does not raise `changed`.
    oem.byBookletOrder = 1;
    oem.bNupBorder = 0;
  }
  if (changed) {
    NormalizeStaplePosition(env_.desc, &oem);
    NormalizePunchPosition(env_.desc, &oem);
  }
  // Both lists and controls are rebuilt even without a change, so that a control which differs
  // from the record is brought back to it.
  FillLists();
  SetControls();
  ReportDefaults(env_, changed);
  UpdateStates();
  v.Invalidate();
  return 1;
}

// Answers 1 for a notification it has handled and 0 for all others, including other codes of its
// own controls. Lists react to CBN_SELENDOK, which comes when a choice is accepted, not while the
// user moves through the open list.
INT_PTR LayoutPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_LAYOUT_NUP:
      return code == BN_CLICKED ? OnNupCheck() : 0;
    case IDC_LAYOUT_COMBINATION:
      return code == BN_CLICKED ? OnCombination() : 0;
    case IDC_LAYOUT_ADHESIVE_BIND:
      return code == BN_CLICKED ? OnAdhesiveBind() : 0;
    case IDC_LAYOUT_BINDING_SHIFT:
    case IDC_LAYOUT_ROTATE180:
    case IDC_LAYOUT_SKIP_BLANK:
    case IDC_LAYOUT_CHAPTER:
    case IDC_LAYOUT_IMAGE_SHIFT:
      return code == BN_CLICKED ? OnCheck(id) : 0;
    case IDC_LAYOUT_NUP_OP:
      return code == CBN_SELENDOK ? OnNup() : 0;
    case IDC_LAYOUT_COMBINATION_OP:
      if (code != CBN_SELENDOK) return 0;
      {
        LPARAM value = 0;
        if (SelectedValue(env_.view, id, &value)) {
          SESSIONWORK* work = GetSessionWork(env_.context);
          // Follows the same pattern as the other handlers: the old mode is held while ChangeField
          // runs its rules and cleared straight after. Without a session there is nothing to hold,
          // but the change still takes place.
          if (work != nullptr) work->viewHold.combinationOp = {1, env_.oem->nLayoutMode};
          ChangeField(env_, &OEMDEV::nLayoutMode, static_cast<uint8_t>(value), id,
                      [&] { SelectByValue(env_.view, id, env_.oem->nLayoutMode); });
          if (work != nullptr) work->viewHold.combinationOp = {0, 0};
        }
      }
      UpdateStates();
      env_.view.Invalidate();
      return 1;
    case IDC_LAYOUT_DOUBLE_SIDES:
      return code == CBN_SELENDOK ? OnDuplex() : 0;
    case IDC_LAYOUT_BINDING_EDGE:
      return code == CBN_SELENDOK ? OnBindingEdge() : 0;
    case IDC_LAYOUT_CHAPTER_PAGES:
      return code == EN_UPDATE ? OnChapterText() : 0;
    case IDC_LAYOUT_NUP_STYLE:
    case IDC_LAYOUT_BINDING_MARGIN:
    case IDC_LAYOUT_IMAGE_SHIFT_SETTING:
    case IDC_LAYOUT_BOOKLET_SETTING:
    case IDC_LAYOUT_PRINT_POSITION:
      return code == BN_CLICKED ? OnSubDialog(id) : 0;
    case IDC_LAYOUT_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}

// Stores the chapter text and answers false when the list is refused, in which case the record's
// text is left untouched. With chapters off or the field hidden, the text is stored without being
// checked.
bool LayoutPage::ValidateChapter() {
  DlgView& v = env_.view;
  std::wstring text = v.GetText(IDC_LAYOUT_CHAPTER_PAGES);
  if (env_.oem->bChapterMode != 0 && v.IsVisible(IDC_LAYOUT_CHAPTER_PAGES)) {
    BOXTEXTS message;
    if (!CheckChapterList(&text, &message)) {
      v.ShowMessage(message.text, message.caption, MB_ICONWARNING);
      return false;
    }
    // The check gets the text by pointer and may rewrite it, so the field is set to the form that
    // is about to be stored.
    v.SetText(IDC_LAYOUT_CHAPTER_PAGES, text);
  }
  std::string ansi = ToAnsi(text);
  ansi.resize(ChapterCutLength(ansi, kChapterBytes));
  OEMDEV& oem = *env_.oem;
  // Clearing the whole field first leaves no rest of a longer old text behind. The terminating
  // zero comes from this too, so `kChapterBytes` must stay below the size of the field.
  std::memset(oem.szChapterPage, 0, sizeof oem.szChapterPage);
  std::memcpy(oem.szChapterPage, ansi.data(), ansi.size());
  return true;
}

// Answers 0 when the page may be left, else the id of the control that needs attention. Fields are
// written along the way, so a failure further down leaves the earlier ones already stored.
int LayoutPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  LPARAM value = 0;
  // A list the page does not show, or one without entries, holds no choice
  // to check: the page can always be left past it.
  auto required = [&v](int id) { return v.IsVisible(id) && v.ItemCount(id) > 0; };
  // Taken before the list, as the check below asks for an N-up choice only when pages per sheet is
  // on.
  oem.bNup = static_cast<uint8_t>(Checked(v, IDC_LAYOUT_NUP) ? 1 : 0);
  if (SelectedValue(v, IDC_LAYOUT_NUP_OP, &value)) {
    TakeNupValue(oem, static_cast<int>(value));
    SyncHostNup();
  } else if (required(IDC_LAYOUT_NUP_OP) && oem.bNup != 0) {
    return IDC_LAYOUT_NUP_OP;
  }
  // A hidden box says nothing about the setting, so the record's value is kept; the check field
  // loop below follows the same rule.
  if (v.IsVisible(IDC_LAYOUT_COMBINATION)) {
    oem.bLayout = static_cast<uint8_t>(Checked(v, IDC_LAYOUT_COMBINATION) ? 1 : 0);
    RecalcZoom();
  }
  if (SelectedValue(v, IDC_LAYOUT_COMBINATION_OP, &value)) {
    oem.nLayoutMode = static_cast<uint8_t>(value);
  } else if (required(IDC_LAYOUT_COMBINATION_OP) && oem.bLayout != 0) {
    return IDC_LAYOUT_COMBINATION_OP;
  }
  if (SelectedValue(v, IDC_LAYOUT_DOUBLE_SIDES, &value)) {
    oem.nDuplex = static_cast<uint8_t>(value);
    SyncHostDuplex();
    RecalcZoom();
  } else if (required(IDC_LAYOUT_DOUBLE_SIDES)) {
    return IDC_LAYOUT_DOUBLE_SIDES;
  }
  if (SelectedValue(v, IDC_LAYOUT_BINDING_EDGE, &value)) {
    // `nDuplex` is already stored at this point, so the booklet exception below judges the current
    // choice.
    oem.nBinding = static_cast<uint8_t>(value);
  } else if (required(IDC_LAYOUT_BINDING_EDGE) && !IsBooklet(oem)) {
    return IDC_LAYOUT_BINDING_EDGE;
  }
  for (const CHECKFIELD& c : kCheckFields) {
    if (v.IsVisible(c.id)) oem.*c.field = static_cast<uint8_t>(Checked(v, c.id) ? 1 : 0);
  }
  // Comes after the loop because ValidateChapter reads `bChapterMode`, which the loop has just
  // taken from its box.
  if (!ValidateChapter()) return IDC_LAYOUT_CHAPTER_PAGES;
  // Comes last because it reads the N-up and duplex fields stored above.
  DeriveNupDetails();
  return 0;
}

void LayoutPage::DeriveNupDetails() {
  OEMDEV& oem = *env_.oem;
  oem.bNupBorder = 0;
  oem.byNupPages = 1;
  oem.byBookletOrder = 1;
  oem.bPosterBorder = 0;
  // The border choice counts only for N-up values 1 to 5: with `bNupBorder_ui` set, 4 gives a
  // border of 1, while 6 leaves it at 0.
  if (oem.bNup != 0 && oem.nNup >= 1 && oem.nNup <= 5 && oem.bNupBorder_ui != 0) oem.bNupBorder = 1;
  const int os = GetOSVersionClass();
  // On NT 4.0, or when the system class is negative, the details keep the starting values and only
  // the border above is derived.
  if (os == kOsNT4 || os < 0) return;
  if (DriverBooklet()) {
    oem.byNupPages = 0;
    oem.byBookletOrder = oem.nBookletOrder;
    if (oem.bBookletBorder != 0) oem.bNupBorder = 1;
  }
  // Runs last and overwrites the border in both cases: a poster with a margin line ends with
  // `bPosterBorder` 1 and `bNupBorder` 2, one without a line with 0 and 0, even if a step above
  // had set 1.
  if (IsPosterNup(oem)) {
    const bool line = oem.nPosterMarginLine != 0;
    oem.bPosterBorder = line ? 1 : 0;
    oem.bNupBorder = line ? 2 : 0;
  }
}
