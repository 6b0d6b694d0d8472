/*
 * Backs the Finish page by moving values between its controls and the OEMDEV record the sheet
 * shares with its other parts. Static tables tie each control to its field, so most handlers are
 * loops over a table. Refresh goes from record to screen: mask positions, normalise them, fill the
 * lists, select the stored values, set the enabled states. A user's change goes the other way
 * through Command: the new value is stored, the rules run, and a refused change is put back in
 * both the record and the control. Validate reads the controls once more when the page is left.
 */
#include "dproc/uni/pages/finishing/finish_page.h"

#include <algorithm>
#include <cstddef>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/protocol/finish_positions.h"
#include "dproc/uni/pages/finishing/finish_texts.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "common/ownerdraw/owner_draw.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// UpdateStates disables these as its last step when the document is not permitted, which overrides
// whatever the check boxes had enabled just before.
constexpr int kFinishPagePermissionList[] = {
    IDC_PREVIEW,              IDC_SUMMARY,              IDC_VIEW_TOGGLE,
    IDC_FINISH_STAPLE,          IDC_FINISH_STAPLE_OP,       IDC_FINISH_PUNCH,
    IDC_FINISH_PUNCH_OP,        IDC_FINISH_CENTER_STAPLE,   IDC_FINISH_CENTER_ERASE,
    IDC_FINISH_FOLDING,         IDC_FINISH_FOLDING_OP,      IDC_FINISH_TRIM,
    IDC_FINISH_DIVIDE,          IDC_FINISH_DIVIDE_LABEL,    IDC_FINISH_DIVIDE_COUNT,
    IDC_FINISH_DIVIDE_UNIT,     IDC_FINISH_OUTPUT_TRAY_LABEL, IDC_FINISH_OUTPUT_TRAY,
    IDC_FINISH_OUTPUT_ORDER_LABEL, IDC_FINISH_OUTPUT_ORDER, IDC_FINISH_PILE_MODE,
    IDC_FINISH_TANDEM,          IDC_FINISH_PERFECT_BINDING, IDC_FINISH_TAB_IMAGE_SHIFT,
    IDC_FINISH_PAPER_ARRANGEMENT_LABEL, IDC_FINISH_PAPER_ARRANGEMENT, IDC_FINISH_DEFAULT};

// Pairs of control id and help number. A label and the field it describes carry the same number,
// so help opens on one topic from either of them.
const DWORD kFinishPageHelpIds[] = {IDC_FINISH_STAPLE,        12190, IDC_FINISH_STAPLE_OP,     12190,
                          IDC_FINISH_PUNCH,         12200, IDC_FINISH_PUNCH_OP,      12200,
                          IDC_FINISH_CENTER_STAPLE, 12210, IDC_FINISH_CENTER_ERASE,  12215,
                          IDC_FINISH_FOLDING,       12220, IDC_FINISH_FOLDING_OP,    12220,
                          IDC_FINISH_TRIM,          12240, IDC_FINISH_DIVIDE,        12250,
                          IDC_FINISH_DIVIDE_LABEL,  12260, IDC_FINISH_DIVIDE_COUNT,  12260,
                          IDC_FINISH_DIVIDE_SPIN,   12260, IDC_FINISH_DIVIDE_UNIT,   12270,
                          IDC_FINISH_OUTPUT_TRAY_LABEL, 12280, IDC_FINISH_OUTPUT_TRAY, 12280,
                          IDC_FINISH_OUTPUT_ORDER_LABEL, 12290, IDC_FINISH_OUTPUT_ORDER, 12290,
                          IDC_FINISH_PILE_MODE,     12300, IDC_FINISH_TANDEM,        12310,
                          IDC_FINISH_PAPER_ARRANGEMENT_LABEL, 12320, IDC_FINISH_PAPER_ARRANGEMENT, 12320,
                          IDC_FINISH_PERFECT_BINDING, 12330, IDC_FINISH_PERFECT_BINDING_SETTING, 12340,
                          IDC_FINISH_TAB_IMAGE_SHIFT, 12350, IDC_FINISH_TAB_IMAGE_SHIFT_SETTING, 12360,
                          IDC_FINISH_DEFAULT,       9510,  DOC_PAGE_SHARED_HELP_IDS};

