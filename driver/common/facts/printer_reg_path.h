// The printer's part of the per-user key USERPRINTERKEY,
// "Software\<vendor>\<driver name>\<printer sub-path>".
#pragma once

#include <windows.h>

#include <string>

inline constexpr DWORD kPrinterRegPathChars = 260;

// The printer name without its leading backslashes ("\\server\queue" gives
// "server\queue").
const WCHAR* SkipLeadingBackslashes(const WCHAR* name);

// The printer sub-path of `printerName` into `path` (260 characters):
// the name without leading backslashes; for a client-side-rendering
// connection "CSR|<server>\<printer>" the server, a backslash and the
// connection key's "Printer Driver" value; with a `prefix` that the name does
// not already start with (followed by a backslash), "<prefix>\<name>".
// Answers 0, ERROR_INVALID_PARAMETER for no name or a malformed "CSR|" name,
// ERROR_INSUFFICIENT_BUFFER when the result does not fit, or the registry
// error of the connection look-up.
DWORD GetPrinterRegPath(const WCHAR* printerName, const WCHAR* prefix, WCHAR* path);

// "Software\<vendor>\<driver>\<printerSubPath>", then "\<subKey>" when a
// sub-key is given.
std::wstring BuildUserPrinterKeyPath(const WCHAR* vendor, const WCHAR* driverName, const WCHAR* printerSubPath,
                                     const WCHAR* subKey);

// Opens USERPRINTERKEY of the printer (or its `subKey`) in the calling user's
// own hive, the printer sub-path from GetPrinterRegPath. With `create` the key
// is made when missing and opened with full access, else opened for reading.
// Answers 0 with the key, else the error (no user hive: the caller turns the
// feature off).
DWORD OpenUserPrinterKey(const WCHAR* vendor, const WCHAR* driverName, const WCHAR* printerName, const WCHAR* subKey,
                         bool create, HKEY* key);
