// Small value and text helpers of the pages, dialogs, presets and settings
// exchange: fixed-point numbers, wide-string copies, the digit filter of edit
// controls, the language tag and driver name that label stored settings,
// name and value splitting.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/oemdev/oemdev_records.h"

// Text to hundredths / thousandths: blanks, a sign, digits, '.' and exactly
// n fraction places (a non-digit counts 0). Long digit runs saturate.
int32_t ParseFixed2(const WCHAR* text);
int32_t ParseFixed3(const WCHAR* text);
// Tenths, hundredths, thousandths to text, cut to the destination.
WCHAR* FormatFixed1(int32_t value, WCHAR* dst, size_t size);
WCHAR* FormatFixed2(int32_t value, WCHAR* dst, size_t size);
WCHAR* FormatFixed3(int32_t value, WCHAR* dst, size_t size);

// A LocalAlloc copy (the caller frees it with LocalFree), or null.
WCHAR* DupString(const WCHAR* text);
// a (a LocalAlloc block) then b in a new block; a is freed whenever both are
// given, also when the new block cannot be had. Null when either is null
// (a is then kept).
WCHAR* AppendString(WCHAR* a, const WCHAR* b);

// Cuts the control's text at its first character that is not a digit (or an
// allowed '-' or '.'), puts the cut text back and the caret behind it.
void FilterNumericEditText(HWND dialog, int controlId, WCHAR* text, bool allowMinus, bool allowPoint);

// Name (up to 259 characters) before the first ',' and value (up to 95)
// after it; both empty without a comma.
inline constexpr size_t kSplitNameChars = 260;
inline constexpr size_t kSplitValueChars = 96;
void SplitCommaString(const WCHAR* text, WCHAR* name, WCHAR* value);

// The tag of a Windows language id ("EN-US"), or its four hexadecimal digits
// upper-cased, into a 64-character buffer.
void LanguageTagOf(int32_t languageId, WCHAR (&tag)[64]);

// The printer's driver name (level-1 driver information, at most 259
// characters) in one library-wide buffer that the next call overwrites;
// empty when it cannot be read. Callers copy it at once.
const WCHAR* GetPrinterDriverName(HANDLE printer);

// 1 when the printer opens with administer access. Only a gate for what a
// page offers: the spooler checks every write itself.
BOOL HasPrinterAdminAccess(const WCHAR* printerName);
