/*
 * Converts paper sizes between stored micrometres and the whole numbers and texts of four display
 * kinds. PaperShownFor picks the kind, and the conversions switch on it. MicronsToEditValue and
 * ShownText lead from a size to its text, ParseShown and ShownToMicrons lead back. Rounding loses
 * a little on the way, so sizes at the ends of the allowed range are handled apart in both
 * directions.
 */
#include "dproc/uni/printer/custompaper/custom_paper_values.h"

#include <cwchar>

#include "dproc/uni/sheet/controls/value_text.h"

PaperShown PaperShownFor(int unit, bool tenthsOfMillimetre) {
  // A unit other than 1 counts as millimetres.
  if (unit == 1) return tenthsOfMillimetre ? PaperShown::kThousandthInch : PaperShown::kHundredthInch;
  return tenthsOfMillimetre ? PaperShown::kTenthMillimetre : PaperShown::kMillimetre;
}

bool IsInchKind(PaperShown kind) { return kind == PaperShown::kHundredthInch || kind == PaperShown::kThousandthInch; }

int32_t MicronsToShown(int32_t v, PaperShown kind) {
  const int64_t m = v;
  switch (kind) {
    case PaperShown::kMillimetre: return static_cast<int32_t>((m + 500) / 1000);
    case PaperShown::kTenthMillimetre: return static_cast<int32_t>((m + 50) / 100);
    case PaperShown::kHundredthInch: return static_cast<int32_t>((m + 127) / 254);
    // A thousandth of an inch is 25.4 micrometres, so both sides are scaled by 10 to stay in whole
    // numbers: 210000 gives (2100000 + 127) / 254 = 8268, shown as 8.268.
    case PaperShown::kThousandthInch: return static_cast<int32_t>((10 * m + 127) / 254);
  }
  return 0;
}

int32_t ShownMinimum(PaperShown kind, int32_t minTenths) {
  const int64_t min = minTenths;
  switch (kind) {
    // Rounding to the nearest can land below the range: a minimum of 1004 tenths shows as 100 mm.
    // ShownToMicrons makes up for it by snapping.
    case PaperShown::kMillimetre: return static_cast<int32_t>((min + 5) / 10);
    case PaperShown::kTenthMillimetre: return minTenths;
    // Adding 253 before the division rounds up: 900 tenths give 90253 / 254 = 355, so 3.55 inch is
    // the smallest value inside the range.
    case PaperShown::kHundredthInch: return static_cast<int32_t>((100 * min + 253) / 254);
    case PaperShown::kThousandthInch: return static_cast<int32_t>((1000 * min + 253) / 254);
  }
  return 0;
}

int32_t ShownMaximum(PaperShown kind, int32_t maxTenths) {
  const int64_t max = maxTenths;
  switch (kind) {
    case PaperShown::kMillimetre: return static_cast<int32_t>((max + 5) / 10);
    case PaperShown::kTenthMillimetre: return maxTenths;
    case PaperShown::kHundredthInch: return static_cast<int32_t>(100 * max / 254);
    case PaperShown::kThousandthInch: return static_cast<int32_t>(1000 * max / 254);
  }
  return 0;
}

int32_t MicronsToEditValue(int32_t v, PaperShown kind, int32_t minTenths, int32_t maxTenths) {
  if (IsInchKind(kind)) {
    // Plain rounding would leave the range here: with a minimum of 900 tenths, 90000 micrometres
    // round to 354, or 3.54 inch, which is under 90 mm. ShownMinimum gives 355 instead.
    if (int64_t{v} <= int64_t{100} * minTenths) return ShownMinimum(kind, minTenths);
    if (int64_t{v} >= int64_t{100} * maxTenths) return ShownMaximum(kind, maxTenths);
  }
  return MicronsToShown(v, kind);
}

int32_t ShownToMicrons(int32_t n, PaperShown kind, int32_t minTenths, int32_t maxTenths) {
  const int64_t k = n;
  switch (kind) {
    case PaperShown::kMillimetre:
      // With a minimum of 1004 tenths the edit shows 100. Since 1000 is below 1004, the value is
      // taken as the end itself, 100400 micrometres, and not as 100000.
      if (n == (minTenths + 5) / 10 && 10 * k < minTenths) return 100 * minTenths;
      if (n == (maxTenths + 5) / 10 && 10 * k > maxTenths) return 100 * maxTenths;
      return static_cast<int32_t>(1000 * k);
    case PaperShown::kTenthMillimetre: return static_cast<int32_t>(100 * k);
    // Rounds to a tenth of a millimetre first, so the result stays a multiple of 100: 827 becomes
    // 210058, then 210100.
    case PaperShown::kHundredthInch: return static_cast<int32_t>(((254 * k + 50) / 100) * 100);
    case PaperShown::kThousandthInch: return static_cast<int32_t>(((254 * k + 500) / 1000) * 100);
  }
  return 0;
}

std::wstring ShownText(int32_t n, PaperShown kind) {
  wchar_t text[32];
  switch (kind) {
    case PaperShown::kMillimetre: swprintf(text, 32, L"%d", n); break;
    case PaperShown::kTenthMillimetre: swprintf(text, 32, L"%d.%d", n / 10, n % 10); break;
    case PaperShown::kHundredthInch: swprintf(text, 32, L"%d.%02d", n / 100, n % 100); break;
    case PaperShown::kThousandthInch: swprintf(text, 32, L"%d.%03d", n / 1000, n % 1000); break;
  }
  return text;
}

int32_t ParseShown(const std::wstring& text, PaperShown kind) {
  const wchar_t* t = text.empty() ? L"0" : text.c_str();
  switch (kind) {
    case PaperShown::kMillimetre: return static_cast<int32_t>(wcstol(t, nullptr, 10));
    // ParseFixed2 yields hundredths, so "210.5" comes as 21050 and is cut to 2105 tenths.
    case PaperShown::kTenthMillimetre: return ParseFixed2(t) / 10;
    case PaperShown::kHundredthInch: return ParseFixed2(t);
    case PaperShown::kThousandthInch: return ParseFixed3(t);
  }
  return 0;
}

std::wstring CustomPaperListText(const std::wstring& name, int32_t w, int32_t l, PaperShown kind) {
  const wchar_t* unit = IsInchKind(kind) ? L"inch" : L"mm";
  std::wstring text = name + L"\t(" + ShownText(MicronsToShown(w, kind), kind) + L" x " +
                      ShownText(MicronsToShown(l, kind), kind) + unit + L")";
  // The cut takes the end of the row, so a very long name costs the size text first.
  return text.substr(0, 259);
}
