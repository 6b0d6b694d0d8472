// The numbers of the Binding Margin and Image Shift dialogs: both units of a
// margin or shift are stored, so each is computed from the other; the
// ranges in each unit, rounded inwards; the range texts of the dialogs.
#pragma once

#include <string>

#include "dproc/uni/model/pagetables/page_limits.h"

// Binding margins: whole millimetres and hundredths of an inch.
int BindMmToInch(int mm);
int BindInchToMm(int hundredths);
LIMITPAIR BindInchRange(const LIMITPAIR& mm);
// "mm [0...30]" or "inch [0.00...1.18]".
std::wstring BindRangeText(const LIMITPAIR& range, bool inch);

// Image shifts: tenths of a millimetre and hundredths of an inch, both ways
// rounded half away from zero so that a shift left and the same shift right
// store the same magnitude.
int ShiftTenthsToInch(int tenths);
int ShiftInchToTenths(int hundredths);
// A range whose ends have one magnitude stays symmetric in inches.
LIMITPAIR ShiftInchRange(const LIMITPAIR& tenths);
// The group box text up to and including its first "[", then the range:
// "Front Side [-50.0...+50.0mm]" or "Front Side [-1.96...+1.96inch]". A
// text without "[" stays as it is.
std::wstring ShiftGroupText(const std::wstring& text, const LIMITPAIR& range, bool inch);

// Fixed point with one or two decimals ("-12.3", "0.98").
std::wstring Fixed(int value, int decimals);
// The length of the longer end of a range written in the unit.
int RangeChars(const LIMITPAIR& range, int decimals);
// Keeps an edit text up to its first character that is not a digit (or an
// allowed '-' or '.').
std::wstring KeepNumeric(const std::wstring& text, bool allowMinus, bool allowPoint);
