/*
 * Loads number ranges from device data sections and converts margins and shifts between
 * millimetres and inches. The public readers pair section names with the caller's limits, and
 * ReadPair overwrites a pair only after its range passes the checks. The caller must therefore
 * fill the limits with usable ranges before reading. The inch ranges are derived from the
 * millimetre pairs, so compute them after the readers have run.
 */
#include "common/settings/value_limits.h"

#include <algorithm>
#include <cstdlib>

#include "common/xqf/xqf_format.h"

namespace {

// Points into the caller's limits, which must outlive the read; scale 10 turns whole millimetres
// into tenths.
struct LimitSource {
  const char* section;
  LIMITPAIR* pair;
  int32_t scale;
};

// The record keeps every one of these values in a 16-bit field.
constexpr int64_t kFieldLow = INT16_MIN;
constexpr int64_t kFieldHigh = INT16_MAX;

void ReadPair(XQFHANDLE* file, const LimitSource& s) {
  const DWORD at = XqfFindSection(file, s.section);
  int32_t low = 0, high = 0, initial = 0;
  if (at == 0 || !XqfReadRange(file, at + xqf::kRangeOffset, &low, &high, &initial)) return;
  // Scaled in 64 bits so the product cannot overflow before the field check: 4000 mm becomes 40000
  // tenths, above 32767, and the pair stays as it was.
  const int64_t scaledLow = int64_t{low} * s.scale, scaledHigh = int64_t{high} * s.scale;
  if (scaledLow > scaledHigh || scaledLow < kFieldLow || scaledHigh > kFieldHigh) return;
  *s.pair = {static_cast<int32_t>(scaledLow), static_cast<int32_t>(scaledHigh)};
}

template <size_t N>
void Read(XQFHANDLE* file, const LimitSource (&sources)[N]) {
  if (file == nullptr) return;
  for (const LimitSource& s : sources) ReadPair(file, s);
}

// n / d rounded half away from zero (d > 0).
int RoundedDiv(long long n, long long d) {
  // Works on the magnitude and restores the sign last, so 25 and -25 hundredths (63.5 tenths) give
  // 64 and -64.
  const long long q = (std::llabs(n) * 2 + d) / (2 * d);
  return static_cast<int>(n < 0 ? -q : q);
}

}  // namespace

void ReadShiftLimits(XQFHANDLE* file, SHIFTLIMITS* limits) {
  LIMITPAIR* s = limits->imageShift;
  const LimitSource sources[] = {
      {"BindShift_Front", &limits->bindShiftFront, 1},
      {"BindShift_Back", &limits->bindShiftBack, 1},
      {"ImgShiftPrn_FrontH", &s[0], 10},
      {"ImgShiftPrn_FrontV", &s[1], 10},
      {"ImgShiftPrn_BackH", &s[2], 10},
      {"ImgShiftPrn_BackV", &s[3], 10},
      {"ImgShiftMFP_FrontH", &s[4], 10},
      {"ImgShiftMFP_FrontV", &s[5], 10},
      {"ImgShiftMFP_FrontI", &s[6], 10},
      {"ImgShiftMFP_FrontO", &s[7], 10},
      {"ImgShiftMFP_BackH", &s[8], 10},
      {"ImgShiftMFP_BackV", &s[9], 10},
      {"ImgShiftMFP_BackI", &s[10], 10},
      {"ImgShiftMFP_BackO", &s[11], 10},
  };
  Read(file, sources);
}

void ReadFinishingLimits(XQFHANDLE* file, FINISHINGLIMITS* limits) {
  const LimitSource sources[] = {
      {"DivideFinish", &limits->divideFinish, 1},
      {"TABImageShift", &limits->tabImageShift, 1},
      {"PBSpinWidth", &limits->pbSpinWidth, 1},
  };
  Read(file, sources);
}

void ReadCoverInsertLimits(XQFHANDLE* file, FINISHINGLIMITS* limits) {
  const LimitSource sources[] = {
      {"PIFInsertPage", &limits->piFrontInsertPage, 1},
      {"PIBInsertPage", &limits->piBackInsertPage, 1},
  };
  Read(file, sources);
}

void ReadPageLimits(XQFHANDLE* file, PAGELIMITS* limits) {
  ReadShiftLimits(file, &limits->shift);
  ReadFinishingLimits(file, &limits->finishing);
  ReadCoverInsertLimits(file, &limits->finishing);
}

int BindMmToInch(int mm) { return (mm * 1000 + 127) / 254; }
// Rounds to tenths of a millimetre, then to whole ones: 39 gives 99, then 10, and BindMmToInch(10)
// gives 39 again.
int BindInchToMm(int hundredths) { return ((hundredths * 254 + 50) / 100 + 5) / 10; }
int ShiftTenthsToInch(int tenths) { return RoundedDiv(static_cast<long long>(tenths) * 100, 254); }
int ShiftInchToTenths(int hundredths) { return RoundedDiv(static_cast<long long>(hundredths) * 254, 100); }

// The minimum rounds up and the maximum down: 0 to 50 mm gives 0 to 196.
LIMITPAIR BindInchRange(const LIMITPAIR& mm) { return {(mm.min * 1000 + 253) / 254, mm.max * 1000 / 254}; }

LIMITPAIR ShiftInchRange(const LIMITPAIR& tenths) {
  if (std::abs(tenths.min) == std::abs(tenths.max)) {
    const int m = std::abs(tenths.max) * 100 / 254;
    return {-m, m};
  }
  // Rounded inwards: each end within the millimetre range.
  auto inward = [](int t, bool up) {
    // Truncation already points inwards for a negative minimum or a positive maximum; the other
    // ends move one step. A minimum of 100 tenths gives 39, then 40.
    const int q = t * 100 / 254;  // toward zero
    const bool exact = (t * 100) % 254 == 0;
    if (exact) return q;
    if (up) return t < 0 ? q : q + 1;
    return t < 0 ? q - 1 : q;
  };
  return {inward(tenths.min, true), inward(tenths.max, false)};
}

// 50 mm is stored as 197 although the typed range ends at 196; without the widening, that twin
// would be refused.
LIMITPAIR BindInchTwinRange(const LIMITPAIR& mm) {
  const LIMITPAIR typed = BindInchRange(mm);
  return {std::min(typed.min, BindMmToInch(mm.min)), std::max(typed.max, BindMmToInch(mm.max))};
}

// Likewise -1000 to 1000 tenths is typed as -393 to 393 but held as -394 to 394.
LIMITPAIR ShiftInchTwinRange(const LIMITPAIR& tenths) {
  const LIMITPAIR typed = ShiftInchRange(tenths);
  return {std::min(typed.min, ShiftTenthsToInch(tenths.min)), std::max(typed.max, ShiftTenthsToInch(tenths.max))};
}
