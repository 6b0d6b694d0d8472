// Printers of the Wine prefix that the facts tests read: made once per run
// with Wine's own PostScript driver as the driver.
#pragma once

#include <windows.h>

#include <string>

inline constexpr const WCHAR* kTestDriver = L"Zeplor Facts Test PS";
inline constexpr const WCHAR* kLocalPrinter = L"zeplor-facts-local";
inline constexpr const WCHAR* kRawOnlyPrinter = L"zeplor-facts-raw";

// Opens a test printer (the caller closes it); fails the test when missing.
HANDLE OpenTestPrinter(const WCHAR* name);

// The calling process's user SID text, as Wine's own function gives it.
std::wstring ProcessUserSidText();

// Deletes a key tree of HKEY_USERS\<process user SID>\<subPath>.
void DeleteUserTree(const std::wstring& subPath);
// Whether HKEY_USERS\<process user SID>\<subPath> exists.
bool UserKeyExists(const std::wstring& subPath);
