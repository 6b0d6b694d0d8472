// Fixed-size text fields of the records this library fills: whatever comes
// in (a device answer, a caller's field), what is written is cut to the
// field and always terminated.
#pragma once

#include <cstring>

// Copies at most N - 1 bytes of `src` (up to its terminator) into `dst` and
// zero-fills the rest.
template <size_t N>
void CopyTextField(char (&dst)[N], const char* src) {
  size_t n = src != nullptr ? strnlen(src, N - 1) : 0;
  std::memmove(dst, src != nullptr ? src : "", n);
  std::memset(dst + n, 0, N - n);
}
