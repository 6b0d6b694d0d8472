// Texts on their way into a PJL line: the copy of texts from our own data
// files, the digit reader of counts in them, and the guard every value from
// outside (an application, a user, the device) passes before it is placed
// between the quotes of a PJL value.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Copies `text` into `out` (`capacity` bytes), cut at a character boundary to
// capacity - 1 bytes and always terminated. With `convert` the ANSI text
// (at most 511 characters) is written as UTF-8. Every pair of backslashes
// becomes CR LF, which is how our data files write a line break: use it only
// for texts of our own data files, never for values from outside or secrets.
BOOL CopyPJLString(const char* text, BOOL convert, char* out, size_t capacity);

// The unsigned number of a text of at most 10 characters, read from its last
// character to its first: each character takes the next decimal place and
// adds its low four bits when they are 0 to 9, nothing otherwise.
uint32_t ParseDecimalText(const char* text);

// Removes in place every byte that could end a quoted PJL value or start a
// new command: CR, LF and every other control byte below 0x20, DEL and the
// double quote. Multi-byte characters of UTF-8 and of the ANSI code pages
// never contain these bytes, so they stay whole. Answers the new length.
size_t StripPjlUnsafeBytes(char* text);
// The same over a counted text that need not be terminated; answers the new
// length (the bytes behind it are left as they were).
size_t StripPjlUnsafeBytes(char* text, size_t length);
// For a wide text before its conversion: removes the same characters.
size_t StripPjlUnsafeChars(WCHAR* text);

// Whether a byte may stand inside a quoted PJL value.
constexpr bool IsPjlSafeByte(unsigned char c) { return c >= 0x20 && c != 0x7F && c != '"'; }
