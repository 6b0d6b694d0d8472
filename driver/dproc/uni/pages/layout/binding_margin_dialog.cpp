/*
 * Runs the binding margin dialog: a front and a back margin, each typed or spun in an edit and
 * stored in a millimetre and an inch field. The record's unit byte decides how text is parsed,
 * shown and checked, and the kSides table lets the same routines serve both sides. Command and
 * Spin update the record while the dialog is open; Ok reads the controls again and refuses an
 * empty or out-of-range margin. While bBindingSame is set, the back margin follows the front.
 */
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "common/oemdev/record_facts.h"
#include "dproc/uni/pages/layout/binding_margin_dialog.h"

#include <algorithm>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

constexpr int kBindingMarginId = 117;

// "MessageStr": the margin range in millimetres and in inches.
constexpr int kMmRangeRow = 40;
constexpr int kInchRangeRow = 41;

// The controls that UpdateStates hands to the permission step; one left out of this list is not
// covered by it.
constexpr int kPermissionList[] = {
    IDC_BINDSHIFT_MODE_GROUP, IDC_BINDSHIFT_PARALLEL,   IDC_BINDSHIFT_STRETCH,    IDC_BINDSHIFT_FRONT_LABEL,
    IDC_BINDSHIFT_FRONT,      IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_RANGE, IDC_BINDSHIFT_BACK_LABEL,
    IDC_BINDSHIFT_BACK,       IDC_BINDSHIFT_BACK_SPIN,  IDC_BINDSHIFT_BACK_RANGE, IDC_BINDSHIFT_SAME,
    IDC_BINDSHIFT_UNIT_GROUP, IDC_BINDSHIFT_MM,         IDC_BINDSHIFT_INCH,       1032};

// One side: its edit, spin and range text, its fields and range.
struct SIDE {
  int edit;
  int spin;
  int rangeText;
  // Whole millimetres, not tenths.
  int16_t OEMDEV::*mm;
  // Hundredths of an inch: 1.25 inches are stored as 125.
  int16_t OEMDEV::*inch;
  LIMITPAIR SHIFTLIMITS::*range;
};
// The order is fixed: the methods take index 0 for the front and 1 for the back.
constexpr SIDE kSides[2] = {
    {IDC_BINDSHIFT_FRONT, IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_RANGE, &OEMDEV::nBindingUp,
     &OEMDEV::nBindingUp_Inch, &SHIFTLIMITS::bindShiftFront},
    {IDC_BINDSHIFT_BACK, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_RANGE, &OEMDEV::nBindingDown,
     &OEMDEV::nBindingDown_Inch, &SHIFTLIMITS::bindShiftBack},
};

// The limits are kept in millimetres and the inch range is derived on each call, so there is no
// second set to keep in step.
LIMITPAIR RangeOf(const SIDE& side, bool inch) {
  const LIMITPAIR& mm = g_ShiftLimits.*side.range;
  return inch ? BindInchRange(mm) : mm;
}

}  // namespace

bool BindingMarginDialog::Inch() const { return env_.oem->byBindingUnit != 0; }

void BindingMarginDialog::ShowRanges() {
  for (const SIDE& side : kSides) {
    const LIMITPAIR range = RangeOf(side, Inch());
    env_.services.SetSpinRange(side.spin, range.min, range.max);
    // Inches need room for two decimals, millimetres for none.
    env_.view.LimitText(side.edit, RangeChars(range, Inch() ? 2 : 0));
    env_.view.SetText(side.rangeText, BindRangeText(range, Inch()));
  }
}

void BindingMarginDialog::ShowValue(bool back) {
  const SIDE& side = kSides[back ? 1 : 0];
  const OEMDEV& oem = *env_.oem;
  env_.view.SetText(side.edit, Inch() ? Fixed(oem.*side.inch, 2) : std::to_wstring(oem.*side.mm));
}

// Reads one edit into both unit fields. Empty text fails even with `correct`, and a failure leaves
// the record unchanged. A value out of range is clamped with `correct` and refused without it. The
// edit is not rewritten, so a caller that corrects has to show the value afterwards.
bool BindingMarginDialog::TakeOver(bool back, bool correct) {
  const SIDE& side = kSides[back ? 1 : 0];
  const std::wstring text = env_.view.GetText(side.edit);
  if (text.empty()) return false;
  const LIMITPAIR range = RangeOf(side, Inch());
  int value = Inch() ? ParseFixed2(text.c_str()) : static_cast<int>(ParseSigned(text));
  if (value < range.min || value > range.max) {
    if (!correct) return false;
    value = std::clamp(value, range.min, range.max);
  }
  OEMDEV& oem = *env_.oem;
  // The shown unit is stored exactly as read; only the other one goes through a rounding
  // conversion.
  oem.*side.mm = static_cast<int16_t>(Inch() ? BindInchToMm(value) : value);
  oem.*side.inch = static_cast<int16_t>(Inch() ? value : BindMmToInch(value));
  return true;
}

