/*
 * Formats a number as text: 42 reads "00000042", or "42" with digitsAsNeeded.
 */
#include "dproc/uni/marks/stamps/distribution/distribution_number_text.h"

#include <cwchar>

std::wstring DistributionNumberText(int32_t number, bool digitsAsNeeded) {
  wchar_t text[16] = {};
  swprintf(text, 16, digitsAsNeeded ? L"%d" : L"%08d", static_cast<int>(number));
  return text;
}
