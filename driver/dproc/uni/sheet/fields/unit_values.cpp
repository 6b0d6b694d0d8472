/*
 * Converts lengths between metric and inch units and turns them to and from field text, all in
 * integer arithmetic. ConvertUnitValue applies one exact ratio between two units, while
 * FormatUnitValue goes through tenths of a millimetre and hands the result to FormatDisplayNumber.
 * Products are formed in 64 bits and clamped to 32 bits afterwards.
 */
#include "dproc/uni/sheet/fields/unit_values.h"

#include <cwchar>
#include <limits>

#include "dproc/uni/sheet/controls/value_text.h"

namespace {

// The conversion is value * multiply / divide; a divide of 1 is exact and needs no rounding.
struct Factor {
  int64_t multiply;
  int64_t divide;
};

// Row: from unit 1-4, column: to unit 1-4.
constexpr Factor kFactors[4][4] = {
    {{1, 1}, {10, 1}, {1000, 254}, {10000, 254}},
    {{1, 10}, {1, 1}, {100, 254}, {1000, 254}},
    {{254, 1000}, {254, 100}, {1, 1}, {10, 1}},
    {{254, 10000}, {254, 1000}, {1, 10}, {1, 1}},
};

bool IsLengthUnit(int unit) { return unit >= kUnitMm && unit <= kUnitThousandthIn; }

int32_t Saturate(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int DecimalsOf(int unit) {
  switch (unit) {
    case kUnitTenthMm:
      return 1;
    case kUnitHundredthIn:
      return 2;
    case kUnitThousandthIn:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

int32_t ConvertUnitValue(int fromUnit, int toUnit, int mode, int32_t value) {
  if (fromUnit == toUnit || !IsLengthUnit(fromUnit) || !IsLengthUnit(toUnit)) {
    return value;
  }
  const Factor f = kFactors[fromUnit - 1][toUnit - 1];
  const bool negative = value < 0;
  // Widened before the negation, because the smallest 32-bit value has no positive counterpart in
  // 32 bits.
  const int64_t magnitude = negative ? -static_cast<int64_t>(value) : value;
  int64_t add = 0;
  if (f.divide > 1) {
    // The division below truncates the magnitude, so the direction depends on the sign: for a
    // negative value, truncating already rounds up and adding divide - 1 rounds down. From mm to
    // hundredths of an inch, 10 gives 10000 / 254 = 39.37, so 40 up and 39 down; -10 gives -39 up
    // and -40 down.
    if (mode == kRoundUp) {
      add = negative ? 0 : f.divide - 1;
    } else if (mode == kRoundDown) {
      add = negative ? f.divide - 1 : 0;
    } else {
      add = f.divide / 2;
    }
  }
  const int64_t result = (magnitude * f.multiply + add) / f.divide;
  return Saturate(negative ? -result : result);
}

int32_t ParseUnitText(const WCHAR* text, int unit) {
  if (text == nullptr) return 0;
  switch (unit) {
    case kUnitMm:
      // Integer division drops the rest toward zero: 1270 hundredths become 12 mm.
      return ParseFixed2(text) / 100;
    case kUnitTenthMm:
      return ParseFixed2(text) / 10;
    case kUnitHundredthIn:
      return ParseFixed2(text);
    case kUnitThousandthIn:
      return ParseFixed3(text);
    default: {
      // A decimal integer, saturating at the 32-bit limits.
      const WCHAR* p = text;
      while (*p == L' ') ++p;
      const bool negative = *p == L'-';
      if (*p == L'-' || *p == L'+') ++p;
      int64_t v = 0;
      for (; *p >= L'0' && *p <= L'9'; ++p) {
        v = v * 10 + (*p - L'0');
        // Already past both 32-bit limits, so Saturate settles the result; stopping here keeps a
        // long run of digits from overflowing v.
        if (v > (int64_t{1} << 32)) break;
      }
      return Saturate(negative ? -v : v);
    }
  }
}

std::wstring FormatDisplayNumber(int32_t value, int displayUnit) {
  const int decimals = DecimalsOf(displayUnit);
  if (decimals == 0) return std::to_wstring(value);
  static constexpr int kScale[] = {1, 10, 100, 1000};
  const int64_t v = value;
  const int64_t magnitude = v < 0 ? -v : v;
  WCHAR text[40] = {};
  // The sign is printed apart because -5 tenths has the whole part 0, which would lose it: "-0.5".
  // The fraction is padded with zeros to its full width, so 105 hundredths read "1.05".
  swprintf(text, 40, L"%ls%lld.%0*lld", v < 0 ? L"-" : L"", static_cast<long long>(magnitude / kScale[decimals]),
           decimals, static_cast<long long>(magnitude % kScale[decimals]));
  return text;
}

std::wstring FormatUnitValue(int32_t value, int storageUnit, int displayUnit) {
  int64_t tenths = 0;
  switch (storageUnit) {
    case kUnitMm:
      tenths = int64_t{value} * 10;
      break;
    case kUnitTenthMm:
      tenths = value;
      break;
    case kUnitHundredthIn:
      // Adding 50 rounds a positive value to the nearest tenth: 500 hundredths of an inch give
      // 127050 / 100 = 1270.
      tenths = (int64_t{value} * 254 + 50) / 100;
      break;
    case kUnitThousandthIn:
      tenths = int64_t{value} * 254 / 1000;
      break;
    default:
      return std::to_wstring(value);
  }
  switch (displayUnit) {
    case kUnitMm:
      return std::to_wstring(Saturate(tenths / 10));
    case kUnitTenthMm:
      return FormatDisplayNumber(Saturate(tenths), kUnitTenthMm);
    case kUnitHundredthIn:
      // 127 is half the divisor, for the same rounding on the way back: 1270 tenths give 127127 /
      // 254 = 500, shown as "5.00".
      return FormatDisplayNumber(Saturate((tenths * 100 + 127) / 254), kUnitHundredthIn);
    case kUnitThousandthIn:
      return FormatDisplayNumber(Saturate(tenths * 1000 / 254), kUnitThousandthIn);
    default:
      return std::wstring();
  }
}

const WCHAR* UnitText(int displayUnit) {
  switch (displayUnit) {
    case kUnitMm:
    case kUnitTenthMm:
      return L"mm ";
    case kUnitHundredthIn:
    case kUnitThousandthIn:
      return L"inch ";
    default:
      return L"";
  }
}
