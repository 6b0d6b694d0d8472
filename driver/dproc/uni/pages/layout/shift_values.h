// The texts of the Binding Margin and Image Shift dialogs' numbers: the
// range texts, fixed-point values and the edits' kept characters.
#pragma once

#include <string>

#include "dproc/uni/model/pagetables/page_limits.h"

// The unit conversions and the inch ranges are those of the settings
// (common/settings/value_limits.h), which the print job is checked with.

// "mm [0...30]" or "inch [0.00...1.18]".
std::wstring BindRangeText(const LIMITPAIR& range, bool inch);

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
