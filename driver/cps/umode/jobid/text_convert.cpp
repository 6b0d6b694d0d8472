/*
 * Converts UTF-16 text through a temporary buffer large enough for the whole result, then copies
 * the part that fits into the caller's buffer. Cutting after the conversion lets the cut helpers
 * work on real bytes and find a character boundary.
 */
#include "cps/umode/jobid/text_convert.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Enough for UTF-8: one UTF-16 unit takes at most three bytes, and a surrogate pair takes four for
// its two units.
constexpr int kBytesPerChar = 3;

BOOL Convert(const WCHAR* text, int length, char* out, size_t outSize, UINT codePage) {
  if (out == nullptr || outSize == 0) return FALSE;
  memset(out, 0, outSize);
  if (text == nullptr || length <= 0) return FALSE;
  const size_t workSize = static_cast<size_t>(length) * kBytesPerChar;
  std::unique_ptr<char[]> work(new (std::nothrow) char[workSize]);
  if (!work) return FALSE;
  const int converted =
      WideCharToMultiByte(codePage, 0, text, length, work.get(), static_cast<int>(workSize), nullptr, nullptr);
  if (converted <= 0) return FALSE;
  const size_t kept = codePage == CP_UTF8 ? Utf8CutLength(work.get(), converted, outSize - 1)
                                          : CodePageCutLength(work.get(), converted, outSize - 1, codePage);
  memcpy(out, work.get(), kept);
  out[kept] = '\0';
  return kept > 0 ? TRUE : FALSE;
}

}  // namespace

// Bytes 61 C3 A9 with limit 2: A9 is a continuation byte, so the cut moves back to 1 and only 61
// stays.
size_t Utf8CutLength(const char* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  size_t cut = limit;
  // Back over continuation bytes to the start of the character that would be split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

// Walks from the front because a trail byte can have the value of a lead byte, so a boundary
// cannot be told from the end.
size_t CodePageCutLength(const char* text, size_t length, size_t limit, UINT codePage) {
  size_t i = 0;
  while (i < length) {
    const size_t step = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[i])) && i + 1 < length ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

BOOL WideToAnsiAlloc(const WCHAR* text, int length, char* out, size_t outSize, UINT codePage) {
  return Convert(text, length, out, outSize, codePage);
}

BOOL WideToUtf8Alloc(const WCHAR* text, int length, char* out, size_t outSize) {
  return Convert(text, length, out, outSize, CP_UTF8);
}