// Controls hidden (and disabled) when the model lacks their feature.
struct FEATURECONTROLS {
  DevSwitch feature;
  // Rows with fewer than six ids are padded with zeros by the initialiser, and Init skips a zero.
  // The divided output row uses all six places, so a seventh control there needs a larger array.
  int ids[6];
};
constexpr FEATURECONTROLS kFeatureControls[] = {
    {DevSwitch::Staple, {IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_OP, IDC_FINISH_STAPLE_STOP}},
    {DevSwitch::HolePunch, {IDC_FINISH_PUNCH, IDC_FINISH_PUNCH_OP, IDC_FINISH_PUNCH_STOP}},
    {DevSwitch::CenterStaple, {IDC_FINISH_CENTER_STAPLE, IDC_FINISH_CENTER_STAPLE_STOP}},
    {DevSwitch::CenterErase, {IDC_FINISH_CENTER_ERASE, IDC_FINISH_CENTER_ERASE_STOP}},
    {DevSwitch::Folding, {IDC_FINISH_FOLDING, IDC_FINISH_FOLDING_OP, IDC_FINISH_FOLDING_STOP}},
    {DevSwitch::Trim, {IDC_FINISH_TRIM, IDC_FINISH_TRIM_STOP}},
    {DevSwitch::DivideOutput,
     {IDC_FINISH_DIVIDE_STOP, IDC_FINISH_DIVIDE, IDC_FINISH_DIVIDE_LABEL, IDC_FINISH_DIVIDE_COUNT,
      IDC_FINISH_DIVIDE_SPIN, IDC_FINISH_DIVIDE_UNIT}},
    {DevSwitch::OutputTray, {IDC_FINISH_OUTPUT_TRAY_LABEL, IDC_FINISH_OUTPUT_TRAY, IDC_FINISH_OUTPUT_TRAY_STOP}},
    {DevSwitch::OutputOrder, {IDC_FINISH_OUTPUT_ORDER_LABEL, IDC_FINISH_OUTPUT_ORDER, IDC_FINISH_OUTPUT_ORDER_STOP}},
    {DevSwitch::PileMode, {IDC_FINISH_PILE_MODE, IDC_FINISH_PILE_MODE_STOP}},
    {DevSwitch::Tandem, {IDC_FINISH_TANDEM, IDC_FINISH_TANDEM_STOP}},
    {DevSwitch::PerfectBinding,
     {IDC_FINISH_PERFECT_BINDING, IDC_FINISH_PERFECT_BINDING_SETTING, IDC_FINISH_PERFECT_BINDING_STOP}},
    {DevSwitch::TABImageShift, {IDC_FINISH_TAB_IMAGE_SHIFT, IDC_FINISH_TAB_IMAGE_SHIFT_SETTING}},
    {DevSwitch::PaperArrangement,
     {IDC_FINISH_PAPER_ARRANGEMENT_LABEL, IDC_FINISH_PAPER_ARRANGEMENT, IDC_FINISH_PAPER_ARRANGEMENT_STOP}},
};

// The check boxes: their field, the slot that holds the old value while the
// rules run, and whether a change leaves the preset bar's name (the detail
// settings of perfect binding and tab image shift belong to no preset).
struct FINISHCHECK {
  int id;
  uint8_t OEMDEV::*field;
  // Null where no old value is held for the rules; OnCheck tests for that before it touches the
  // slot.
  HELDVALUE<uint8_t> VIEWHOLD::*slot;
  bool keepsPreset;
};
constexpr FINISHCHECK kChecks[] = {
    {IDC_FINISH_STAPLE, &OEMDEV::bStaple, &VIEWHOLD::staple, false},
    {IDC_FINISH_PUNCH, &OEMDEV::bPunch, &VIEWHOLD::holePunch, false},
    {IDC_FINISH_CENTER_STAPLE, &OEMDEV::bCenterStapleFold, &VIEWHOLD::centerStaple, false},
    {IDC_FINISH_CENTER_ERASE, &OEMDEV::bCenterErase, nullptr, false},
    {IDC_FINISH_FOLDING, &OEMDEV::bFolding, &VIEWHOLD::folding, false},
    {IDC_FINISH_TRIM, &OEMDEV::bTrim, nullptr, false},
    {IDC_FINISH_DIVIDE, &OEMDEV::bPageLoop, nullptr, false},
    {IDC_FINISH_PILE_MODE, &OEMDEV::bPileMode, nullptr, false},
    {IDC_FINISH_TANDEM, &OEMDEV::bTandem, nullptr, false},
    {IDC_FINISH_PERFECT_BINDING, &OEMDEV::bPerfectBinding, nullptr, true},
    {IDC_FINISH_TAB_IMAGE_SHIFT, &OEMDEV::bTabImageShift, nullptr, true},
};

