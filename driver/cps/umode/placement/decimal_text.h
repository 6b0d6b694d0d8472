// Fixed-point values as the device PostScript reads them: percentages and
// ratios in millionths written as decimals, in integer arithmetic only.
#pragma once

#include <cstdint>
#include <cstdio>

// A ratio in millionths: whole part, a point, and six fraction digits; a
// fraction of 0 is written as `zero_fraction` ("0" or "00").
inline void FormatMillionths(int32_t ratio, const char* zero_fraction, char (&out)[32]) {
  const int32_t whole = ratio / 1000000;
  const int32_t fraction = ratio % 1000000;
  if (fraction == 0)
    snprintf(out, sizeof out, "%d.%s", static_cast<int>(whole), zero_fraction);
  else
    snprintf(out, sizeof out, "%d.%06d", static_cast<int>(whole),
             static_cast<int>(fraction < 0 ? -fraction : fraction));
}
