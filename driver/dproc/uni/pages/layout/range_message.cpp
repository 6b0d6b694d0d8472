/*
 * Builds warning texts by filling numbers into message rows of the model. Conversions lists the
 * numeric conversions of a text and rejects other kinds; Fill then writes the result when their
 * count equals that of the numbers. The message itself is not passed to swprintf as a format.
 * FormatNumbers tries the model's row before the fallback, and RangeWarning adds caption and
 * lead-in.
 */
#include "dproc/uni/pages/layout/range_message.h"

#include <cwchar>
#include <cwctype>
#include <vector>

#include "dproc/uni/model/features/msg_str_block.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// Fill replaces the characters from start, the '%', up to but not including end. Width 0 means
// that none was given.
struct CONVERSION {
  size_t start;
  size_t end;  // one past the 'd'
  bool zero;
  int width;
};

// The numeric conversions of `format`; false when it has any other.
bool Conversions(const std::wstring& format, std::vector<CONVERSION>* out) {
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != L'%') continue;
    CONVERSION c{i, 0, false, 0};
    size_t j = i + 1;
    if (j < format.size() && format[j] == L'%') {
      i = j;
      continue;
    }
    if (j < format.size() && format[j] == L'0') {
      c.zero = true;
      ++j;
    }
    while (j < format.size() && std::iswdigit(format[j]) && c.width < 10) c.width = c.width * 10 + (format[j++] - L'0');
    if (j >= format.size() || format[j] != L'd') return false;
    c.end = j + 1;
    out->push_back(c);
    i = j;
  }
  return true;
}

std::wstring Fill(const std::wstring& format, const std::vector<CONVERSION>& conversions,
                  std::initializer_list<int> numbers, unsigned negativeWhole) {
  std::wstring out;
  size_t at = 0;
  auto number = numbers.begin();
  unsigned index = 0;
  for (const CONVERSION& c : conversions) {
    for (size_t k = at; k < c.start; ++k) {
      // A "%%" in the literal text comes out as a single '%'.
      if (format[k] == L'%' && k + 1 < c.start && format[k + 1] == L'%') ++k;
      out += format[k];
    }
    wchar_t spec[16];
    // The conversion is rebuilt from its parsed parts: "%02d" has the zero flag and width 2 and
    // comes out the same, while a plain "%d" has width 0 and becomes "%0d", which prints the
    // number without padding.
    swprintf(spec, 16, c.zero ? L"%%0%dd" : L"%%%dd", c.width);
    // An int 0 carries no sign, so the minus is written by hand; numbers after the 32nd have no
    // bit in the mask.
    if (*number == 0 && index < 32 && (negativeWhole >> index & 1u) != 0) out += L'-';
    wchar_t digits[32];
    swprintf(digits, 32, spec, *number++);
    out += digits;
    ++index;
    at = c.end;
  }
  for (size_t k = at; k < format.size(); ++k) {
    if (format[k] == L'%' && k + 1 < format.size() && format[k + 1] == L'%') ++k;
    out += format[k];
  }
  return out;
}

}  // namespace

std::wstring MessageOr(int row, const wchar_t* fallback) {
  std::wstring text = MessageRow(MsgBlock::Message, row);
  return text.empty() ? fallback : text;
}

std::wstring FormatNumbers(const std::wstring& format, const wchar_t* fallback, std::initializer_list<int> numbers,
                           unsigned negativeWhole) {
  std::vector<CONVERSION> conversions;
  if (Conversions(format, &conversions) && conversions.size() == numbers.size()) {
    return Fill(format, conversions, numbers, negativeWhole);
  }
  const std::wstring builtin = fallback;
  // Conversions appends, so entries left by the first attempt must go.
  conversions.clear();
  if (!Conversions(builtin, &conversions) || conversions.size() != numbers.size()) return builtin;
  return Fill(builtin, conversions, numbers, negativeWhole);
}

BOXTEXTS RangeWarning(int rangeRow, const wchar_t* fallback, std::initializer_list<int> numbers,
                      unsigned negativeWhole) {
  return {MessageOr(1, L"Warning"),
          RangeWarningText(MessageOr(2, L"The value is outside the range this setting accepts."),
                           FormatNumbers(MessageRow(MsgBlock::Message, rangeRow), fallback, numbers, negativeWhole))};
}
