#include "dproc/uni/pages/layout/shift_values.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "dproc/uni/sheet/controls/value_text.h"

namespace {

// n / d rounded half away from zero (d > 0).
int RoundedDiv(long long n, long long d) {
  const long long q = (std::llabs(n) * 2 + d) / (2 * d);
  return static_cast<int>(n < 0 ? -q : q);
}

std::wstring SignedFixed(int value, int decimals) {
  const int scale = decimals == 1 ? 10 : 100;
  wchar_t text[32];
  swprintf(text, 32, decimals == 1 ? L"%lc%d.%01d" : L"%lc%d.%02d", value < 0 ? L'-' : L'+', std::abs(value) / scale,
           std::abs(value) % scale);
  return text;
}

}  // namespace

int BindMmToInch(int mm) { return (mm * 1000 + 127) / 254; }
int BindInchToMm(int hundredths) { return ((hundredths * 254 + 50) / 100 + 5) / 10; }

LIMITPAIR BindInchRange(const LIMITPAIR& mm) { return {(mm.min * 1000 + 253) / 254, mm.max * 1000 / 254}; }

std::wstring BindRangeText(const LIMITPAIR& range, bool inch) {
  wchar_t text[64];
  if (inch) {
    swprintf(text, 64, L"inch [%d.%02d...%d.%02d]", range.min / 100, std::abs(range.min % 100), range.max / 100,
             std::abs(range.max % 100));
  } else {
    swprintf(text, 64, L"mm [%d...%d]", range.min, range.max);
  }
  return text;
}

int ShiftTenthsToInch(int tenths) { return RoundedDiv(static_cast<long long>(tenths) * 100, 254); }
int ShiftInchToTenths(int hundredths) { return RoundedDiv(static_cast<long long>(hundredths) * 254, 100); }

LIMITPAIR ShiftInchRange(const LIMITPAIR& tenths) {
  if (std::abs(tenths.min) == std::abs(tenths.max)) {
    const int m = std::abs(tenths.max) * 100 / 254;
    return {-m, m};
  }
  // Rounded inwards: each end within the millimetre range.
  auto inward = [](int t, bool up) {
    const int q = t * 100 / 254;  // toward zero
    const bool exact = (t * 100) % 254 == 0;
    if (exact) return q;
    if (up) return t < 0 ? q : q + 1;
    return t < 0 ? q - 1 : q;
  };
  return {inward(tenths.min, true), inward(tenths.max, false)};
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
  return std::max(length(range.min), length(range.max));
}

std::wstring KeepNumeric(const std::wstring& text, bool allowMinus, bool allowPoint) {
  size_t n = 0;
  while (n < text.size() && ((text[n] >= L'0' && text[n] <= L'9') || (allowMinus && text[n] == L'-') ||
                             (allowPoint && text[n] == L'.'))) {
    ++n;
  }
  return text.substr(0, n);
}
