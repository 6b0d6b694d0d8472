// Storage places on the device that snippets name: where overlays and
// colour profiles are kept, by the location value of the settings.
#pragma once

#include <cstddef>

// Null for a location value the device has no place for.
const char* GetOverlayLocation(int location);
const char* GetColorProfileLocation(int location);

// Writes `text` (`length` bytes) into `out` as the inside of a PostScript
// string: backslash and parentheses escaped, bytes outside printable ASCII as
// octal escapes. False, with `out` empty, when it does not fit `capacity`
// (terminator included).
bool EscapePostScriptString(const char* text, size_t length, char* out, size_t capacity);
