/*
 * Turns texts and bytes into printable lines and writes them to standard output.
 */
#include "dump_print.h"

#include <cstdio>

std::string Utf8(const WCHAR* text) {
  // With length -1 the count includes the terminator: two ASCII letters give 3, and pop_back
  // leaves 2. Empty text gives 1 and failure 0, so both return an empty string.
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
  out.pop_back();
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20 and pass unchanged; a
  // newline becomes \x0A.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void Out(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void HexLines(const uint8_t* bytes, size_t n, size_t base, const char* indent) {
  for (size_t at = 0; at < n; at += 16) {
    size_t end = at + 16 < n ? at + 16 : n;
    bool zero = true;
    for (size_t i = at; i < end; ++i) zero = zero && bytes[i] == 0;
    if (zero) continue;  // records are mostly zero: show what is set
    char line[160];
    // The offset is decimal: 20 bytes with base 16 give lines +016 and +032, the second padded to
    // keep the text column aligned.
    int len = std::snprintf(line, sizeof line, "%s+%03zu:", indent, base + at);
    for (size_t i = 0; i < 16; ++i) {
      if (at + i < end)
        len += std::snprintf(line + len, sizeof line - len, " %02x", bytes[at + i]);
      else
        len += std::snprintf(line + len, sizeof line - len, "   ");
    }
    std::string shown = line;
    shown += "  ";
    for (size_t i = at; i < end; ++i) shown += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
    Out(shown);
  }
}
