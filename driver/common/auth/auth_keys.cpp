/*
 * Builds the registry path of a printer's per-user settings and opens the authentication keys
 * below it. The three named openers go through OpenPrinterUserSubKey to BuildPrinterRegPath, which
 * queries the driver and printer names and leaves the assembly to BuildPrinterRegPathFor. A caller
 * that already has both names can start at the latter.
 */
#include "common/auth/auth_keys.h"

#include <string>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/user_reg_key.h"
#include "common/facts/vendor_word.h"

namespace {

constexpr DWORD kPrinterNameChars = 512;

}  // namespace

BOOL OpenPrinterUserSubKey(HANDLE printer, const WCHAR* subKey, HKEY* key) {
  if (key == nullptr) return FALSE;
  *key = nullptr;
  WCHAR path[kAuthRegPathChars];
  if (!BuildPrinterRegPath(printer, path)) return FALSE;
  std::wstring full = std::wstring(path) + L"\\" + subKey;
  // The limit is tested again with the subkey added: a path of 250 characters passes on its own,
  // but "\SecurePrint" makes it 262.
  if (full.size() >= kAuthRegPathChars) return FALSE;
  return OpenUserRegKey(0, 0, full.c_str(), key) == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL BuildPrinterRegPath(HANDLE printer, WCHAR* path) {
  if (printer == nullptr || path == nullptr) return FALSE;
  path[0] = L'\0';
  WCHAR driver[kDriverNameChars];
  if (!QueryDriverName(printer, driver)) return FALSE;
  WCHAR name[kPrinterNameChars];
  // A failed name query passes null, so only an unreadable driver name stops the build here.
  return BuildPrinterRegPathFor(driver, QueryPrinterName(printer, name, kPrinterNameChars) ? name : nullptr, path);
}

BOOL BuildPrinterRegPathFor(const WCHAR* driverName, const WCHAR* printerName, WCHAR* path) {
  if (driverName == nullptr || path == nullptr) return FALSE;
  path[0] = L'\0';
  WCHAR sub[kPrinterRegPathChars] = L"";
  if (printerName != nullptr && printerName[0] != L'\0' &&
      GetPrinterRegPath(printerName, nullptr, sub) != ERROR_SUCCESS)
    sub[0] = L'\0';
  std::wstring full = BuildUserPrinterKeyPath(GetVendorWord(), driverName, sub, nullptr);
  if (full.size() >= kAuthRegPathChars) return FALSE;
  // wstring::copy writes no terminator, so the next line adds it; the size test above keeps room
  // for it, 259 characters being the longest path taken.
  full.copy(path, full.size());
  path[full.size()] = L'\0';
  return TRUE;
}

BOOL OpenAuthenticationKey(HANDLE printer, HKEY* key) { return OpenPrinterUserSubKey(printer, kAuthenticationKeyName, key); }

BOOL OpenAccountTrackKey(HANDLE printer, HKEY* key) { return OpenPrinterUserSubKey(printer, kAccountTrackKeyName, key); }

BOOL OpenSecurePrintKey(HANDLE printer, HKEY* key) { return OpenPrinterUserSubKey(printer, kSecurePrintKeyName, key); }