// The one-byte lists and their slots; the output tray (a 16-bit value) is
// handled beside them.
struct FINISHLIST {
  int id;
  uint8_t OEMDEV::*field;
  // Null for the output order and the paper arrangement, whose old value OnCombo then keeps only
  // in its own local variable.
  HELDVALUE<uint8_t> VIEWHOLD::*slot;
};
constexpr FINISHLIST kLists[] = {
    {IDC_FINISH_STAPLE_OP, &OEMDEV::nStapleMode, &VIEWHOLD::stapleOp},
    {IDC_FINISH_PUNCH_OP, &OEMDEV::nPunchNum, &VIEWHOLD::holePunchOp},
    {IDC_FINISH_OUTPUT_ORDER, &OEMDEV::nOutputMode, nullptr},
    {IDC_FINISH_FOLDING_OP, &OEMDEV::nFoldingMode, &VIEWHOLD::foldingOp},
    {IDC_FINISH_PAPER_ARRANGEMENT, &OEMDEV::bPaperArrangement, nullptr},
};

// The lists in the order the page checks them when it is left.
constexpr int kLeaveOrder[] = {IDC_FINISH_STAPLE_OP,    IDC_FINISH_PUNCH_OP,   IDC_FINISH_OUTPUT_TRAY,
                               IDC_FINISH_OUTPUT_ORDER, IDC_FINISH_FOLDING_OP, IDC_FINISH_PAPER_ARRANGEMENT};

// Stores the chosen row value of list `id` in its field.
void StoreListValue(OEMDEV& oem, int id, LPARAM value) {
  // The tray leaves before the loop because its value needs 16 bits. Through the one-byte cast
  // below, a value of 300 would be stored as 44.
  if (id == IDC_FINISH_OUTPUT_TRAY) {
    oem.nOutBin = static_cast<int16_t>(value);
    return;
  }
  // An id that is in no row falls through and leaves the record unchanged.
  for (const FINISHLIST& l : kLists) {
    if (l.id == id) oem.*l.field = static_cast<uint8_t>(value);
  }
}

// "MessageStr": the range of the division count.
constexpr int kDivideRangeRow = 50;

// Returns a reference to the global limits, so each caller sees the range as it stands at that
// moment and not a copy taken when the page opened.
const LIMITPAIR& DivideRange() { return g_FinishingLimits.divideFinish; }

// A typed count as the 16-bit field holds it.
int16_t CountField(long typed) { return static_cast<int16_t>(std::clamp<long>(typed, 0, INT16_MAX)); }

}  // namespace

// The page keeps a reference to env and not a copy, so env has to outlive the returned object.
std::unique_ptr<DocPage> MakeFinishPage(PAGEENV& env) { return std::make_unique<FinishPage>(env); }
const DWORD* FinishPageHelpIds() { return kFinishPageHelpIds; }

