/*
 * Moves a width between the text of an edit and two record fields, and writes both fields whenever
 * a value is accepted. The record's unit flag decides how the text is parsed, shown and checked;
 * the field of the other unit is derived by rounding. Read is the way from text to record, and
 * typing, spinning and unit changes all end up there, while ShowRange and ShowWidth go from record
 * to controls. A WidthEntry holds references only, so its PAGEENV and WIDTHENTRY must outlive it.
 */
#include "dproc/uni/pages/finishing/width_entry.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

// These ids are fixed here and not part of WIDTHENTRY, so a dialog with a width entry must give
// its unit radios these numbers.
constexpr int kMmRadio = 1240;
constexpr int kInchRadio = 1241;

std::wstring Text(int value, bool inch) {
  WCHAR text[32];
  return inch ? FormatFixed3(value, text, 32) : FormatFixed1(value, text, 32);
}

// The typed width in the unit: tenths of a millimetre (a second decimal
// dropped) or thousandths of an inch.
int Parse(const std::wstring& text, bool inch) {
  return inch ? ParseFixed3(text.c_str()) : ParseFixed2(text.c_str()) / 10;
}

}  // namespace

// Adding 127, half of 254, rounds a positive width to the nearest: 100 tenths give 100127 / 254 =
// 394, and WidthInchToMm turns 394 back into 100.
int WidthMmToInch(int tenths) { return (tenths * 1000 + 127) / 254; }
int WidthInchToMm(int thousandths) { return (thousandths * 254 + 500) / 1000; }

LIMITPAIR WidthInchRange(const LIMITPAIR& tenths) {
  // The general formula would make a symmetric range lopsided: -30..30 would become -117..118,
  // where this branch gives -118..118.
  if (std::abs(tenths.min) == std::abs(tenths.max)) {
    const int m = std::abs(tenths.min) * 1000 / 254;
    return {-m, m};
  }
  // The lower end is rounded up and the upper end down, so 100..150 becomes 394..590.
  return {(tenths.min * 1000 + 253) / 254, tenths.max * 1000 / 254};
}

std::wstring WidthRangeLabel(bool inch, const LIMITPAIR& range) {
  if (range.min == 0 && range.max == 0) return {};
  const int lo = std::abs(range.min);
  const int hi = std::abs(range.max);
  wchar_t text[64];
  if (inch) {
    swprintf(text, 64, L"inch[%d.%03d...%d.%03d]", lo / 1000, lo % 1000, hi / 1000, hi % 1000);
  } else {
    swprintf(text, 64, L"mm[%d.%d...%d.%d]", lo / 10, lo % 10, hi / 10, hi % 10);
  }
  return text;
}

bool WidthEntry::Inch() const { return env_.oem->*e_.unit != 0; }

LIMITPAIR WidthEntry::Range() const { return Inch() ? WidthInchRange(*e_.range) : *e_.range; }

void WidthEntry::ShowRange() {
  DlgView& v = env_.view;
  const LIMITPAIR range = Range();
  v.SetCheck(kMmRadio, CheckState(!Inch()));
  v.SetCheck(kInchRadio, CheckState(Inch()));
  // The longer of the two formatted ends sets how many characters the edit takes.
  v.LimitText(e_.edit, static_cast<int>(std::max(Text(range.min, Inch()).size(), Text(range.max, Inch()).size())));
  env_.services.SetSpinRange(e_.spin, range.min, range.max);
  v.SetText(e_.label, WidthRangeLabel(Inch(), range));
}

void WidthEntry::ShowWidth() {
  const OEMDEV& oem = *env_.oem;
  env_.view.SetText(e_.edit, Inch() ? Text(oem.*e_.inch, true) : Text(oem.*e_.mm, false));
}

bool WidthEntry::Read(bool clamp) {
  const std::wstring text = env_.view.GetText(e_.edit);
  if (text.empty()) return false;
  const LIMITPAIR range = Range();
  int value = Parse(text, Inch());
  if (value < range.min || value > range.max) {
    if (!clamp) return false;
    value = std::clamp(value, range.min, range.max);
  }
  OEMDEV& oem = *env_.oem;
  // The value in the shown unit is stored as typed and only the other is converted, so 0.400 inch
  // stores 400 and 102 tenths.
  oem.*e_.mm = static_cast<int16_t>(Inch() ? WidthInchToMm(value) : value);
  oem.*e_.inch = static_cast<int16_t>(Inch() ? value : WidthMmToInch(value));
  return true;
}

void WidthEntry::Warn() {
  const LIMITPAIR range = Range();
  const BOXTEXTS box =
      Inch() ? RangeWarning(e_.inchRow, L"Enter a width from %d.%03d to %d.%03d inches.",
                            {range.min / 1000, std::abs(range.min % 1000), range.max / 1000, range.max % 1000})
             : RangeWarning(e_.mmRow, L"Enter a width from %d to %d mm.", {range.min / 10, range.max / 10});
  env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING);
  env_.view.Focus(e_.edit);
}

void WidthEntry::OnEdit() {
  DlgView& v = env_.view;
  const std::wstring text = v.GetText(e_.edit);
  const std::wstring kept = KeepNumeric(text, true, true);
  // Writing only on a difference keeps the change notice raised by a text write from repeating
  // without end.
  if (kept != text) {
    v.SetText(e_.edit, kept);
    v.SetEditSel(e_.edit, static_cast<int>(kept.size()), static_cast<int>(kept.size()));
  }
  // No clamping while typing: a half-typed number stays in the edit, and the record keeps its last
  // accepted width.
  Read(false);
}

// Counts from the text, not the record, in steps of a tenth of a millimetre or a thousandth of an
// inch, and stops at the ends of the range.
void WidthEntry::Spin(int delta) {
  const LIMITPAIR range = Range();
  const int value = std::clamp(Parse(env_.view.GetText(e_.edit), Inch()) + delta, range.min, range.max);
  env_.view.SetText(e_.edit, Text(value, Inch()));
  OnEdit();
}

void WidthEntry::OnUnit(int id) {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.*e_.unit;
  // Must come before the unit changes, or a width typed in millimetres would be read as inches.
  Read(true);
  oem.*e_.unit = static_cast<uint8_t>(id == kMmRadio ? 0 : 1);
  RunChangeRules(env_, id, [&] { oem.*e_.unit = old; });
  ShowRange();
  ShowWidth();
  // The unit not shown follows from the text now shown.
  Read(true);
  // The clamp may have changed the width: with a range of 100..150 tenths, 150 converts to 591,
  // while the inch range ends at 590, so 590 is stored and must be shown.
  ShowWidth();
}
