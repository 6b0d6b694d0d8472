/*
 * Converts source text between UTF-8, UTF-16 and code page 1252, and reads integers. The
 * conversions ask Windows for the length first and fill a string of that size with a second call.
 * Faults go out through Fail with the caller's position, except in ToUtf8, which takes no position
 * and returns an empty string when the conversion fails.
 */
#include "text_codec.h"

#include <windows.h>

namespace xqfc {

std::u16string ToUtf16(const std::string& utf8, const Where& where) {
  // MultiByteToWideChar returns 0 for a length of 0, which the test below would report as bad
  // UTF-8.
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) Fail(where, "text is not valid UTF-8");
  std::u16string out(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      reinterpret_cast<wchar_t*>(out.data()), n);
  return out;
}

std::string ToAnsi(const std::string& utf8, const Where& where) {
  bool ascii = true;
  for (unsigned char c : utf8) ascii = ascii && c < 0x80;
  if (ascii) return utf8;
  std::u16string wide = ToUtf16(utf8, where);
  const auto* w = reinterpret_cast<const wchar_t*>(wide.data());
  BOOL lossy = FALSE;
  // Without WC_NO_BEST_FIT_CHARS Windows could put in a similar letter and leave lossy unset.
  int n =
      WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, w, static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
  if (n <= 0 || lossy) Fail(where, "text has characters outside the single-byte code page 1252");
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, w, static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string ToUtf8(const std::u16string& text) {
  if (text.empty()) return {};
  const auto* w = reinterpret_cast<const wchar_t*>(text.data());
  int n = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

int64_t ParseNumber(const std::string& text, int64_t lo, int64_t hi, const Where& where) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  // The prefix is looked for behind the sign, so -0x10 is -16; a leading 0 alone stays decimal,
  // and 010 is 10.
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) Fail(where, "\"" + text + "\" is not a number");
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : 99;
    if (digit >= base) Fail(where, "\"" + text + "\" is not a number");
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Checked after each digit, so the value before a step is at most 2^40, and neither the
    // multiplication nor the later negation can overflow.
    if (value > (uint64_t{1} << 40)) Fail(where, "number " + text + " is out of range");
  }
  int64_t result = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
  if (result < lo || result > hi) {
    Fail(where, "number " + text + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  return result;
}

}  // namespace xqfc
