/*
 * Edits three signed settings of the current record through matching groups of label, slider, edit
 * and spin controls. Init lays the dialog out, sets ranges, shows the stored values and runs the
 * rules; after that OnEdit is where typed text and slider moves meet and are written to the record
 * at once. Brightness and contrast are stored in multiples of five while their sliders count in
 * single steps, so values are divided or multiplied by five on the way. Ok therefore has only the
 * texts left to check, and undoing is left to whoever runs the dialog.
 */
#include "dproc/uni/pages/quality/color_adjust_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <cwctype>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/quality/quality_texts.h"
#include "dproc/uni/sheet/controls/owner_draw.h"
#include "dproc/uni/sheet/fields/typed_number.h"

// Row 0 and the null fallback are never used for a message, because Ok checks only brightness and
// contrast.
const ADJUSTGROUP kDensityGroup = {{IDC_CAD_DENSITY_LABEL, IDC_CAD_DENSITY_SLIDER, IDC_CAD_DENSITY_MIN,
                                    IDC_CAD_DENSITY_MAX, IDC_CAD_DENSITY_ZERO, IDC_CAD_DENSITY_EDIT,
                                    IDC_CAD_DENSITY_SPIN, IDC_CAD_DENSITY_UNIT},
                                   &OEMDEV::nMonoDensity, 0, nullptr};
const ADJUSTGROUP kBrightnessGroup = {{IDC_CAD_BRIGHTNESS_LABEL, IDC_CAD_BRIGHTNESS_SLIDER, IDC_CAD_BRIGHTNESS_MIN,
                                       IDC_CAD_BRIGHTNESS_MAX, IDC_CAD_BRIGHTNESS_ZERO, IDC_CAD_BRIGHTNESS_EDIT,
                                       IDC_CAD_BRIGHTNESS_SPIN, IDC_CAD_BRIGHTNESS_UNIT},
                                      &OEMDEV::nMonoBrightness, 80, L"\\nEnter a brightness from %d to %d."};
const ADJUSTGROUP kContrastGroup = {{IDC_CAD_CONTRAST_LABEL, IDC_CAD_CONTRAST_SLIDER, IDC_CAD_CONTRAST_MIN,
                                     IDC_CAD_CONTRAST_MAX, IDC_CAD_CONTRAST_ZERO, IDC_CAD_CONTRAST_EDIT,
                                     IDC_CAD_CONTRAST_SPIN, IDC_CAD_CONTRAST_UNIT},
                                    &OEMDEV::nMonoContrast, 81, L"\\nEnter a contrast from %d to %d."};

bool TakeDefaultColorAdjustment(OEMDEV& oem, const OEMDEV& defaults) {
  bool changed = false;
  for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) {
    // The short circuit skips only the comparison; the copy below still runs for all three fields.
    // The comparison has to come first, as after the copy the two would be equal.
    changed = changed || oem.*(g->field) != defaults.*(g->field);
    oem.*(g->field) = defaults.*(g->field);
  }
  return changed;
}

