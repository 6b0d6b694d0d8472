// The paper that the user's locale suggests: Letter in the U.S. and Canada,
// A4 elsewhere.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "oemdev/oemdev.h"

inline constexpr int16_t kPaperLetter = 1;  // DMPAPER_LETTER
inline constexpr int16_t kPaperA4 = 9;      // DMPAPER_A4

// What the default paper needs of one paper row of the device description
// (the description fills these from its paper rows, in their order).
struct PaperRowFacts {
  const char* keyword;
  int32_t id;
  int32_t width, length;                                     // 0.1 mm
  int32_t marginLeft, marginTop, marginRight, marginBottom;  // 0.1 mm
};

// Letter for country codes 1 (U.S.) and 2 (Canada), A4 for any other
// (0, the failed look-up, included).
int16_t DefaultPaperIdForCountry(int country);

// The keyword of the first row whose id is the locale's paper id, into `key`;
// empty (and FALSE) when no row has it, there are no rows or it does not fit.
BOOL GetDefaultPaperKey(const PaperRowFacts* rows, size_t count, char* key, size_t capacity);

// Writes the locale's default paper into the built-in default settings: the
// paper id, size and margins of the locale's row when there is one, and in
// every case the unit of the user-size, binding, image-shift and booklet
// fields (1 inch for a U.S. locale, 0 mm). Answers the default's paper id,
// which the library keeps as its default paper id.
int16_t SetDefaultPaperGlobals(const PaperRowFacts* rows, size_t count, OEMDEV* builtinDefault);
