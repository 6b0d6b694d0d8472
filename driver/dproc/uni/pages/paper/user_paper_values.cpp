/*
 * Converts paper dimensions between typed text, tenths of a millimetre and inch units, and holds
 * them to limits given in tenths of a millimetre. ReadDimension turns text into a scaled integer,
 * checks it in the unit shown and derives the other unit from the accepted value, so the fields of
 * a PAPERDIM agree up to rounding. Labels, warnings, spin steps and the edit's length use the same
 * limit helpers, which keeps what is displayed in line with what is accepted. No state is kept
 * between calls.
 */
#include "dproc/uni/pages/paper/user_paper_values.h"

#include <cwchar>
#include <cwctype>

#include "dproc/uni/pages/paper/basic_page.h"

namespace {

// Inch units in one inch. Since an inch is 254 tenths of a millimetre, the conversions multiply by
// this and divide by 254, or the reverse.
int32_t Scale(bool fine) { return fine ? 1000 : 100; }

// Digits of the text with `decimals` places kept after the point (more are
// dropped); false without a digit before the point.
bool ReadScaled(const std::wstring& text, int decimals, bool allowSign, int64_t* value) {
  // With two decimals "12.5" gives 1250 and "12.345" gives 1234. Reading stops at the first
  // character that does not fit without failing, so "12abc" gives 1200.
  size_t i = 0;
  bool negative = false;
  if (allowSign && i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  if (i >= text.size() || !std::iswdigit(text[i])) return false;
  int64_t v = 0;
  for (; i < text.size() && std::iswdigit(text[i]); ++i) {
    // Once v reaches 100000000, further digits are consumed but not added. A very long text
    // therefore stays a large number and cannot overflow, even after the decimal places are
    // appended.
    if (v < 100000000) v = v * 10 + (text[i] - L'0');
  }
  int places = 0;
  if (i < text.size() && text[i] == L'.') {
    for (++i; i < text.size() && std::iswdigit(text[i]); ++i) {
      if (places < decimals) {
        v = v * 10 + (text[i] - L'0');
        ++places;
      }
    }
  }
  // Missing places are filled with zeros so that the scale is the same for each text: "5" and "5."
  // both give 500 with two decimals.
  for (; places < decimals; ++places) v *= 10;
  *value = negative ? -v : v;
  return true;
}

std::wstring Fixed(int32_t value, int decimals) {
  if (decimals == 0) return std::to_wstring(value);
  int32_t div = 1;
  for (int d = 0; d < decimals; ++d) div *= 10;
  wchar_t text[32];
  // The sign is written apart from the digits because the whole part of a small negative value is
  // 0: -5 with two decimals becomes "-0.05". The remainder is padded with zeros, so 305 becomes
  // "3.05" and not "3.5".
  swprintf(text, 32, L"%s%d.%0*d", value < 0 ? L"-" : L"", (value < 0 ? -value : value) / div, decimals,
           (value < 0 ? -value : value) % div);
  return text;
}

}  // namespace

int32_t MmToInchUnits(int32_t tenthsMm, bool fine) { return UserSizeInch(tenthsMm, fine); }

int32_t InchUnitsToMm(int32_t inchUnits, bool fine) {
  // Adding half the divisor rounds to the nearest tenth. A round trip need not return the same
  // size: 3.94 inch is 394 units, which gives 1001, although 394 is also the minimum for 1000.
  return fine ? (inchUnits * 254 + 500) / 1000 : (inchUnits * 254 + 50) / 100;
}

// Limits are rounded inwards so that an inch value within them stays inside the millimetre range.
// Adding 253 rounds up: 1000 at the coarse scale gives 100253 / 254 = 394.
int32_t InchLimitMin(int32_t tenthsMm, bool fine) { return (tenthsMm * Scale(fine) + 253) / 254; }
// Integer division rounds down: 4320 at the coarse scale gives 432000 / 254 = 1700.
int32_t InchLimitMax(int32_t tenthsMm, bool fine) { return tenthsMm * Scale(fine) / 254; }
// Rounds halves up, so the result can lie beyond the exact limit: 4318 gives 432. LimitText and
// ReadDimension make allowance for that.
int32_t WholeMm(int32_t tenthsMm) { return (tenthsMm + 5) / 10; }

std::wstring RangeLabel(PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm) {
  if (unit.inch) {
    const int decimals = unit.fine ? 3 : 2;
    return L"inch [" + Fixed(InchLimitMin(minTenthsMm, unit.fine), decimals) + L"..." +
           Fixed(InchLimitMax(maxTenthsMm, unit.fine), decimals) + L"]";
  }
  if (unit.fine) return L"mm [" + Fixed(minTenthsMm, 1) + L"..." + Fixed(maxTenthsMm, 1) + L"]";
  return L"mm [" + std::to_wstring(WholeMm(minTenthsMm)) + L"..." + std::to_wstring(WholeMm(maxTenthsMm)) + L"]";
}

std::wstring LimitText(PAPERUNIT unit, int32_t tenthsMm, bool isMinimum) {
  if (unit.inch) {
    const int32_t limit = isMinimum ? InchLimitMin(tenthsMm, unit.fine) : InchLimitMax(tenthsMm, unit.fine);
    return Fixed(limit, unit.fine ? 3 : 2);
  }
  if (unit.fine) return Fixed(tenthsMm, 1);
  const int32_t whole = WholeMm(tenthsMm);
  if (whole * 10 == tenthsMm) return std::to_wstring(whole);
  return std::to_wstring(whole) + L"(" + Fixed(tenthsMm, 1) + L")";
}

bool ReadDimension(const std::wstring& text, PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm, bool clamp,
                   PAPERDIM* out) {
  int64_t v = 0;
  if (unit.inch) {
    if (!ReadScaled(text, unit.fine ? 3 : 2, false, &v)) return false;
    // The range is tested in inch units, so the two limits on the label can themselves be typed.
    const int32_t low = InchLimitMin(minTenthsMm, unit.fine), high = InchLimitMax(maxTenthsMm, unit.fine);
    if (v < low || v > high) {
      if (!clamp) return false;
      v = v < low ? low : high;
    }
    out->inchUnits = static_cast<int32_t>(v);
    out->tenthsMm = InchUnitsToMm(out->inchUnits, unit.fine);
    return true;
  }
  if (unit.fine) {
    // Hundredths are read and then cut off, not rounded: "431.89" gives 43189 and then 4318.
    if (!ReadScaled(text, 2, false, &v)) return false;
    v /= 10;
  } else {
    // A sign is read here, so "-5" becomes -50 and goes on to the range test, where `clamp` can
    // raise it to the minimum. Decimals are dropped: "100.9" reads as 100.
    if (!ReadScaled(text, 0, true, &v)) return false;
    const int64_t n = v;
    v = n * 10;
    // The rounded limits a coarse model shows stand for the exact limits.
    if (n == WholeMm(minTenthsMm) && v < minTenthsMm) v = minTenthsMm;
    // With a maximum of 4318 the label shows 432. Typing 432 gives 4320, which would be refused if
    // it were not brought back to 4318.
    if (n == WholeMm(maxTenthsMm) && v > maxTenthsMm) v = maxTenthsMm;
  }
  if (v < minTenthsMm || v > maxTenthsMm) {
    if (!clamp) return false;
    v = v < minTenthsMm ? minTenthsMm : maxTenthsMm;
  }
  out->tenthsMm = static_cast<int32_t>(v);
  out->inchUnits = MmToInchUnits(out->tenthsMm, unit.fine);
  return true;
}

std::wstring CutTypedDimension(const std::wstring& text, PAPERUNIT unit) {
  const bool pointAllowed = unit.inch || unit.fine;
  const size_t length = text.size() < 260 ? text.size() : 260;
  bool point = false;
  size_t i = 0;
  for (; i < length; ++i) {
    if (std::iswdigit(text[i])) continue;
    if (text[i] == L'.' && pointAllowed && !point) {
      point = true;
      continue;
    }
    break;
  }
  // The text is cut, not filtered, so valid characters after the first bad one go too: "12a3"
  // becomes "12" and "1.2.3" becomes "1.2".
  return text.substr(0, i);
}

int DimensionTextLimit(PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm) {
  std::wstring low, high;
  if (unit.inch) {
    low = Fixed(InchLimitMin(minTenthsMm, unit.fine), unit.fine ? 3 : 2);
    high = Fixed(InchLimitMax(maxTenthsMm, unit.fine), unit.fine ? 3 : 2);
  } else if (unit.fine) {
    low = Fixed(minTenthsMm, 1);
    high = Fixed(maxTenthsMm, 1);
  } else {
    low = std::to_wstring(WholeMm(minTenthsMm));
    high = std::to_wstring(WholeMm(maxTenthsMm));
  }
  return static_cast<int>(low.size() > high.size() ? low.size() : high.size());
}

std::wstring SteppedDimension(PAPERUNIT unit, PAPERDIM now, int delta, int32_t minTenthsMm, int32_t maxTenthsMm) {
  int32_t value = 0, low = 0, high = 0;
  int decimals = 0;
  if (unit.inch) {
    value = now.inchUnits, low = InchLimitMin(minTenthsMm, unit.fine), high = InchLimitMax(maxTenthsMm, unit.fine);
    decimals = unit.fine ? 3 : 2;
  } else if (unit.fine) {
    value = now.tenthsMm, low = minTenthsMm, high = maxTenthsMm, decimals = 1;
  } else {
    // A coarse size is rounded to whole millimetres before the step: 1394 counts as 139, and one
    // step up writes "140". At a maximum of 4318 the text is "432", which ReadDimension maps back
    // to 4318.
    value = WholeMm(now.tenthsMm), low = WholeMm(minTenthsMm), high = WholeMm(maxTenthsMm);
  }
  // The sum is formed in 64 bits so that a large delta cannot overflow before the range is
  // applied.
  const int64_t moved = static_cast<int64_t>(value) + delta;
  value = static_cast<int32_t>(moved < low ? low : (moved > high ? high : moved));
  return Fixed(value, decimals);
}
