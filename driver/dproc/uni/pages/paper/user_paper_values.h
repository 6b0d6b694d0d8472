// The numbers of the User Defined Paper dialog: a size in 0.1 mm and in inch
// units (hundredths, or thousandths for a model whose paper figure type is
// "MFP"), whole millimetres on coarse models, the range labels and the limit
// texts of its warnings, and the reading of a typed dimension.
#pragma once

#include <cstdint>
#include <string>

struct PAPERUNIT {
  bool inch;  // the inch unit shown, else millimetres
  bool fine;  // "MFP" figure type: 0.1 mm and thousandths of an inch
};

// Inch units of a size in 0.1 mm, and back.
int32_t MmToInchUnits(int32_t tenthsMm, bool fine);
int32_t InchUnitsToMm(int32_t inchUnits, bool fine);
// A limit in 0.1 mm as inch units: the minimum rounded up, the maximum down.
int32_t InchLimitMin(int32_t tenthsMm, bool fine);
int32_t InchLimitMax(int32_t tenthsMm, bool fine);
// A limit in 0.1 mm as the whole millimetres a coarse model shows.
int32_t WholeMm(int32_t tenthsMm);

// "mm [100...432]", "mm [100.0...431.8]", "inch [3.94...17.00]" or
// "inch [3.938...17.000]" for limits in 0.1 mm.
std::wstring RangeLabel(PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm);
// A limit as a range warning writes it: "432(431.8)" for a coarse
// millimetre limit that is not whole, "139.4", "3.94" or "3.938" otherwise.
std::wstring LimitText(PAPERUNIT unit, int32_t tenthsMm, bool isMinimum);

struct PAPERDIM {
  int32_t tenthsMm;
  int32_t inchUnits;
};
// Reads a typed dimension in the unit shown; with `clamp` a value out of
// range is held to it, without it the value is not valid. False for an empty
// or unreadable text or (without clamp) a value out of range.
bool ReadDimension(const std::wstring& text, PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm, bool clamp,
                   PAPERDIM* out);

// What a user typed, cut at its first character that a dimension cannot
// hold: digits, and one point in inches or with fine millimetres; no sign.
// At most 260 characters are read.
std::wstring CutTypedDimension(const std::wstring& text, PAPERUNIT unit);
// The number of characters the edit of a dimension takes: the longer of its
// two limits written as the dialog writes values.
int DimensionTextLimit(PAPERUNIT unit, int32_t minTenthsMm, int32_t maxTenthsMm);
// The text a spin arrow writes: the dimension `now` moved by `delta` steps
// of the unit shown (0.01 or 0.001 inch, 0.1 or 1 mm), held to the range.
std::wstring SteppedDimension(PAPERUNIT unit, PAPERDIM now, int delta, int32_t minTenthsMm, int32_t maxTenthsMm);
