// Decimal numbers in the files' texts. Parsing saturates at the limits of
// 32 bits instead of overflowing.
#include <climits>

#include "common/xqf/xqf_reader.h"

int32_t XqfParseInt(const char* text) {
  if (!text) return 0;
  while (*text == ' ') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > static_cast<int64_t>(INT32_MAX) + 1) value = static_cast<int64_t>(INT32_MAX) + 1;
  }
  if (negative) return static_cast<int32_t>(-value);  // −2^31 at most: representable
  return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

int32_t XqfNumberInText(const char* text) {
  if (!text) return 0;
  for (; *text; ++text) {
    if (*text >= '0' && *text <= '9') return XqfParseInt(text);
  }
  return 0;
}