// Does the set-up that does not depend on the current settings: texts, the limits of the division
// count, and the controls of features the model lacks. It fills no list and selects nothing; that
// is left to Refresh.
void FinishPage::Init() {
  DlgView& v = env_.view;
  // The texts are replaced through a real window handle, so this step is passed over when the view
  // has none.
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispProperty12);
  const LIMITPAIR& range = DivideRange();
  // The digit limit only shortens what can be typed. With a range of 2 to 500 three digits would
  // still let 999 in, so Validate has to test the range itself.
  v.LimitText(IDC_FINISH_DIVIDE_COUNT, GetMaxDigitCount(range.min, range.max));
  env_.services.SetSpinRange(IDC_FINISH_DIVIDE_SPIN, range.min, range.max);
  for (const FEATURECONTROLS& f : kFeatureControls) {
    // A switch of zero means the model has no such feature. Its controls are hidden as well as
    // disabled, and UpdateStates relies on the hiding: it enables a dependent control only while
    // that control is visible.
    if (env_.desc.sw(f.feature) != 0) continue;
    for (int id : f.ids) {
      if (id == 0) continue;
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
}

// Clears the constrained mark on every staple and punch row, so that marks left from an earlier
// binding edge do not outlast it. Mask sets the marks again from the current settings after the
// rules have run.
void FinishPage::BeforeRules() {
  // Named so that it lives until the function returns; an unnamed temporary would be gone before
  // the first row is touched.
  ActiveConstraintMarks marks(GetSessionWork(env_.context));
  for (POSITIONROW* rows : {env_.desc.StapleRows, env_.desc.HolePunchRows}) {
    // A row with an empty keyword ends the table, and a null table pointer is passed over, so a
    // model without one of the tables needs no special case.
    for (POSITIONROW* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      SetRowConstrained(&row->head, 0);
    }
  }
}

// Called after each rules pass this page starts from a check box, a list or the count, because the
// pass may have changed the settings that decide which positions are ruled out.
void FinishPage::Mask() { MaskFinishingPositions(env_.desc, *env_.oem, GetSessionWork(env_.context)); }

// Rebuilds the lists from the model's rows. The selections have to be set again afterwards, which
// is why Refresh calls SetControls next.
void FinishPage::FillLists() {
  DlgView& v = env_.view;
  const DEVDESC& d = env_.desc;
  FillFromRows(v, IDC_FINISH_STAPLE_OP, d.StapleRows);
  FillFromRows(v, IDC_FINISH_PUNCH_OP, d.HolePunchRows);
  FillFromRows(v, IDC_FINISH_FOLDING_OP, d.FoldingRows);
  FillFromRows(v, IDC_FINISH_OUTPUT_TRAY, d.OutputTrayRows);
  FillFromRows(v, IDC_FINISH_OUTPUT_ORDER, d.OutputOrderRows);
  // The arrangement list is filled only when the model has the feature; otherwise its controls
  // were hidden by Init and Validate skips them.
  if (d.sw(DevSwitch::PaperArrangement) != 0) FillFromRows(v, IDC_FINISH_PAPER_ARRANGEMENT, d.PaperArrangementRows);
}

// If setting the text comes back as EN_CHANGE, OnDivideCount parses the number just written, finds
// it equal to the stored one and reports no change.
void FinishPage::ShowDivideCount() {
  env_.view.SetText(IDC_FINISH_DIVIDE_COUNT, std::to_wstring(env_.oem->nPageLoopNum));
}

// Copies from the record to the controls only. The lists must already hold their rows, since each
// selection is found by looking for the stored value among them.
void FinishPage::SetControls() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  for (const FINISHCHECK& c : kChecks) v.SetCheck(c.id, CheckState(oem.*c.field != 0));
  for (const FINISHLIST& l : kLists) SelectByValue(v, l.id, oem.*l.field);
  // Apart from the loop because the tray's 16-bit field does not fit the one-byte member pointer
  // of kLists.
  SelectByValue(v, IDC_FINISH_OUTPUT_TRAY, oem.nOutBin);
  ShowDivideCount();
}

// The order matters: positions are masked first, then a stored position may be moved, and only
// then are lists and selections built, so that the screen shows the moved position and not the old
// one.
void FinishPage::Refresh() {
  Mask();
  OEMDEV& oem = *env_.oem;
  // A position moved to the binding edge's equivalent changes the preset
  // only when the preset chose the paper and orientation behind the edge.
  if (NormalizeStaplePosition(env_.desc, &oem) != 0) ReportChange(env_, true, PresetReset::WhenPresetRestoresPaper);
  if (NormalizePunchPosition(env_.desc, &oem) != 0) ReportChange(env_, true, PresetReset::WhenPresetRestoresPaper);
  FillLists();
  SetControls();
  UpdateStates();
}

