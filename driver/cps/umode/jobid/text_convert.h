// UTF-16 texts converted for the job's output: into a byte buffer of fixed
// size, cut at a character boundary so the device never receives half a
// character, and always terminated.
#pragma once

#include <windows.h>

#include <cstddef>

// `length` characters of `text` into `out` (`outSize` bytes, zero-filled
// first) in `codePage` (CP_ACP for the system's ANSI code page) or UTF-8.
// 1 when at least one byte was written, else 0 (also when the work buffer of
// three bytes per character cannot be had).
BOOL WideToAnsiAlloc(const WCHAR* text, int length, char* out, size_t outSize, UINT codePage);
BOOL WideToUtf8Alloc(const WCHAR* text, int length, char* out, size_t outSize);

// The longest prefix of `length` bytes that ends on a character boundary of
// UTF-8 or of the double-byte code page and fits in `limit` bytes.
size_t Utf8CutLength(const char* text, size_t length, size_t limit);
size_t CodePageCutLength(const char* text, size_t length, size_t limit, UINT codePage);
