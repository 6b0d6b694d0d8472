// Conversions from the UTF-8 of the sources to what the files store:
// UTF-16LE texts and single-byte (Windows-1252) command and key texts.
#pragma once

#include <cstdint>
#include <string>

#include "source_error.h"

namespace xqfc {

// UTF-8 to UTF-16; invalid UTF-8 fails at `where`.
std::u16string ToUtf16(const std::string& utf8, const Where& where);
// UTF-8 to Windows-1252 bytes; a character that code page lacks fails.
std::string ToAnsi(const std::string& utf8, const Where& where);
// UTF-16 back to UTF-8, for listings.
std::string ToUtf8(const std::u16string& text);

// A decimal or 0x-hexadecimal integer, optionally signed, within [lo, hi].
int64_t ParseNumber(const std::string& text, int64_t lo, int64_t hi, const Where& where);

}  // namespace xqfc
