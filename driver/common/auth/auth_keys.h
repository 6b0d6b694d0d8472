// Where a user's authentication settings for a printer live: the keys
// Authentication, AccountTrack and SecurePrint below the per-user printer key
// "Software\<vendor>\<driver name>\<printer name>" in the calling user's own
// hive. The printer name loses its leading backslashes, as in every other
// per-user printer key, so a connection's settings lie beside its other
// per-user values and every library finds them at the same place.
#pragma once

#include <windows.h>

#include "common/facts/scoped_reg_key.h"

inline constexpr DWORD kAuthRegPathChars = 260;  // path and terminator

// The three keys' names below the per-printer key.
inline constexpr WCHAR kAuthenticationKeyName[] = L"Authentication";
inline constexpr WCHAR kAccountTrackKeyName[] = L"AccountTrack";
inline constexpr WCHAR kSecurePrintKeyName[] = L"SecurePrint";

// The per-printer path into `path` (260 characters); 1 on success, 0 when
// the handle or buffer is null, the driver name cannot be read or the path
// would not fit. An unreadable printer name counts as empty.
BOOL BuildPrinterRegPath(HANDLE printer, WCHAR* path);
// The same from names already had: `driverName` must be given, a null or
// empty `printerName` counts as empty.
BOOL BuildPrinterRegPathFor(const WCHAR* driverName, const WCHAR* printerName, WCHAR* path);

// Open or create the key "<per-printer path>\<subKey>" with all access
// through the user's own hive; 1 with the key (the caller closes it), else 0.
BOOL OpenPrinterUserSubKey(HANDLE printer, const WCHAR* subKey, HKEY* key);

// Open or create the key with all access through the user's own hive; 1 with
// the key (the caller closes it), else 0.
BOOL OpenAuthenticationKey(HANDLE printer, HKEY* key);
BOOL OpenAccountTrackKey(HANDLE printer, HKEY* key);
BOOL OpenSecurePrintKey(HANDLE printer, HKEY* key);

// One of the keys above, opened for a scope and closed with it; holds null
// when it could not be opened.
class ScopedAuthKey : public ScopedRegKey {
 public:
  ScopedAuthKey(HANDLE printer, BOOL (*open)(HANDLE, HKEY*)) {
    if (!open(printer, slot())) *slot() = nullptr;
  }
};
