/*
 * Keeps four image shifts in two units, tenths of a millimetre and hundredths of an inch, while
 * the dialog shows one of them. The table kShifts ties each edit to its spin, its two record
 * fields and its limit, and the methods loop over it. Typing and the spin arrows pass through
 * OnEdit to TakeOver, which parses the text and writes both fields; ShowRanges and ShowValues
 * carry the record back to the controls. The unit byte in the record decides how a text is read,
 * so texts have to be taken over before that byte changes.
 */
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "common/oemdev/record_facts.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"

#include <algorithm>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

// "MessageStr": the shift range in millimetres and in inches.
constexpr int kShiftMmRangeRow = 42;
constexpr int kShiftInchRangeRow = 43;

constexpr int kShiftPermissions[] = {
    IDC_IMGSHIFT_FRONT_GROUP, IDC_IMGSHIFT_FRONT_H_LABEL, IDC_IMGSHIFT_FRONT_H,      IDC_IMGSHIFT_FRONT_H_SPIN,
    IDC_IMGSHIFT_FRONT_H_UNIT, IDC_IMGSHIFT_FRONT_V_LABEL, IDC_IMGSHIFT_FRONT_V,     IDC_IMGSHIFT_FRONT_V_SPIN,
    IDC_IMGSHIFT_FRONT_V_UNIT, IDC_IMGSHIFT_BACK_GROUP,   IDC_IMGSHIFT_BACK_H_LABEL, IDC_IMGSHIFT_BACK_H,
    IDC_IMGSHIFT_BACK_H_SPIN, IDC_IMGSHIFT_BACK_H_UNIT,   IDC_IMGSHIFT_BACK_V_LABEL, IDC_IMGSHIFT_BACK_V,
    IDC_IMGSHIFT_BACK_V_SPIN, IDC_IMGSHIFT_BACK_V_UNIT,   IDC_IMGSHIFT_UNIT_GROUP,   IDC_IMGSHIFT_MM,
    IDC_IMGSHIFT_INCH,        1032};

constexpr int kBackGroup[] = {IDC_IMGSHIFT_BACK_GROUP,  IDC_IMGSHIFT_BACK_H_LABEL, IDC_IMGSHIFT_BACK_H,
                              IDC_IMGSHIFT_BACK_H_SPIN, IDC_IMGSHIFT_BACK_H_UNIT,  IDC_IMGSHIFT_BACK_V_LABEL,
                              IDC_IMGSHIFT_BACK_V,      IDC_IMGSHIFT_BACK_V_SPIN,  IDC_IMGSHIFT_BACK_V_UNIT};

// One shift: its edit, spin and unit text, its two fields, its range.
struct SHIFT {
  int edit;
  int spin;
  int unit;
  int16_t OEMDEV::*tenths;
  int16_t OEMDEV::*inch;
  int range;  // index into the image shift limits
  bool back;
};
// The position in this table is the index given to TakeOver and OnEdit. ShowRanges relies on
// entries 0 and 2 being the horizontal shifts of the front and back, and Ok reports the first
// entry that fails, so the order matters.
constexpr SHIFT kShifts[4] = {
    {IDC_IMGSHIFT_FRONT_H, IDC_IMGSHIFT_FRONT_H_SPIN, IDC_IMGSHIFT_FRONT_H_UNIT, &OEMDEV::nFrontImgShiftX,
     &OEMDEV::nFrontImgShiftX_Inch, 0, false},
    {IDC_IMGSHIFT_FRONT_V, IDC_IMGSHIFT_FRONT_V_SPIN, IDC_IMGSHIFT_FRONT_V_UNIT, &OEMDEV::nFrontImgShiftY,
     &OEMDEV::nFrontImgShiftY_Inch, 1, false},
    {IDC_IMGSHIFT_BACK_H, IDC_IMGSHIFT_BACK_H_SPIN, IDC_IMGSHIFT_BACK_H_UNIT, &OEMDEV::nBackImgShiftX,
     &OEMDEV::nBackImgShiftX_Inch, 2, true},
    {IDC_IMGSHIFT_BACK_V, IDC_IMGSHIFT_BACK_V_SPIN, IDC_IMGSHIFT_BACK_V_UNIT, &OEMDEV::nBackImgShiftY,
     &OEMDEV::nBackImgShiftY_Inch, 3, true},
};

// The limits are held in tenths of a millimetre only; the inch range is derived from them at each
// call.
LIMITPAIR RangeOf(const SHIFT& shift, bool inch) {
  const LIMITPAIR& tenths = g_ShiftLimits.imageShift[shift.range];
  return inch ? ShiftInchRange(tenths) : tenths;
}

