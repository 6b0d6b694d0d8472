// The paper that the user's locale suggests: Letter in the U.S. and Canada,
// A4 elsewhere.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

inline constexpr int16_t kPaperLetter = 1;  // DMPAPER_LETTER
inline constexpr int16_t kPaperA4 = 9;      // DMPAPER_A4

// Letter for country codes 1 (U.S.) and 2 (Canada), A4 for any other
// (0, the failed look-up, included).
int16_t DefaultPaperIdForCountry(int country);

// The keyword of the description's first paper row whose id is the locale's
// paper id, into `key`; empty (and FALSE) when no row has it, without a
// description or when it does not fit.
BOOL GetDefaultPaperKey(const DEVDESC& desc, char* key, size_t capacity);

// Writes the locale's default paper into the built-in default settings: the
// paper id, size and margins of the locale's paper row when there is one,
// and in every case the unit of the user-size, binding, image-shift and
// booklet fields (1 inch for a U.S. locale, 0 mm). Answers the default's
// paper id, which the library keeps as its default paper id.
int16_t SetDefaultPaperGlobals(const DEVDESC& desc, OEMDEV* builtinDefault);
