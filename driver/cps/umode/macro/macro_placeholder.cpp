/*
 * Splits one placeholder from left to right. No search starts before the delimiter found last or
 * runs past the first "}", so brackets and commas of later text on the line are not taken. The
 * result is built in a local and copied out once all delimiters are found, so a false answer
 * leaves `out` untouched.
 */
#include "cps/umode/macro/macro_placeholder.h"

#include <cstring>

bool IsMacroPlaceholder(const char* text) { return text != nullptr && std::strncmp(text, "%s{", 3) == 0; }

namespace {

// The signed decimal of at most three characters, as the maximum length
// reads it: leading blanks, a sign, digits up to the first other character.
int ReadMaxLength(const char* begin, const char* end) {
  // An empty part gives 0, "64" gives 64, "600" and "-1" give 512. The caller admits at most three
  // characters, so `value` cannot pass 999 before the cap.
  const char* p = begin;
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  int value = 0;
  while (p < end && *p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
  if (negative || value >= kMacroValueLimit) return kMacroValueLimit;
  return value;
}

const char* FindIn(const char* begin, const char* end, char c) {
  // memchr takes a length, so the search stays before `end`, and an empty range gives null.
  const void* hit = std::memchr(begin, c, static_cast<size_t>(end - begin));
  return static_cast<const char*>(hit);
}

}  // namespace

bool ParseMacroPlaceholder(const char* text, MACRO_PLACEHOLDER* out) {
  if (!IsMacroPlaceholder(text) || out == nullptr) return false;
  // The placeholder ends at the first "}" after its "%"; every part lies before it.
  const char* close = std::strchr(text, '}');
  if (close == nullptr) return false;
  const char* kind = text + 3;
  const char* open = FindIn(kind, close, '(');
  if (open == nullptr) return false;
  const char* name = open + 1;
  const char* nameEnd = FindIn(name, close, ')');
  if (nameEnd == nullptr || nameEnd - name >= static_cast<long>(sizeof out->name)) return false;
  const char* comma1 = FindIn(nameEnd, close, ',');
  if (comma1 == nullptr) return false;
  const char* comma2 = FindIn(comma1 + 1, close, ',');
  if (comma2 == nullptr || comma2 - (comma1 + 1) > 3) return false;
  const char* comma3 = FindIn(comma2 + 1, close, ',');
  if (comma3 == nullptr) return false;

  MACRO_PLACEHOLDER p{};
  // Setting bit 0x20 makes the comparison ignore case, so "api" and "API" match; the length test
  // keeps it before the "(".
  p.api = open - kind >= 3 && (kind[0] | 0x20) == 'a' && (kind[1] | 0x20) == 'p' && (kind[2] | 0x20) == 'i';
  std::memcpy(p.name, name, static_cast<size_t>(nameEnd - name));
  p.maxLength = ReadMaxLength(comma1 + 1, comma2);
  p.utf8 = close - (comma2 + 1) >= 4 && std::strncmp(comma2 + 1, "UTF8", 4) == 0;
  const char* cipher = comma3 + 1;
  if (close - cipher >= 3 && std::strncmp(cipher, "DES", 3) == 0) p.cipher = 1;
  if (close - cipher >= 3 && std::strncmp(cipher, "AES", 3) == 0) p.cipher = 2;
  // For "%s{API(Name),64,UTF8,DES}" the "}" is at offset 24, so the length is 25.
  p.length = static_cast<size_t>(close - text) + 1;
  *out = p;
  return true;
}
