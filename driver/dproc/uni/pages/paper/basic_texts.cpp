/*
 * Assembles the page's message boxes and reads numbers from edit texts. Row takes a message from
 * the model's data or from the built-in table, and the range messages then check its conversions
 * before the limits go in, so a text of the wrong shape gives way to an English one. The finished
 * pieces come back as a caption and a text. The number functions work on the edit text alone and
 * leave range checks to the caller.
 */
#include "dproc/uni/pages/paper/basic_texts.h"

#include <climits>
#include <cwctype>

#include "dproc/uni/model/features/msg_str_block.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// What the page shows where the model's data has no text of its own.
constexpr BUILTINTEXT kBuiltinRows[] = {
    {MsgBlock::Message, 1, L"Warning"},
    {MsgBlock::Message, 2, L"The value entered is out of range."},
    {MsgBlock::Message, kZoomRangeRow, L"Enter a zoom between %d and %d percent."},
    {MsgBlock::Message, kCopiesRangeRow, L"Enter a number of copies between %d and %d."},
    {MsgBlock::Change, 0, L"Confirm"},
    {MsgBlock::Change, 1, L"This choice changes other settings:\n"},
    {MsgBlock::Change, kManualZoomBookletRow, L"Booklet printing is switched to 1-sided printing.\n"},
    {MsgBlock::Change, kManualZoomPosterRow, L"Poster printing is switched off.\n"},
    {MsgBlock::Change, kOhpInterleaveRow, L"OHP interleave is switched off.\n"},
};

std::wstring Row(MsgBlock block, int row) { return MessageRowOr(block, row, kBuiltinRows); }

}  // namespace

// Only a backslash followed by n is replaced, so the four characters a\nb become three; any other
// backslash, also one at the very end, is copied as it is.
std::wstring MessageLineBreaks(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      out += L'\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

// A format with exactly two %d conversions and no other conversion; the
// model's text is used only in that shape.
bool TakesTwoNumbers(const std::wstring& format) {
  // "%d%% to %d" passes with two numbers, as %% is skipped as a pair. "%5d" fails because the
  // character after the percent sign is not d, and so does a percent sign at the end.
  int numbers = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != L'%') continue;
    if (i + 1 >= format.size()) return false;
    const wchar_t c = format[++i];
    if (c == L'%') continue;
    if (c != L'd') return false;
    ++numbers;
  }
  return numbers == 2;
}


// Reads digits after leading blanks and ignores what follows them, so "12abc" gives 12. A sign
// with no digit behind it gives `none`, as does "-5" when signs are not allowed.
long Parse(const std::wstring& text, bool allowSign, long none) {
  size_t i = 0;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  bool negative = false;
  if (allowSign && i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  if (i >= text.size() || !std::iswdigit(text[i])) return none;
  long value = 0;
  for (; i < text.size() && std::iswdigit(text[i]); ++i) {
    const int digit = text[i] - L'0';
    // The test comes before the multiplication, so the sum cannot overflow. With a 32-bit long,
    // 214748364 followed by 8 exceeds (2147483647 - 8) / 10 = 214748363 and saturates, while a
    // following 7 still fits. Once saturated, the value stays there for all further digits.
    value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

std::wstring FormatTwoNumbers(const std::wstring& format, const wchar_t* fallback, int a, int b) {
  const MESSAGEARG args[2] = {{false, a, nullptr}, {false, b, nullptr}};
  return FormatMessageArgs(TakesTwoNumbers(format) ? format.c_str() : fallback, args);
}

std::wstring CopiesRangeText(int low, int high) {
  return FormatTwoNumbers(L"", L"[%d...%d]", low, high);
}

BOXTEXTS RangeMessage(int textRow, int low, int high) {
  std::wstring fallback;
  for (const BUILTINTEXT& b : kBuiltinRows) {
    // The built-in text is fetched separately because Row returns the model's text even when its
    // conversions do not fit.
    if (b.block == MsgBlock::Message && b.row == textRow) fallback = b.text;
  }
  const std::wstring range = FormatTwoNumbers(Row(MsgBlock::Message, textRow), fallback.c_str(), low, high);
  return {Row(MsgBlock::Message, 1), RangeWarningText(Row(MsgBlock::Message, 2), range)};
}

BOXTEXTS SizeRangeMessage(bool width, bool inch, const std::wstring& low, const std::wstring& high) {
  const int row = width ? (inch ? 13 : 12) : (inch ? 15 : 14);
  std::wstring format = Row(MsgBlock::Message, row);
  // Only a row that takes exactly two texts formats the limits.
  int texts = 0;
  bool other = false;
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    // Stepping over the character after the percent sign keeps "%%s" from counting as a text.
    if (format[i] != L'%') continue;
    const wchar_t c = format[++i];
    if (c == L's') {
      ++texts;
    } else if (c != L'%') {
      other = true;
    }
  }
  if (texts != 2 || other) format = width ? L"Enter a width from %s to %s." : L"Enter a length from %s to %s.";
  const MESSAGEARG args[2] = {{true, 0, low.c_str()}, {true, 0, high.c_str()}};
  return {Row(MsgBlock::Message, 1), RangeWarningText(Row(MsgBlock::Message, 2),
                                                       FormatMessageArgs(format.c_str(), args))};
}

BOXTEXTS ChangeQuestion(std::initializer_list<int> rows) {
  std::wstring text = Row(MsgBlock::Change, 1);
  for (int row : rows) text += Row(MsgBlock::Change, row);
  // The markers are replaced once, on the joined text; real line breaks of the built-in rows pass
  // through unchanged.
  return {Row(MsgBlock::Change, 0), MessageLineBreaks(text)};
}

// Here -1 tells an empty field from a typed 0; the signed form returns 0 for both.
long ParseUnsigned(const std::wstring& text) { return Parse(text, false, -1); }
long ParseSigned(const std::wstring& text) { return Parse(text, true, 0); }

bool IsWholeNumberText(const std::wstring& text) {
  size_t i = 0;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
  const size_t digits = i;
  while (i < text.size() && std::iswdigit(text[i])) ++i;
  // No digit after the blanks and sign means no number, which refuses "-", "+ 5" and an empty
  // text.
  if (i == digits) return false;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  return i == text.size();
}
