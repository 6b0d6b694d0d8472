// Texts of the Basic page built from the model's message rows, each with a
// built-in English text where the model's data has none, and the numbers
// the page reads from its edit fields.
#pragma once

#include <string>

inline constexpr int kZoomRangeRow = 10;    // "MessageStr": zoom range, two numbers
inline constexpr int kCopiesRangeRow = 11;  // "MessageStr": copies range, two numbers
inline constexpr int kManualZoomBookletRow = 72;  // "ChgMessageStr": manual zoom ends the booklet
inline constexpr int kManualZoomPosterRow = 73;   // "ChgMessageStr": manual zoom ends the poster
inline constexpr int kOhpInterleaveRow = 132;     // "ChgMessageStr": copies end the OHP interleave

// A message row's "\n" markers as the line breaks of a message box.
std::wstring MessageLineBreaks(const std::wstring& text);

struct BOXTEXTS {
  std::wstring caption;
  std::wstring text;
};

// `format` with the two numbers when it has exactly two %d conversions and
// no other; else `fallback` with them (a model's text of the wrong shape
// never reads arguments it was not given).
std::wstring FormatTwoNumbers(const std::wstring& format, const wchar_t* fallback, int a, int b);
// "[%d...%d]" with the model's minimum and maximum copies.
std::wstring CopiesRangeText(int low, int high);
// The warning for a number outside low..high: caption row 1, lead-in row 2
// and the range row `textRow` of "MessageStr" with the two limits.
BOXTEXTS RangeMessage(int textRow, int low, int high);
// The warning for a user defined width or length out of range: lead-in row
// 2, then row 12 (width, mm), 13 (width, inch), 14 (length, mm) or 15
// (length, inch) with the two limit texts.
BOXTEXTS SizeRangeMessage(bool width, bool inch, const std::wstring& low, const std::wstring& high);
// A question of "ChgMessageStr": caption row 0, lead-in row 1 and the rows
// given, with "\n" markers as line breaks.
BOXTEXTS ChangeQuestion(std::initializer_list<int> rows);

// The leading digits of an edit text as a number (a sign for the signed
// form); -1 (unsigned) or 0 (signed) when there are none. Numbers beyond
// the range of a long saturate.
long ParseUnsigned(const std::wstring& text);
long ParseSigned(const std::wstring& text);
// Whether the whole edit text is one whole number: blanks around it, a sign
// and digits only. "1e3", "3x" and "3.5" are not; a field that must hold a
// count refuses them as it refuses letters.
bool IsWholeNumberText(const std::wstring& text);