// Works out the enabled states from the record and the visibility alone and changes no setting, so
// it can be called again after any change.
void FinishPage::UpdateStates() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  // Requires visibility as well as the setting, so a box set in the record cannot enable a control
  // that Init hid for a missing feature.
  auto enable = [&v](int id, bool on) { v.Enable(id, on && v.IsVisible(id)); };
  enable(IDC_FINISH_STAPLE_OP, oem.bStaple != 0);
  enable(IDC_FINISH_PUNCH_OP, oem.bPunch != 0);
  enable(IDC_FINISH_FOLDING_OP, oem.bFolding != 0);
  for (int id : {IDC_FINISH_DIVIDE_LABEL, IDC_FINISH_DIVIDE_COUNT, IDC_FINISH_DIVIDE_UNIT}) enable(id, oem.bPageLoop != 0);
  enable(IDC_FINISH_PERFECT_BINDING_SETTING, oem.bPerfectBinding != 0);
  enable(IDC_FINISH_TAB_IMAGE_SHIFT_SETTING, oem.bTabImageShift != 0);
  // The device's web page only with a device host that makes an address.
  EnableWebPageButton(v.Window(), env_.context);
  // Must stay after the calls above: run earlier, the controls it disables would be enabled again
  // by their check boxes.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kFinishPagePermissionList) v.Enable(id, false);
  }
}

// Stores the new state, runs the rules and undoes the change if they refuse it. For example,
// ticking staple with 0 stored puts {1, 0} in the slot and 1 in the field; on a refusal the field
// and the box return to 0, the final comparison finds no difference, and nothing is reported.
INT_PTR FinishPage::OnCheck(int id) {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  for (const FINISHCHECK& c : kChecks) {
    if (c.id != id) continue;
    const auto value = static_cast<uint8_t>(v.GetCheck(id) == BST_CHECKED ? 1 : 0);
    // Suppose the range is 2 to 500, the default 10 and the stored count 900. Clearing the box
    // then stores and shows 10, runs a general rules pass and reports the change before the box
    // itself is handled. Without default settings the count is left as it is.
    if (id == IDC_FINISH_DIVIDE && value == 0) {
      // A count out of range is not kept behind a cleared box: the default
      // count comes back and the sheet knows, whatever the rules then say
      // about the box.
      const LIMITPAIR& range = DivideRange();
      const OEMDEV* d = GetDefaultOEMDev(env_.context);
      if (d != nullptr && (oem.nPageLoopNum < range.min || oem.nPageLoopNum > range.max)) {
        oem.nPageLoopNum = d->nPageLoopNum;
        ShowDivideCount();
        env_.services.RunConstraints(0);
        Mask();
        env_.services.ShowHints();
        ReportChange(env_, true);
      }
    }
    // Read only now, because the general rules pass in the block above may already have changed
    // this field.
    const uint8_t old = oem.*c.field;
    // The first member marks the slot as in use and the second carries the old value. It is filled
    // before the rules run, since the field itself holds the new value by then.
    if (work != nullptr && c.slot != nullptr) work->viewHold.*c.slot = {1, old};
    oem.*c.field = value;
    const int answer = env_.services.RunConstraints(id);
    Mask();
    if (PassUndoesChange(answer)) {
      oem.*c.field = old;
      v.SetCheck(id, CheckState(old != 0));
    }
    env_.services.ShowHints();
    // Emptied once the hints are shown, so that a later rules pass does not take this old value
    // for a change in progress.
    if (work != nullptr && c.slot != nullptr) work->viewHold.*c.slot = {0, 0};
    // Compares the field with the old value and not with the box, so a change taken back by the
    // undo or by the rules themselves is not reported.
    if (oem.*c.field != old) {
      if (c.keepsPreset) {
        v.SheetChanged();
      } else {
        ReportChange(env_, true);
      }
    }
  }
  UpdateStates();
  v.Invalidate();
  return 1;
}