// The typed number in the unit: tenths of a millimetre (a second decimal
// dropped) or hundredths of an inch.
int ParseShift(const std::wstring& text, bool inch) {
  // "1.27" parses to 127 hundredths: 127 in inches, but 127 / 10 = 12 tenths in millimetres. The
  // division truncates toward zero, so "-1.27" gives -12.
  const int hundredths = ParseFixed2(text.c_str());
  return inch ? hundredths : hundredths / 10;
}

}  // namespace

// Any unit byte other than 0 counts as inches.
bool ImageShiftDialog::Inch() const { return env_.oem->byImageShiftUnit != 0; }

void ImageShiftDialog::ShowRanges() {
  DlgView& v = env_.view;
  for (const SHIFT& s : kShifts) {
    const LIMITPAIR range = RangeOf(s, Inch());
    // The second argument is the number of decimals, 2 for inches and 1 for millimetres, and has
    // to match the one ShowValues gives to Fixed.
    v.LimitText(s.edit, RangeChars(range, Inch() ? 2 : 1));
    env_.services.SetSpinRange(s.spin, range.min, range.max);
    v.SetText(s.unit, Inch() ? L"inch" : L"mm");
  }
  // The title is rebuilt from the one on display. As this method runs again at each unit change,
  // ShiftGroupText also gets titles it has already worked on.
  v.SetText(IDC_IMGSHIFT_FRONT_GROUP, ShiftGroupText(v.GetText(IDC_IMGSHIFT_FRONT_GROUP), RangeOf(kShifts[0], Inch()), Inch()));
  v.SetText(IDC_IMGSHIFT_BACK_GROUP, ShiftGroupText(v.GetText(IDC_IMGSHIFT_BACK_GROUP), RangeOf(kShifts[2], Inch()), Inch()));
  v.SetCheck(IDC_IMGSHIFT_MM, CheckState(!Inch()));
  v.SetCheck(IDC_IMGSHIFT_INCH, CheckState(Inch()));
}

void ImageShiftDialog::ShowValues() {
  const OEMDEV& oem = *env_.oem;
  for (const SHIFT& s : kShifts) {
    if (s.back && IsOneSided(oem)) continue;
    env_.view.SetText(s.edit, Inch() ? Fixed(oem.*s.inch, 2) : Fixed(oem.*s.tenths, 1));
  }
}

bool ImageShiftDialog::TakeOver(int index, bool correct) {
  const SHIFT& s = kShifts[index];
  OEMDEV& oem = *env_.oem;
  // One-sided printing neither reads nor stores the back side.
  if (s.back && IsOneSided(oem)) return true;
  const std::wstring text = env_.view.GetText(s.edit);
  // An empty text fails even with `correct` set and leaves both fields alone, so the next
  // ShowValues brings the stored number back.
  if (text.empty()) return false;
  const LIMITPAIR range = RangeOf(s, Inch());
  int value = ParseShift(text, Inch());
  // With a range of -100 to 100 tenths, "12.0" parses to 120: it is refused without `correct` and
  // held to 100 with it.
  if (value < range.min || value > range.max) {
    if (!correct) return false;
    value = std::clamp(value, range.min, range.max);
  }
  // The shown unit is stored exactly as parsed and only the other one is converted, so rounding
  // cannot alter the number the user sees.
  oem.*s.tenths = static_cast<int16_t>(Inch() ? ShiftInchToTenths(value) : value);
  oem.*s.inch = static_cast<int16_t>(Inch() ? value : ShiftTenthsToInch(value));
  return true;
}

void ImageShiftDialog::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispSetImgShiftPrn);
  if (IsOneSided(*env_.oem)) {
    for (int id : kBackGroup) v.Enable(id, false);
  }
  ShowRanges();
  ShowValues();
  WithholdWithoutPermission(env_, kShiftPermissions);
}

void ImageShiftDialog::OnEdit(int index) {
  DlgView& v = env_.view;
  const SHIFT& s = kShifts[index];
  const std::wstring text = v.GetText(s.edit);
  const std::wstring kept = KeepNumeric(text, true, true);
  // The text is written back only when characters were dropped, since doing so moves the caret to
  // the end.
  if (kept != text) {
    v.SetText(s.edit, kept);
    v.SetEditSel(s.edit, static_cast<int>(kept.size()), static_cast<int>(kept.size()));
  }
  // A half-typed or out-of-range number is not corrected while typing; the record keeps the last
  // valid value and Ok reports the problem.
  TakeOver(index, false);
}

