// The placeholder of a template line: "%s{" kind "(" name ")" ... ","
// maximum length "," character set "," cipher "}". It names one value of the
// job and how the line wants it.
#pragma once

#include <cstddef>

inline constexpr int kMacroValueLimit = 512;  // no value is longer than this buffer

struct MACRO_PLACEHOLDER {
  bool api;       // kind "API": a job or system value; else a setting
  char name[32];  // at most 31 characters, compared exactly
  int maxLength;  // 0..512; 512 stands for "no maximum"
  bool utf8;      // character set "UTF8", else the system's ANSI code page
  int cipher;     // 0 none, 1 "DES", 2 "AES": either asks for the device's encryption
  size_t length;  // bytes from the "%" through the closing "}"
};

// Parses the placeholder at `text` (which begins at its "%"); false when it
// is not a valid one: no "(" or ")", a name of 32 or more characters, a
// comma missing, a maximum length of more than three characters, or no "}"
// after the third comma.
bool ParseMacroPlaceholder(const char* text, MACRO_PLACEHOLDER* out);

// The text opens a placeholder ("%s{").
bool IsMacroPlaceholder(const char* text);
