/*
 * Cuts or converts text for PJL lines, reads numbers from text and filters out bytes that a quoted
 * value may not hold. CopyPJLString bounds the text first and expands line breaks last, in place
 * and without changing the length. The strip functions compact in place too, writing at an index
 * that never passes the one they read.
 */
#include "cps/umode/queries/pjl_text.h"

#include <cstring>

#include "cps/umode/jobid/text_convert.h"

namespace {

constexpr int kMaxConvertChars = 511;
constexpr size_t kMaxDigits = 10;

// Pairs of backslashes become CR LF; a trail byte of an ANSI double-byte
// character is never taken for a backslash.
void BackslashPairsToLineBreaks(char* text, bool utf8) {
  for (size_t i = 0; text[i] != '\0';) {
    if (!utf8 && IsDBCSLeadByte(static_cast<BYTE>(text[i])) && text[i + 1] != '\0') {
      i += 2;
    } else if (text[i] == '\\' && text[i + 1] == '\\') {
      // Two bytes replace two, so nothing moves: of three backslashes in a row, the first two
      // become CR LF and the third stays.
      text[i] = '\r';
      text[i + 1] = '\n';
      i += 2;
    } else {
      ++i;
    }
  }
}

}  // namespace

BOOL CopyPJLString(const char* text, BOOL convert, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return FALSE;
  out[0] = '\0';
  if (text == nullptr) return TRUE;
  if (convert) {
    WCHAR wide[kMaxConvertChars + 1];
    const int chars =
        MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(strnlen(text, kMaxConvertChars)), wide, kMaxConvertChars);
    // An empty text or a failed conversion gives no characters, so `out` stays empty and the
    // answer is still TRUE.
    if (chars > 0) WideToUtf8Alloc(wide, chars, out, capacity);
  } else {
    const size_t length = strnlen(text, capacity);
    const size_t kept = CodePageCutLength(text, length, capacity - 1, CP_ACP);
    memcpy(out, text, kept);
    out[kept] = '\0';
  }
  BackslashPairsToLineBreaks(out, convert != FALSE);
  return TRUE;
}

uint32_t ParseDecimalText(const char* text) {
  if (text == nullptr) return 0;
  uint32_t value = 0;
  uint32_t place = 1;
  for (size_t i = strnlen(text, kMaxDigits); i > 0; --i) {
    const unsigned digit = static_cast<unsigned char>(text[i - 1]) & 0x0F;
    // A skipped character still uses up its place: "2-5" gives 5 + 200 = 205.
    if (digit <= 9) value += digit * place;
    place *= 10;
  }
  return value;
}

size_t StripPjlUnsafeBytes(char* text, size_t length) {
  if (text == nullptr) return 0;
  size_t kept = 0;
  for (size_t i = 0; i < length; ++i)
    if (IsPjlSafeByte(static_cast<unsigned char>(text[i]))) text[kept++] = text[i];
  return kept;
}

size_t StripPjlUnsafeBytes(char* text) {
  if (text == nullptr) return 0;
  const size_t kept = StripPjlUnsafeBytes(text, strlen(text));
  text[kept] = '\0';
  return kept;
}

size_t StripPjlUnsafeChars(WCHAR* text) {
  if (text == nullptr) return 0;
  size_t kept = 0;
  for (size_t i = 0; text[i] != L'\0'; ++i)
    if (text[i] >= 0x20 && text[i] != 0x7F && text[i] != L'"') text[kept++] = text[i];
  text[kept] = L'\0';
  return kept;
}
