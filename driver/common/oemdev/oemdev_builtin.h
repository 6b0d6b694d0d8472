// The static default image of OEMDEV: the record as a library holds it before
// the device data file is read, and the record that replaces a damaged one.
#pragma once

#include <cstdint>

#include "common/oemdev/oemdev.h"

struct FontSubstRow {
  const char* ttFace;  // ANSI code page 932 for the Japanese faces
  const char* printerFont;
  uint8_t printerFontIndex;
};

inline constexpr int kBuiltinFontSubstRowCount = 9;
extern const FontSubstRow kBuiltinFontSubstRows[kBuiltinFontSubstRowCount];

// Writes the header (10592, "SPLX", 1) and the second size field.
void StampOEMDevHeader(OEMDEV* oem);

// Fills `oem` with the built-in value of every field, the checksum included.
void InitBuiltinOEMDev(OEMDEV* oem);

// Clears the substitution table and writes the built-in rows with their byte sums.
void WriteBuiltinFontTable(OEMDEV* oem);

// Sum of the 32 bytes of a face-name field taken as unsigned values.
int32_t FontFaceByteSum(const char (&face)[32]);
