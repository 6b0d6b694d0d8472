// Printers of the Wine prefix that tests read and write: Wine's own
// PostScript driver under a test driver name, and printers on "FILE:" made
// once per test program and deleted when it ends.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

inline constexpr const WCHAR* kTestDriver = L"Zeplor Facts Test PS";
// The model's own driver name: a printer of this driver is one of the model.
inline constexpr WCHAR kModelDriver[] = L"VELMORA lumero M5X PS";

// Registers a test environment that adds the test driver and these printers
// (name, printer attributes) before the first test and deletes them after
// the last. Call it from a namespace-scope initialiser of the test program.
bool RegisterTestPrinters(std::initializer_list<std::pair<const WCHAR*, DWORD>> printers);
// The same with a driver name of the test's own (a printer of the model is
// one whose driver carries the model's driver name).
bool RegisterTestPrintersOfDriver(const WCHAR* driver, std::initializer_list<std::pair<const WCHAR*, DWORD>> printers);

// Opens a test printer (the caller closes it); fails the test when missing.
HANDLE OpenTestPrinter(const WCHAR* name);
// Opens with PRINTER_ALL_ACCESS, for writing printer data and forms.
HANDLE OpenTestPrinterForWrite(const WCHAR* name);

// A printer data value of a test printer; empty when it is missing.
std::vector<BYTE> TestPrinterValue(const WCHAR* printerName, const WCHAR* value);

// The calling process's user SID text, as Wine's own function gives it.
std::wstring ProcessUserSidText();

// Deletes a key tree of HKEY_USERS\<process user SID>\<subPath>.
void DeleteUserTree(const std::wstring& subPath);
// Whether HKEY_USERS\<process user SID>\<subPath> exists.
bool UserKeyExists(const std::wstring& subPath);
