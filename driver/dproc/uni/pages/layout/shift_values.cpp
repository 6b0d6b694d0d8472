/*
 * Formats the ranges and values of the margin and shift dialogs and trims typed numbers.
 * Fixed-point values are integers in tenths or hundredths, as the number of decimals tells.
 */
#include "dproc/uni/pages/layout/shift_values.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "dproc/uni/sheet/controls/value_text.h"

namespace {

std::wstring SignedFixed(int value, int decimals) {
  const int scale = decimals == 1 ? 10 : 100;
  wchar_t text[32];
  // The sign is written apart from the digits, because -5 / 10 is 0 and would lose it: -5 with one
  // decimal gives "-0.5", and 0 gives "+0.0".
  swprintf(text, 32, decimals == 1 ? L"%lc%d.%01d" : L"%lc%d.%02d", value < 0 ? L'-' : L'+', std::abs(value) / scale,
           std::abs(value) % scale);
  return text;
}

}  // namespace

std::wstring BindRangeText(const LIMITPAIR& range, bool inch) {
  wchar_t text[64];
  if (inch) {
    // Inch ends are hundredths, so 118 prints as 1.18; std::abs keeps a second minus out of the
    // fraction.
    swprintf(text, 64, L"inch [%d.%02d...%d.%02d]", range.min / 100, std::abs(range.min % 100), range.max / 100,
             std::abs(range.max % 100));
  } else {
    swprintf(text, 64, L"mm [%d...%d]", range.min, range.max);
  }
  return text;
}

std::wstring ShiftGroupText(const std::wstring& text, const LIMITPAIR& range, bool inch) {
  const size_t open = text.find(L'[');
  if (open == std::wstring::npos) return text;
  const int decimals = inch ? 2 : 1;
  return text.substr(0, open + 1) + SignedFixed(range.min, decimals) + L"..." + SignedFixed(range.max, decimals) +
         (inch ? L"inch]" : L"mm]");
}

std::wstring Fixed(int value, int decimals) {
  WCHAR text[32];
  return decimals == 1 ? FormatFixed1(value, text, 32) : FormatFixed2(value, text, 32);
}

int RangeChars(const LIMITPAIR& range, int decimals) {
  auto length = [decimals](int v) {
    return static_cast<int>(decimals == 0 ? std::to_wstring(v).size() : Fixed(v, decimals).size());
  };
  // Both ends are measured because a minus can make the lower one longer: -500 and 500 with one
  // decimal are "-50.0" and "50.0", which gives 5.
  return std::max(length(range.min), length(range.max));
}

std::wstring KeepNumeric(const std::wstring& text, bool allowMinus, bool allowPoint) {
  size_t n = 0;
  // Stops at the first character not allowed instead of skipping it: "12a3" becomes "12".
  while (n < text.size() && ((text[n] >= L'0' && text[n] <= L'9') || (allowMinus && text[n] == L'-') ||
                             (allowPoint && text[n] == L'.'))) {
    ++n;
  }
  return text.substr(0, n);
}
