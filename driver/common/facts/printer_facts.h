// Facts about a printer that the settings model needs, read from the spooler
// and the registry. Every query answers 0 (false) when the printer's
// information cannot be read.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

inline constexpr DWORD kDriverNameChars = 260;

// The printer's name (level-1 information) into `name`; its last slot is set
// to 0 first. 0 when it cannot be read or has `capacity` characters or more
// (a cut name would name another printer).
BOOL QueryPrinterName(HANDLE printer, WCHAR* name, DWORD capacity);

// The printer's driver name (level-1 driver information), at most 259
// characters, into a zeroed 260-character buffer.
BOOL QueryDriverName(HANDLE printer, WCHAR* name);

// The queue accepts RAW data only (PRINTER_ATTRIBUTE_RAW_ONLY).
BOOL IsPrinterRawOnly(HANDLE printer);

// The name under which the system lists a printer's key: backslashes become
// commas ("\\server\queue" gives ",,server,queue").
std::wstring PrinterKeyName(const WCHAR* printerName);

// The path of a local printer's key below HKEY_LOCAL_MACHINE.
std::wstring LocalPrinterKeyPath(const WCHAR* printerName);

// 1 when the system has no key for the printer under
// HKLM\System\CurrentControlSet\Control\Print\Printers (the printer is a
// connection to a server's printer); 0 when it has one, when the key cannot
// be opened for another reason, or when the printer cannot be read.
BOOL IsPrinterKeyMissing(HANDLE printer);