// Follows the same steps as OnCheck for a list: hold the old value, store, run the rules, undo on
// refusal, then report. With no row selected the field stays as it was, but the rules and the
// hints still run.
INT_PTR FinishPage::OnCombo(int id) {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  LPARAM value = 0;
  const bool chosen = SelectedValue(v, id, &value);
  // The tray repeats the steps for its 16-bit field. It has no row in kLists, so the loop below
  // does nothing for it.
  if (id == IDC_FINISH_OUTPUT_TRAY) {
    const int16_t old = oem.nOutBin;
    if (work != nullptr) work->viewHold.outputTray = {1, old};
    if (chosen) oem.nOutBin = static_cast<int16_t>(value);
    const int answer = env_.services.RunConstraints(id);
    Mask();
    if (PassUndoesChange(answer)) {
      oem.nOutBin = old;
      SelectByValue(v, id, oem.nOutBin);
    }
    env_.services.ShowHints();
    if (work != nullptr) work->viewHold.outputTray = {0, 0};
    ReportChange(env_, oem.nOutBin != old);
  }
  for (const FINISHLIST& l : kLists) {
    if (l.id != id) continue;
    const uint8_t old = oem.*l.field;
    if (work != nullptr && l.slot != nullptr) work->viewHold.*l.slot = {1, old};
    if (chosen) oem.*l.field = static_cast<uint8_t>(value);
    const int answer = env_.services.RunConstraints(id);
    Mask();
    if (PassUndoesChange(answer)) {
      oem.*l.field = old;
      // The selection is put back along with the field; otherwise the list would go on showing the
      // refused row, and Validate would store it when the page is left.
      SelectByValue(v, id, old);
    }
    env_.services.ShowHints();
    if (work != nullptr && l.slot != nullptr) work->viewHold.*l.slot = {0, 0};
    ReportChange(env_, oem.*l.field != old);
  }
  UpdateStates();
  v.Invalidate();
  return 1;
}

// Keeps the record in step with the typing without running the rules, which wait until the field
// loses the focus.
INT_PTR FinishPage::OnDivideCount() {
  OEMDEV& oem = *env_.oem;
  const long typed = ParseUnsigned(env_.view.GetText(IDC_FINISH_DIVIDE_COUNT));
  // A negative result means the text gave no number, so the last stored count stays while the user
  // is still typing.
  if (typed < 0) return 1;
  // Stored as typed (the range is checked when the page is left), but never
  // past what the field holds.
  const int16_t value = CountField(typed);
  const bool changed = value != oem.nPageLoopNum;
  oem.nPageLoopNum = value;
  ReportChange(env_, changed);
  UpdateStates();
  return 1;
}

// Runs the rules for the finished count. When the pass is declined, the focus goes back to the
// field and the hints are left out. The flag is only ever set to true here, so the caller has to
// start it at false.
INT_PTR FinishPage::OnDivideCountLeft(bool* keepFocus) {
  const int answer = env_.services.RunConstraints(IDC_FINISH_DIVIDE_COUNT);
  Mask();
  if (answer == kPassDeclined) {
    env_.view.Focus(IDC_FINISH_DIVIDE_COUNT);
    *keepFocus = true;
  } else {
    env_.services.ShowHints();
  }
  return 1;
}

// After OK the whole page is refreshed, because the dialog works on the same record and its rules
// may have changed settings shown here. After any other answer the page is only repainted.
INT_PTR FinishPage::OnSubDialog(int dialog) {
  // The detail settings of these dialogs belong to no preset.
  if (env_.services.RunSubDialog(dialog) == IDOK) {
    env_.view.SheetChanged();
    Refresh();
  }
  env_.view.Invalidate();
  return 1;
}

