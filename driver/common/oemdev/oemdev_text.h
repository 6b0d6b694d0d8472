// Fixed-size text fields of the persisted records: every writer keeps a
// terminating NUL inside the field and zero-fills the rest, so the bytes
// (and so the checksum) of equal texts are equal.
#pragma once

#include <windows.h>

#include <cstddef>

// The units a text field of a record holds, its terminator included, and
// the characters it keeps before the terminator: read from the member's
// declaration, the one place a width is written, so that limits, copies and
// readers follow the record (FieldUnits(&OEMDEV::szChapterPage)).
template <class Record, typename C, size_t N>
constexpr size_t FieldUnits(C (Record::*)[N]) {
  return N;
}
template <class Record, typename C, size_t N>
constexpr size_t FieldChars(C (Record::*)[N]) {
  return N - 1;
}

// Both also run at compile time, for records that start with their texts as
// constant initialisers.
template <size_t N>
constexpr void SetFieldTextA(char (&dst)[N], const char* src) {
  size_t n = 0;
  if (src != nullptr) {
    for (; n + 1 < N && src[n] != '\0'; ++n) dst[n] = src[n];
  }
  for (size_t i = n; i < N; ++i) dst[i] = '\0';
}

template <size_t N>
constexpr void SetFieldTextW(WCHAR (&dst)[N], const WCHAR* src) {
  size_t n = 0;
  if (src != nullptr) {
    for (; n + 1 < N && src[n] != 0; ++n) dst[n] = src[n];
  }
  for (size_t i = n; i < N; ++i) dst[i] = 0;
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
