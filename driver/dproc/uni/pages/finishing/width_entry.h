// The width entry that the Perfect Binding and TAB image shift dialogs
// share: a width in tenths of a millimetre or thousandths of an inch (both
// stored, one converted from the other), its range in either unit, the
// range label, the edit with its spin, the unit radios and the warning.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/protocol/page_services.h"

// Tenths of a millimetre to thousandths of an inch and back.
int WidthMmToInch(int tenths);
int WidthInchToMm(int thousandths);
// A range in tenths of a millimetre in thousandths of an inch, rounded
// inwards (a range with ends of one magnitude stays symmetric).
LIMITPAIR WidthInchRange(const LIMITPAIR& tenths);
// "mm[10.0...15.0]" or "inch[0.394...0.590]"; empty for a 0..0 range.
std::wstring WidthRangeLabel(bool inch, const LIMITPAIR& range);

// One width entry of a dialog: its fields, its range and its controls.
struct WIDTHENTRY {
  uint8_t OEMDEV::*unit;
  int16_t OEMDEV::*mm;
  int16_t OEMDEV::*inch;
  const LIMITPAIR* range;  // tenths of a millimetre
  int edit;
  int spin;
  int label;
  int mmRow;  // "MessageStr" row of the warning in each unit
  int inchRow;
};

class WidthEntry {
 public:
  WidthEntry(PAGEENV& env, const WIDTHENTRY& entry) : env_(env), e_(entry) {}
  bool Inch() const;
  LIMITPAIR Range() const;
  // The unit radios, the edit's limit, the spin's range and the label.
  void ShowRange();
  void ShowWidth();
  // Takes the edit over into both fields; with `clamp` a value out of range
  // is held to the range, without it nothing is stored and the answer is
  // false (also for an empty edit).
  bool Read(bool clamp);
  // The warning of the unit's range; the focus back on the edit.
  void Warn();
  void OnEdit();
  void Spin(int delta);
  // A click on the mm (1240) or inch (1241) radio, through the rules.
  void OnUnit(int id);

 private:
  PAGEENV& env_;
  const WIDTHENTRY& e_;
};