// Copies this page's fields from the default settings, fits the positions to the current binding
// edge and shows the result. Without default settings it returns 0 and changes nothing.
INT_PTR FinishPage::OnDefault() {
  env_.view.Focus(IDC_FINISH_DEFAULT);
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return 0;
  // Each pair is an offset and a size in bytes, and the size must match the field: the count and
  // the tray take 2, the others 1. A new setting on this page needs its own pair here, or the
  // button leaves it alone.
  const bool changed = CopyDefaultFields(
      oem, *d,
      {{offsetof(OEMDEV, bStaple), 1}, {offsetof(OEMDEV, nStapleMode), 1}, {offsetof(OEMDEV, bPunch), 1},
       {offsetof(OEMDEV, nPunchNum), 1}, {offsetof(OEMDEV, bCenterStapleFold), 1}, {offsetof(OEMDEV, bCenterErase), 1},
       {offsetof(OEMDEV, bFolding), 1}, {offsetof(OEMDEV, nFoldingMode), 1}, {offsetof(OEMDEV, bTrim), 1},
       {offsetof(OEMDEV, bPageLoop), 1}, {offsetof(OEMDEV, nPageLoopNum), 2}, {offsetof(OEMDEV, nOutBin), 2},
       {offsetof(OEMDEV, nOutputMode), 1}, {offsetof(OEMDEV, bPileMode), 1}, {offsetof(OEMDEV, bTandem), 1},
       {offsetof(OEMDEV, bPerfectBinding), 1}, {offsetof(OEMDEV, bTabImageShift), 1},
       {offsetof(OEMDEV, bPaperArrangement), 1}});
  // The default positions may not suit the binding edge now in force, so they are normalised
  // before SetControls selects them.
  NormalizeStaplePosition(env_.desc, &oem);
  NormalizePunchPosition(env_.desc, &oem);
  SetControls();
  ReportDefaults(env_, changed);
  if (changed) Mask();
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

// Sends each notification to its handler and returns 0 for codes the page does not use. A
// selection made by the program sends no CBN_SELENDOK, so restoring a list after a refusal does
// not come back here.
INT_PTR FinishPage::Command(WORD code, WORD id, bool* keepFocus) {
  switch (id) {
    case IDC_FINISH_STAPLE_OP:
    case IDC_FINISH_PUNCH_OP:
    case IDC_FINISH_FOLDING_OP:
    case IDC_FINISH_OUTPUT_TRAY:
    case IDC_FINISH_OUTPUT_ORDER:
    case IDC_FINISH_PAPER_ARRANGEMENT:
      return code == CBN_SELENDOK ? OnCombo(id) : 0;
    case IDC_FINISH_DIVIDE_COUNT:
      if (code == EN_CHANGE) return OnDivideCount();
      if (code == EN_KILLFOCUS) return OnDivideCountLeft(keepFocus);
      return 0;
    case IDC_FINISH_PERFECT_BINDING_SETTING:
      return code == BN_CLICKED ? OnSubDialog(kPerfectBindingDialog) : 0;
    case IDC_FINISH_TAB_IMAGE_SHIFT_SETTING:
      return code == BN_CLICKED ? OnSubDialog(kTabImageShiftDialog) : 0;
    case IDC_FINISH_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      // Check boxes are found through their table, so a new one needs no case of its own.
      for (const FINISHCHECK& c : kChecks) {
        if (c.id == id) return code == BN_CLICKED ? OnCheck(id) : 0;
      }
      return 0;
  }
}

// Returns 0 when the page may be left, or the id of the control that keeps it open. Values are
// stored as they are read, so the lists before a failing control are already in the record.
int FinishPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // A shown list whose stored value matches no row takes its first row
  // rather than keeping the page without a word; a list the model does not
  // show, or one without rows, holds nothing to check.
  auto unset = [&v](int id) {
    if (!v.IsVisible(id) || v.ItemCount(id) == 0) return false;
    // The first row is only selected here and the page stays open, so the user sees it. Its value
    // reaches the record on the next call, when SelectedValue finds it.
    v.SetSel(id, 0);
    return true;
  };
  LPARAM value = 0;
  for (int id : kLeaveOrder) {
    if (SelectedValue(v, id, &value)) {
      StoreListValue(oem, id, value);
    } else if (unset(id)) {
      return id;
    }
  }
  if (v.IsVisible(IDC_FINISH_DIVIDE_COUNT)) {
    const LIMITPAIR& range = DivideRange();
    const long typed = ParseUnsigned(v.GetText(IDC_FINISH_DIVIDE_COUNT));
    // On a failure the stored count is not touched here, and the warning names both limits.
    if (typed < range.min || typed > range.max) {
      const BOXTEXTS box = RangeWarning(kDivideRangeRow, L"Enter a number of pages per set from %d to %d.", {range.min, range.max});
      v.ShowMessage(box.text, box.caption, MB_ICONWARNING);
      return IDC_FINISH_DIVIDE_COUNT;
    }
    oem.nPageLoopNum = CountField(typed);
  }
  for (const FINISHCHECK& c : kChecks) {
    // A hidden box says nothing about the setting, so its field keeps the stored value.
    if (v.IsVisible(c.id)) oem.*c.field = static_cast<uint8_t>(v.GetCheck(c.id) == BST_CHECKED ? 1 : 0);
  }
  return 0;
}
