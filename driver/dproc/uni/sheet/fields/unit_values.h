// Lengths in the units of the edit fields: 1 millimetres, 2 tenths of a
// millimetre, 3 hundredths of an inch, 4 thousandths of an inch, any other
// a plain number.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

inline constexpr int kUnitMm = 1;
inline constexpr int kUnitTenthMm = 2;
inline constexpr int kUnitHundredthIn = 3;
inline constexpr int kUnitThousandthIn = 4;

inline constexpr int kRoundUp = 1;    // toward plus infinity (minimums)
inline constexpr int kRoundDown = 2;  // toward minus infinity (maximums)
inline constexpr int kRoundNearest = 0;

// The absolute value converted and the sign put back; every division
// rounded by `mode`. Results beyond 32 bits saturate.
int32_t ConvertUnitValue(int fromUnit, int toUnit, int mode, int32_t value);
// The text as a number of `unit` (mm and tenths through hundredths, inches
// through hundredths and thousandths, else a decimal integer).
int32_t ParseUnitText(const WCHAR* text, int unit);
// The value of `storageUnit` as `displayUnit` shows it ("100.5", "5.00").
std::wstring FormatUnitValue(int32_t value, int storageUnit, int displayUnit);
// A value already in `displayUnit` as its number text: "%d", "%d.%01d",
// "%d.%02d" or "%d.%03d", the sign kept also when the whole part is 0.
std::wstring FormatDisplayNumber(int32_t value, int displayUnit);
// "mm ", "inch " or nothing.
const WCHAR* UnitText(int displayUnit);