namespace {

// Positions in ADJUSTGROUP::ids. The eighth, the unit label, has no name here because it is
// reached only by loops over the whole array or by its own control id.
constexpr int kLabel = 0, kSlider = 1, kMin = 2, kMax = 3, kZero = 4, kEdit = 5, kSpin = 6;

const DWORD kHelpIds[] = {
    IDC_CAD_DENSITY_LABEL,    6201, IDC_CAD_DENSITY_SLIDER,    6201, IDC_CAD_DENSITY_ZERO,    6201,
    IDC_CAD_DENSITY_MIN,      6201, IDC_CAD_DENSITY_MAX,       6201, IDC_CAD_DENSITY_EDIT,    6201,
    IDC_CAD_DENSITY_SPIN,     6201, IDC_CAD_DENSITY_UNIT,      kNoHelpTopic,
    IDC_CAD_BRIGHTNESS_LABEL, 6200, IDC_CAD_BRIGHTNESS_SLIDER, 6200, IDC_CAD_BRIGHTNESS_ZERO, 6200,
    IDC_CAD_BRIGHTNESS_MIN,   6200, IDC_CAD_BRIGHTNESS_MAX,    6200, IDC_CAD_BRIGHTNESS_EDIT, 6200,
    IDC_CAD_BRIGHTNESS_SPIN,  6200, IDC_CAD_BRIGHTNESS_UNIT,   6200,
    IDC_CAD_CONTRAST_LABEL,   6210, IDC_CAD_CONTRAST_SLIDER,   6210, IDC_CAD_CONTRAST_ZERO,   6210,
    IDC_CAD_CONTRAST_MIN,     6210, IDC_CAD_CONTRAST_MAX,      6210, IDC_CAD_CONTRAST_EDIT,   6210,
    IDC_CAD_CONTRAST_SPIN,    6210, IDC_CAD_CONTRAST_UNIT,     6210,
    1032,                     9510, 1069,                      kNoHelpTopic, 0, 0};

// Compares addresses, so groups must be passed by reference to the three constants; a copy of the
// density group would be treated as contrast by RangeOf.
bool IsDensity(const ADJUSTGROUP& g) { return &g == &kDensityGroup; }

RECT WindowRectIn(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // GetWindowRect answers in screen coordinates, but SetWindowPos places a child in its parent's
  // client coordinates, so both corners are converted.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Moves each control of `from` to the place of the same control of `to`;
// the "0" labels keep their own left.
void MoveGroup(HWND dialog, const ADJUSTGROUP& from, const ADJUSTGROUP& to) {
  for (int i = 0; i < 8; ++i) {
    HWND moved = GetDlgItem(dialog, from.ids[i]);
    HWND place = GetDlgItem(dialog, to.ids[i]);
    if (moved == nullptr || place == nullptr) continue;
    const RECT target = WindowRectIn(dialog, place);
    const RECT own = WindowRectIn(dialog, moved);
    SetWindowPos(moved, nullptr, i == kZero ? own.left : target.left, target.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace

// Integer division drops the remainder toward zero: -53 to 53 becomes -50 to 50. For a range that
// spans zero both ends thus stay inside the model's range and fall on a slider step.
ADJUSTRANGE RoundedRange(int min, int max) { return {min / 5 * 5, max / 5 * 5}; }

bool ReadAdjustText(const std::wstring& text, int* value) {
  std::wstring kept;
  // Only the first 64 characters are looked at, and the first one that is neither digit nor minus
  // ends the number.
  for (WCHAR c : text.substr(0, 64)) {
    if (!std::iswdigit(c) && c != L'-') break;
    kept += c;
  }
  // A minus sign in front, then the digits up to the next minus sign.
  const size_t sign = !kept.empty() && kept[0] == L'-' ? 1 : 0;
  // With "-12-3" the sign is 1 and the digits 2, which gives -12; "--5" has no digit after its
  // sign and is refused.
  size_t digits = 0;
  while (sign + digits < kept.size() && std::iswdigit(kept[sign + digits])) ++digits;
  // Nine digits at most keep the value at 999999999 or less, which fits an int, so stoi cannot
  // throw for overflow. On false the caller's value is left as it was.
  if (digits == 0 || digits > 9) return false;
  *value = std::stoi(kept.substr(0, sign + digits));
  return true;
}

const DWORD* ColorAdjustHelpIds() { return kHelpIds; }

bool ColorAdjustDialog::InSession() const { return !IsEmptySession(env_.context); }

ADJUSTRANGE ColorAdjustDialog::RangeOf(const ADJUSTGROUP& g) const {
  const DEVDESC& d = env_.desc;
  // Density keeps the model's exact limits, since it moves in steps of one.
  if (IsDensity(g)) return {d.DensityMin, d.DensityMax};
  return &g == &kBrightnessGroup ? RoundedRange(d.BrightnessMin, d.BrightnessMax)
                                 : RoundedRange(d.ContrastMin, d.ContrastMax);
}

void ColorAdjustDialog::SetUp(const ADJUSTGROUP& g) {
  DlgView& v = env_.view;
  const ADJUSTRANGE r = RangeOf(g);
  const int step = IsDensity(g) ? 1 : 5;
  v.LimitText(g.ids[kEdit], GetMaxDigitCount(r.min, r.max));
  env_.services.SetSpinRange(g.ids[kSpin], r.min, r.max);
  v.SetText(g.ids[kMin], std::to_wstring(r.min));
  v.SetText(g.ids[kMax], L"+" + std::to_wstring(r.max));
  if (HWND dialog = v.Window()) {
    HWND slider = GetDlgItem(dialog, g.ids[kSlider]);
    // The slider counts steps, not values: a range of -50 to 50 with step 5 gives positions -10 to
    // 10, and each position is one step. Only the second range message asks for a redraw.
    SendMessageW(slider, TBM_SETRANGEMIN, FALSE, r.min / step);
    SendMessageW(slider, TBM_SETRANGEMAX, TRUE, r.max / step);
    SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
    // One entry starting at zero seconds makes each spin click move by the step, however long the
    // button is held.
    UDACCEL accel = {0, static_cast<UINT>(step)};
    SendDlgItemMessageW(dialog, g.ids[kSpin], UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  }
}

// The ranges from SetUp must be in place first, because spin and slider clamp a position to the
// range they have.
void ColorAdjustDialog::ShowValues() {
  for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) {
    const int value = env_.oem->*(g->field);
    env_.view.SetText(g->ids[kEdit], std::to_wstring(value));
    if (HWND dialog = env_.view.Window()) {
      SendDlgItemMessageW(dialog, g->ids[kSpin], UDM_SETPOS32, 0, value);
      SendDlgItemMessageW(dialog, g->ids[kSlider], TBM_SETPOS, TRUE, IsDensity(*g) ? value : value / 5);
    }
  }
}

// Init and OnDefault call this last, so no earlier step can leave a control enabled when the
// document may not be changed.
void ColorAdjustDialog::Withhold() {
  DlgView& v = env_.view;
  v.Show(IDC_CAD_DENSITY_UNIT, false);
  if (IsDocPermitted(env_.context)) return;
  for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) {
    for (int id : g->ids) v.Enable(id, false);
  }
}

// Closes the gap left by the density group that Init hides. With "0" labels ending at 100, 160 and
// 220, contrast ends at 160 outside a session and the buttons rise by 60; in a session brightness
// is the last visible group, ends at 100, and they rise by 120.
void ColorAdjustDialog::Layout() {
  HWND dialog = env_.view.Window();
  if (dialog == nullptr) return;
  HWND ok = GetDlgItem(dialog, IDOK);
  HWND zero = GetDlgItem(dialog, IDC_CAD_CONTRAST_ZERO);
  if (ok == nullptr || zero == nullptr) return;
  RECT box{};
  GetWindowRect(dialog, &box);
  RECT okRect{};
  GetWindowRect(ok, &okRect);
  const int belowOk = box.bottom - okRect.bottom;
  RECT zeroRect{};
  GetWindowRect(zero, &zeroRect);
  // Measured before anything moves; it is the old bottom of the last group, against which the
  // shift is worked out.
  const int lastBottom = zeroRect.bottom;
  // Contrast must take brightness's place before brightness leaves it, or both groups would end up
  // in the density place.
  if (!InSession()) MoveGroup(dialog, kContrastGroup, kBrightnessGroup);
  MoveGroup(dialog, kBrightnessGroup, kDensityGroup);
  RECT now{};
  GetWindowRect(GetDlgItem(dialog, InSession() ? IDC_CAD_BRIGHTNESS_ZERO : IDC_CAD_CONTRAST_ZERO), &now);
  // Never negative, so the buttons are not pushed down when the groups did not rise.
  const int shift = std::max(0L, lastBottom - now.bottom);
  for (int id : {1069, IDOK, IDCANCEL, IDHELP, 1032}) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) continue;
    const RECT r = WindowRectIn(dialog, control);
    SetWindowPos(control, nullptr, r.left, r.top - shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  GetWindowRect(ok, &okRect);
  // The height is rebuilt from the new OK position plus the old margin below it: top 0, OK now
  // ending at 230 and a margin of 10 give 240.
  SetWindowPos(dialog, nullptr, 0, 0, box.right - box.left, okRect.bottom - box.top + belowOk,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ColorAdjustDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDlgColorAdjustT1);
  env_.services.ShowHints();
  Layout();
  for (int id : kDensityGroup.ids) {
    v.Show(id, false);
    v.Enable(id, false);
  }
  if (InSession()) {
    for (int id : kContrastGroup.ids) {
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
  // The hidden groups are set up as well, so ShowValues can treat all three alike.
  for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) SetUp(*g);
  ShowValues();
  env_.services.RunConstraints(0);
  Withhold();
}

void ColorAdjustDialog::OnEdit(const ADJUSTGROUP& g) {
  int value = 0;
  const ADJUSTRANGE r = RangeOf(g);
  // What cannot be part of the number goes as it is typed ("1a" reads "1").
  const std::wstring typed = CutTypedNumber(env_.view, g.ids[kEdit], true);
  // An unfinished or out-of-range text leaves the record at the last good value; Ok complains
  // about it later.
  if (!ReadAdjustText(typed, &value) || value < r.min || value > r.max) return;
  // 17 is stored as 15 and -7 as -5. The edit text is not rewritten here, so someone typing 15 can
  // pass through 1, stored as 0, without losing what was typed.
  const int stored = IsDensity(g) ? value : value / 5 * 5;
  env_.oem->*(g.field) = static_cast<int8_t>(stored);
  if (HWND dialog = env_.view.Window()) {
    SendDlgItemMessageW(dialog, g.ids[kSlider], TBM_SETPOS, TRUE, IsDensity(g) ? stored : stored / 5);
  }
}

void ColorAdjustDialog::OnSlider(HWND slider) {
  HWND dialog = env_.view.Window();
  if (dialog == nullptr || slider == nullptr) return;
  const int id = GetDlgCtrlID(slider);
  for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) {
    if (g->ids[kSlider] != id) continue;
    const int position = static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0));
    const int value = IsDensity(*g) ? position : position * 5;
    SendDlgItemMessageW(dialog, g->ids[kSpin], UDM_SETPOS32, 0, value);
    env_.view.SetText(g->ids[kEdit], std::to_wstring(value));
    // Called directly so the record is written whether or not setting the text sends a change
    // notification; position 3 arrives there as 15.
    OnEdit(*g);
  }
}

void ColorAdjustDialog::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  OEMDEV& o = *env_.oem;
  env_.view.Focus(1032);
  const bool changed = TakeDefaultColorAdjustment(o, *d);
  // Done even when the record did not change, because a box may still hold a text that was never
  // stored, such as a lone minus sign.
  ShowValues();
  if (changed) {
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
  }
  Withhold();
}

// Zero means not handled, which lets the calling procedure go on to its help answer.
INT_PTR ColorAdjustDialog::Command(WORD code, WORD id) {
  if (code == EN_CHANGE) {
    for (const ADJUSTGROUP* g : {&kDensityGroup, &kBrightnessGroup, &kContrastGroup}) {
      if (g->ids[kEdit] == id) {
        OnEdit(*g);
        return 1;
      }
    }
    return 0;
  }
  if (code == EN_KILLFOCUS) {
    // Brightness and contrast go in steps of 5: leaving the box shows the
    // value kept (7 typed reads 5), so the box says what the job gets.
    for (const ADJUSTGROUP* g : {&kBrightnessGroup, &kContrastGroup}) {
      int value = 0;
      const ADJUSTRANGE r = RangeOf(*g);
      // A text that is no number or is out of range stays as typed, so Ok can point the user to
      // it.
      if (g->ids[kEdit] != id || !ReadAdjustText(env_.view.GetText(id), &value) || value < r.min || value > r.max) continue;
      const std::wstring kept = std::to_wstring(value / 5 * 5);
      // Compared first, so an already rounded text does not cause another change notification.
      if (env_.view.GetText(id) != kept) env_.view.SetText(id, kept);
      return 1;
    }
    return 0;
  }
  if (id == 1032 && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  return 0;
}

// Nothing is stored here, since OnEdit has already written each valid value; false after the
// warning keeps the dialog open with the focus on the faulty box.
bool ColorAdjustDialog::Ok() {
  for (const ADJUSTGROUP* g : {&kBrightnessGroup, &kContrastGroup}) {
    // Contrast is hidden in a session, and a warning would send the user to a box that cannot be
    // seen.
    if (g == &kContrastGroup && InSession()) break;
    int value = 0;
    const ADJUSTRANGE r = RangeOf(*g);
    if (ReadAdjustText(env_.view.GetText(g->ids[kEdit]), &value) && value >= r.min && value <= r.max) continue;
    const BOXTEXTS box = RangeWarning(g->messageRow, g->messageFallback, {r.min, r.max});
    env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    env_.view.Focus(g->ids[kEdit]);
    return false;
  }
  return true;
}
