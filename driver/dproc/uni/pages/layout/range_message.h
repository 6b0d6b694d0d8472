// The warning shown for a number typed outside its range: caption row 1 and
// lead-in row 2 of "MessageStr", then the range row with the limits. A
// model's range row is used only when its conversions are exactly the
// numbers given (%d with an optional zero flag and width, "%%" aside);
// otherwise the built-in English row stands in, so a text of the wrong
// shape never reads arguments it was not given.
#pragma once

#include <initializer_list>
#include <string>

#include "dproc/uni/pages/paper/basic_texts.h"

// `format` with its numeric conversions filled in order, or `fallback` when
// `format` does not take exactly these numbers. Bit i of `negativeWhole`
// marks number i as the whole part of a negative fixed-point value: written
// "-0" when it is 0 (-0.50 has the whole part 0 and must keep its sign).
std::wstring FormatNumbers(const std::wstring& format, const wchar_t* fallback, std::initializer_list<int> numbers,
                           unsigned negativeWhole = 0);

// Row `row` of "MessageStr", or `fallback` when the model has none.
std::wstring MessageOr(int row, const wchar_t* fallback);

BOXTEXTS RangeWarning(int rangeRow, const wchar_t* fallback, std::initializer_list<int> numbers,
                      unsigned negativeWhole = 0);
