// Fixed-size text fields of the persisted records: every writer keeps a
// terminating NUL inside the field and zero-fills the rest, so the bytes
// (and so the checksum) of equal texts are equal.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>

template <size_t N>
void SetFieldTextA(char (&dst)[N], const char* src) {
  size_t n = 0;
  if (src != nullptr) {
    while (n + 1 < N && src[n] != '\0') ++n;
    std::memcpy(dst, src, n);
  }
  std::memset(dst + n, 0, N - n);
}

template <size_t N>
void SetFieldTextW(WCHAR (&dst)[N], const WCHAR* src) {
  size_t n = 0;
  if (src != nullptr) {
    while (n + 1 < N && src[n] != 0) ++n;
    std::memcpy(dst, src, n * sizeof(WCHAR));
  }
  std::memset(dst + n, 0, (N - n) * sizeof(WCHAR));
}

// Cuts a text that fills its field to the last unit without a terminator.
template <typename C, size_t N>
void TerminateField(C (&field)[N]) {
  field[N - 1] = 0;
}

// Length of a field's text, never past the field.
template <typename C, size_t N>
size_t FieldTextLength(const C (&field)[N]) {
  size_t n = 0;
  while (n < N && field[n] != 0) ++n;
  return n;
}
