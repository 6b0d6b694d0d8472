// The static default image of OEMDEV: the record as a library holds it before
// the device data file is read, and the record that replaces a damaged one.
// Each field's built-in value is the init column of its row in
// oemdev_fields.h; the values several rows share are named here.
#pragma once

#include <cstdint>
#include <iterator>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"

// The built-in paper, A4: its size in 0.1 mm and in 1/100 inch, and each
// margin in 0.1 mm.
inline constexpr OEMSIZE16 kBuiltinPaperMM{2100, 2970};
inline constexpr OEMSIZE32 kBuiltinPaperInch{827, 1169};
inline constexpr int16_t kBuiltinPaperMargin = 43;

// The media of the automatic tray and of every tray before the model's data
// names the trays.
inline constexpr PTINFO kBuiltinTrayMedia{{}, 0, 256, 257, 257, 0};

struct FontSubstRow {
  const char* ttFace;  // ANSI code page 932 for the Japanese faces
  const char* printerFont;
  uint8_t printerFontIndex;
};

// The Japanese faces are stored in code page 932, as the host's font
// enumeration names them on a Japanese system.
inline constexpr FontSubstRow kBuiltinFontSubstRows[] = {
    {"Arial", "Arial", 5},
    {"Courier New", "Courier", 11},
    {"Times New Roman", "Times New Roman", 23},
    {"Symbol", "Symbol", 20},
    {"Wingdings", "Wingdings", 26},
    {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", "HGGothic-Bold", 29},           // MS Gothic
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", "HGPGothic-Bold", 30},  // MS PGothic
    {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", "HGMincho-Light", 31},                          // MS Mincho
    {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", "HGPMincho-Light", 32},                 // MS PMincho
};
inline constexpr int kBuiltinFontSubstRowCount = static_cast<int>(std::size(kBuiltinFontSubstRows));

// Sum of the 32 bytes of a face-name field taken as unsigned values.
constexpr int32_t FontFaceByteSum(const char (&face)[32]) {
  int32_t sum = 0;
  for (char c : face) sum += static_cast<uint8_t>(c);
  return sum;
}

// The substitution table's fields as the built-in rows fill them: the rows
// in their places, zeros behind them.
struct BuiltinFontTable {
  char ttFaces[kFontSubstRows][32];
  uint8_t printerFontIndexes[kFontSubstRows];
  char printerFonts[kFontSubstRows][32];
  int32_t ttFaceSums[kFontSubstRows];
  uint16_t rows;
};

inline constexpr BuiltinFontTable kBuiltinFontTable = [] {
  BuiltinFontTable t{};
  for (int i = 0; i < kBuiltinFontSubstRowCount; ++i) {
    SetFieldTextA(t.ttFaces[i], kBuiltinFontSubstRows[i].ttFace);
    SetFieldTextA(t.printerFonts[i], kBuiltinFontSubstRows[i].printerFont);
    t.printerFontIndexes[i] = kBuiltinFontSubstRows[i].printerFontIndex;
    t.ttFaceSums[i] = FontFaceByteSum(t.ttFaces[i]);
  }
  t.rows = kBuiltinFontSubstRowCount;
  return t;
}();

// Writes the header (10592, "SPLX", 1) and the second size field.
void StampOEMDevHeader(OEMDEV* oem);

// Fills `oem` with the built-in value of every field, the checksum included.
void InitBuiltinOEMDev(OEMDEV* oem);

// Writes the built-in substitution table over the record's.
void WriteBuiltinFontTable(OEMDEV* oem);