void BindingMarginDialog::SetRadios() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_BINDSHIFT_MM, CheckState(!Inch()));
  v.SetCheck(IDC_BINDSHIFT_INCH, CheckState(Inch()));
  v.SetCheck(IDC_BINDSHIFT_PARALLEL, CheckState(oem.nBindingMode == 0));
  v.SetCheck(IDC_BINDSHIFT_STRETCH, CheckState(oem.nBindingMode == 1));
  v.SetCheck(IDC_BINDSHIFT_SAME, CheckState(oem.bBindingSame != 0));
}

void BindingMarginDialog::UpdateStates() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  const bool twoSided = !IsOneSided(oem);
  // A hidden control stays disabled as well, whatever the settings say.
  v.Enable(IDC_BINDSHIFT_SAME, twoSided && v.IsVisible(IDC_BINDSHIFT_SAME));
  for (int id : {IDC_BINDSHIFT_BACK_LABEL, IDC_BINDSHIFT_BACK, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_RANGE}) {
    v.Enable(id, twoSided && oem.bBindingSame == 0 && v.IsVisible(id));
  }
  // Comes last, because the enabling above could otherwise undo what it withholds.
  WithholdWithoutPermission(env_, kPermissionList);
}

void BindingMarginDialog::Init() {
  if (env_.view.Window() != nullptr) ReplaceDlgDispString(env_.view.Window(), g_DispSetBindShift);
  OEMDEV& oem = *env_.oem;
  // One-sided printing has no back side of its own.
  if (IsOneSided(oem)) {
    oem.bBindingSame = 1;
    // Done before the values are shown, so that the back edit starts with the front margin.
    oem.nBindingDown = oem.nBindingUp;
    oem.nBindingDown_Inch = oem.nBindingUp_Inch;
  }
  ShowRanges();
  ShowValue(false);
  ShowValue(true);
  SetRadios();
  UpdateStates();
}

void BindingMarginDialog::OnEdit(bool back) {
  DlgView& v = env_.view;
  const SIDE& side = kSides[back ? 1 : 0];
  const std::wstring text = v.GetText(side.edit);
  // Inches are read with decimals and millimetres as whole numbers, so the filter depends on the
  // unit.
  const std::wstring kept = KeepNumeric(text, false, Inch());
  if (kept != text) {
    v.SetText(side.edit, kept);
    v.SetEditSel(side.edit, static_cast<int>(kept.size()), static_cast<int>(kept.size()));
  }
  // Nothing is corrected while typing; an unfinished number leaves the last accepted margin in the
  // record.
  TakeOver(back, false);
  // The front's text is mirrored as typed. Comparing first avoids a needless write, and with it
  // another change notice from the back edit.
  if (!back && env_.oem->bBindingSame != 0 && v.GetText(IDC_BINDSHIFT_BACK) != kept) {
    v.SetText(IDC_BINDSHIFT_BACK, kept);
    TakeOver(true, false);
  }
}

void BindingMarginDialog::Spin(int spinId, int delta) {
  for (int s = 0; s < 2; ++s) {
    const SIDE& side = kSides[s];
    if (side.spin != spinId) continue;
    const std::wstring text = env_.view.GetText(side.edit);
    // Starts from the text on screen, so a step applies to what the user sees. One step is a
    // millimetre or a hundredth of an inch: 0.50 with a delta of 1 gives 51, shown as 0.51.
    const int now = Inch() ? ParseFixed2(text.c_str()) : static_cast<int>(ParseSigned(text));
    const LIMITPAIR range = RangeOf(side, Inch());
    const int value = std::clamp(now + delta, range.min, range.max);
    env_.view.SetText(side.edit, Inch() ? Fixed(value, 2) : std::to_wstring(value));
    // Handles the new text like typing, which stores it and carries a front margin over to the
    // back.
    OnEdit(s == 1);
  }
}

void BindingMarginDialog::OnSame() {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bBindingSame;
  oem.bBindingSame = static_cast<uint8_t>(env_.view.GetCheck(IDC_BINDSHIFT_SAME) == BST_CHECKED ? 1 : 0);
  // The undo restores both the field and the check box, since nothing later in this method sets
  // the box again.
  RunChangeRules(env_, IDC_BINDSHIFT_SAME, [&] {
    oem.bBindingSame = old;
    env_.view.SetCheck(IDC_BINDSHIFT_SAME, CheckState(old != 0));
  });
  // Tests the field after the rules have run, as the undo may have put the old value back.
  if (oem.bBindingSame != 0) {
    oem.nBindingDown = oem.nBindingUp;
    oem.nBindingDown_Inch = oem.nBindingUp_Inch;
  }
  ShowValue(true);
  UpdateStates();
}

