// The user's Excel job control switch: non-zero keeps the duplex settings of
// the DEVMODE that a workbook stored.
#pragma once

#include <windows.h>

// The user's "ExcelJobCtrl" (REG_DWORD) in the key that the document sheet
// writes, "Software\<vendor>\<driver>\<printer name>" (the name without its
// leading backslashes), read in the calling user's own hive (so also right
// when the thread is impersonating); `defaultValue` (the description's
// ExcelJobCtrlDefault) when it cannot be read. Reading creates no key.
DWORD GetExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD defaultValue);

// The same value when the user has one: true with it in `value`; false when
// the key or the value is missing or the value is not a 32-bit number.
bool FindExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD* value);

// The same value in the user's per-printer key already opened for reading
// (`userPrinterKey`, null: not there).
DWORD ReadExcelJobCtrl(HKEY userPrinterKey, DWORD defaultValue);

// Writes `value` as the user's "ExcelJobCtrl" of the printer, making the
// per-user key when it is missing (a user who never had one still keeps the
// value). False when the printer's names cannot be asked or the write fails.
bool StoreExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD value);