void ImageShiftDialog::Spin(int spinId, int delta) {
  for (int i = 0; i < 4; ++i) {
    const SHIFT& s = kShifts[i];
    if (s.spin != spinId) continue;
    const LIMITPAIR range = RangeOf(s, Inch());
    // "2.5" mm is 25 tenths, so a delta of 1 gives 26 and "2.6"; in inches "0.10" becomes "0.11".
    // The clamp stops the arrows at the limits and pulls a typed number beyond them back into the
    // range.
    const int value = std::clamp(ParseShift(env_.view.GetText(s.edit), Inch()) + delta, range.min, range.max);
    env_.view.SetText(s.edit, Fixed(value, Inch() ? 2 : 1));
    OnEdit(i);
  }
}

void ImageShiftDialog::OnUnit(int id) {
  // Has to run while the old unit is still set: "10.0" is 100 tenths in millimetres, but would be
  // read as 1000 hundredths once the unit is inches.
  for (int i = 0; i < 4; ++i) TakeOver(i, true);
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.byImageShiftUnit;
  oem.byImageShiftUnit = static_cast<uint8_t>(id == IDC_IMGSHIFT_MM ? 0 : 1);
  // The way back restores only the unit byte; the calls below redraw ranges and values for
  // whichever unit is left.
  RunChangeRules(env_, id, [&] { oem.byImageShiftUnit = old; });
  ShowRanges();
  ShowValues();
  // The unit not shown follows from the texts now shown.
  for (int i = 0; i < 4; ++i) TakeOver(i, true);
  // Shows any value that the second take-over held to the range of the new unit.
  ShowValues();
}

void ImageShiftDialog::OnDefault() {
  env_.view.Focus(1032);
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  OEMDEV& oem = *env_.oem;
  for (const SHIFT& s : kShifts) {
    oem.*s.tenths = d->*s.tenths;
    // The inch field is worked out from the tenths instead of being copied from the default
    // record, so the two units agree.
    oem.*s.inch = static_cast<int16_t>(ShiftTenthsToInch(oem.*s.tenths));
  }
  oem.byImageShiftUnit = d->byImageShiftUnit;
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  ShowRanges();
  ShowValues();
}

INT_PTR ImageShiftDialog::Command(WORD code, WORD id) {
  for (int i = 0; i < 4; ++i) {
    if (kShifts[i].edit != id) continue;
    if (code != EN_CHANGE) return 0;
    OnEdit(i);
    return 1;
  }
  switch (id) {
    case IDC_IMGSHIFT_MM:
    case IDC_IMGSHIFT_INCH:
      // Other notifications of the radios and the default button are answered as handled without
      // doing anything.
      if (code == BN_CLICKED) OnUnit(id);
      return 1;
    case 1032:
      if (code == BN_CLICKED) OnDefault();
      return 1;
    default:
      return 0;
  }
}

bool ImageShiftDialog::Ok() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // The unit is settled first because TakeOver and RangeOf below depend on it.
  oem.byImageShiftUnit = static_cast<uint8_t>(v.GetCheck(IDC_IMGSHIFT_MM) == BST_CHECKED ? 0 : 1);
  for (int i = 0; i < 4; ++i) {
    // Shifts before the failing one are already stored by then. On one-sided printing the back
    // shifts count as taken over.
    if (TakeOver(i, false)) continue;
    const LIMITPAIR range = RangeOf(kShifts[i], Inch());
    // Whole inches and the magnitude of the hundredths; a limit below one
    // inch on the negative side keeps its sign on the whole part ("-0.39").
    auto whole = [](int v) { return v / 100; };
    auto part = [](int v) { return v < 0 ? -(v % 100) : v % 100; };
    // The bits mark the arguments that need a forced sign: 1 for the first and 4 for the third,
    // the two whole parts. For -39 the whole part is -39 / 100 = 0, which has lost its sign, and
    // the part is 39.
    const unsigned negative = (range.min < 0 ? 1u : 0u) | (range.max < 0 ? 4u : 0u);
    // The millimetre text names whole millimetres, so a limit of -500 tenths reads as -50.
    const BOXTEXTS box =
        Inch() ? RangeWarning(kShiftInchRangeRow, L"Enter an image shift from %d.%02d to %d.%02d inches.",
                              {whole(range.min), part(range.min), whole(range.max), part(range.max)}, negative)
               : RangeWarning(kShiftMmRangeRow, L"Enter an image shift from %d to %d mm.", {range.min / 10, range.max / 10});
    v.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    v.Focus(kShifts[i].edit);
    return false;
  }
  return true;
}