void BindingMarginDialog::OnUnit(int id) {
  // Both edits are read while the old unit still holds; after the switch, 25 typed as millimetres
  // would be read as 25 inches.
  TakeOver(false, true);
  TakeOver(true, true);
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.byBindingUnit;
  oem.byBindingUnit = static_cast<uint8_t>(id == IDC_BINDSHIFT_MM ? 0 : 1);
  RunChangeRules(env_, id, [&] { oem.byBindingUnit = old; });
  // Set from the record, so a unit change that was undone also moves the radios back.
  SetRadios();
  ShowRanges();
  for (bool back : {false, true}) {
    ShowValue(back);
    // The unit not shown follows from the text now shown.
    TakeOver(back, true);
    // Shown once more because the correction may have clamped the converted margin to the new
    // unit's range.
    ShowValue(back);
  }
  UpdateStates();
}

void BindingMarginDialog::OnMode(int id) {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.nBindingMode;
  oem.nBindingMode = static_cast<uint8_t>(id == IDC_BINDSHIFT_PARALLEL ? 0 : 1);
  RunChangeRules(env_, id, [&] { oem.nBindingMode = old; });
  // The radios follow the record, which holds the old mode again if the rules undid the click.
  SetRadios();
  UpdateStates();
  env_.view.Invalidate();
}

void BindingMarginDialog::OnDefault() {
  env_.view.Focus(1032);
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  // Without default settings the record stays as it is; only the focus has moved.
  if (d == nullptr) return;
  OEMDEV& oem = *env_.oem;
  oem.nBindingMode = d->nBindingMode;
  oem.bBindingSame = d->bBindingSame;
  oem.nBindingUp = d->nBindingUp;
  // With the same flag set, the default's own back margin is ignored.
  oem.nBindingDown = oem.bBindingSame != 0 ? d->nBindingUp : d->nBindingDown;
  // The inch fields are worked out from the millimetres and not copied from the defaults, so both
  // units describe the same margin.
  oem.nBindingUp_Inch = static_cast<int16_t>(BindMmToInch(oem.nBindingUp));
  oem.nBindingDown_Inch = static_cast<int16_t>(BindMmToInch(oem.nBindingDown));
  oem.byBindingUnit = d->byBindingUnit;
  SetRadios();
  ShowRanges();
  ShowValue(false);
  ShowValue(true);
  // Runs once after all fields are set, not per field, so the rules never see a half-restored
  // record.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  UpdateStates();
}

INT_PTR BindingMarginDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_BINDSHIFT_FRONT:
    case IDC_BINDSHIFT_BACK:
      // An edit reports only its change notice as handled, while the buttons below report every
      // notice as handled.
      if (code == EN_CHANGE) OnEdit(id == IDC_BINDSHIFT_BACK);
      return code == EN_CHANGE ? 1 : 0;
    case IDC_BINDSHIFT_SAME:
      if (code == BN_CLICKED) OnSame();
      return 1;
    case IDC_BINDSHIFT_MM:
    case IDC_BINDSHIFT_INCH:
      if (code == BN_CLICKED) OnUnit(id);
      return 1;
    case IDC_BINDSHIFT_PARALLEL:
    case IDC_BINDSHIFT_STRETCH:
      if (code == BN_CLICKED) OnMode(id);
      return 1;
    case 1032:
      if (code == BN_CLICKED) OnDefault();
      return 1;
    default:
      return 0;
  }
}

bool BindingMarginDialog::Ok() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // The unit and the same flag are read first, because the parsing, the range and the treatment of
  // the back margin in the loop depend on them.
  oem.byBindingUnit = static_cast<uint8_t>(v.GetCheck(IDC_BINDSHIFT_MM) == BST_CHECKED ? 0 : 1);
  oem.bBindingSame = static_cast<uint8_t>(v.GetCheck(IDC_BINDSHIFT_SAME) == BST_CHECKED ? 1 : 0);
  for (bool back : {false, true}) {
    // The back edit is not checked in this case; its fields are overwritten with the front margin.
    if (back && oem.bBindingSame != 0) {
      oem.nBindingDown = oem.nBindingUp;
      oem.nBindingDown_Inch = oem.nBindingUp_Inch;
      break;
    }
    // Nothing is clamped here: a bad margin gets the warning and the focus. If the back is
    // refused, the front has already been stored.
    if (TakeOver(back, false)) continue;
    const LIMITPAIR range = RangeOf(kSides[back ? 1 : 0], Inch());
    const BOXTEXTS box =
        Inch() ? RangeWarning(kInchRangeRow, L"Enter a binding margin from %d.%02d to %d.%02d inches.",
                              {range.min / 100, range.min % 100, range.max / 100, range.max % 100})
               : RangeWarning(kMmRangeRow, L"Enter a binding margin from %d to %d mm.", {range.min, range.max});
    v.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    v.Focus(kSides[back ? 1 : 0].edit);
    return false;
  }
  // Reached only when both margins have been accepted.
  oem.nBindingMode = static_cast<uint8_t>(v.GetCheck(IDC_BINDSHIFT_PARALLEL) == BST_CHECKED ? 0 : 1);
  return true;
}
