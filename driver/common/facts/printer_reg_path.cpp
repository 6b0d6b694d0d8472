/*
 * Turns a printer name into the registry path of the user's settings for it. GetPrinterRegPath
 * works out the printer's part, for connections through a look-up in the machine's registry;
 * BuildUserPrinterKeyPath puts vendor and driver in front, and OpenUserPrinterKey runs both and
 * opens the result.
 */
#include "common/facts/printer_reg_path.h"

#include <cwchar>

#include "common/facts/user_reg_key.h"
#include "common/handles/handles.h"

namespace {

constexpr WCHAR kCsrPrefix[] = L"CSR|";
// ARRAYSIZE counts the terminating zero; without it 4 characters are left to compare.
constexpr size_t kCsrPrefixChars = ARRAYSIZE(kCsrPrefix) - 1;
constexpr WCHAR kCsrPrinters[] =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Print\\Providers\\Client Side Rendering Print "
    L"Provider\\Servers\\";

// At most 259 characters fit beside the terminating zero; a longer text leaves the buffer
// untouched.
DWORD CopyPath(const std::wstring& text, WCHAR* path) {
  if (text.size() >= kPrinterRegPathChars) return ERROR_INSUFFICIENT_BUFFER;
  wmemcpy(path, text.c_str(), text.size() + 1);
  return ERROR_SUCCESS;
}

// "CSR|<server>\<printer>": the server, a backslash and the driver that the
// connection key names (the server's printers that share a driver share the
// key).
DWORD ConnectionRegPath(const WCHAR* name, WCHAR* path) {
  const WCHAR* server = name + kCsrPrefixChars;
  const WCHAR* slash = wcschr(server, L'\\');
  // Both parts must be there: "CSR|srv", "CSR|\queue" and "CSR|srv\" are all refused.
  if (slash == nullptr || slash == server || slash[1] == L'\0') return ERROR_INVALID_PARAMETER;
  const std::wstring serverName(server, slash);
  const std::wstring keyPath = std::wstring(kCsrPrinters) + serverName + L"\\Printers\\" + (slash + 1);

  // Room kept for the server and its backslash: "srv" gives 4, so the driver value is read
  // straight into place at path + 4 with 256 characters left.
  const size_t head = serverName.size() + 1;
  if (head >= kPrinterRegPathChars) return ERROR_INSUFFICIENT_BUFFER;
  RegKey key;
  LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, key.out());
  if (result != ERROR_SUCCESS) return static_cast<DWORD>(result);
  DWORD bytes = static_cast<DWORD>((kPrinterRegPathChars - head) * sizeof(WCHAR));
  result = RegGetValueW(key.get(), nullptr, L"Printer Driver", RRF_RT_REG_SZ, nullptr, path + head, &bytes);
  if (result == ERROR_MORE_DATA) return ERROR_INSUFFICIENT_BUFFER;
  if (result != ERROR_SUCCESS) return static_cast<DWORD>(result);
  // The server goes in front only once the value has been read, which completes the path.
  wmemcpy(path, serverName.c_str(), serverName.size());
  path[serverName.size()] = L'\\';
  return ERROR_SUCCESS;
}

}  // namespace

const WCHAR* SkipLeadingBackslashes(const WCHAR* name) {
  while (*name == L'\\') ++name;
  return name;
}

DWORD GetPrinterRegPath(const WCHAR* printerName, const WCHAR* prefix, WCHAR* path) {
  if (printerName == nullptr || path == nullptr) return ERROR_INVALID_PARAMETER;
  const WCHAR* name = SkipLeadingBackslashes(printerName);
  // Tested before the prefix, so a connection name ignores any prefix.
  if (wcsncmp(name, kCsrPrefix, kCsrPrefixChars) == 0) return ConnectionRegPath(name, path);
  if (prefix == nullptr || prefix[0] == L'\0') return CopyPath(name, path);
  const size_t prefixChars = wcslen(prefix);
  // The backslash test makes the prefix match a whole part: with "srv", "srv\q" stays as it is,
  // while "srv2\q" becomes "srv\srv2\q".
  if (wcsncmp(name, prefix, prefixChars) == 0 && name[prefixChars] == L'\\') return CopyPath(name, path);
  return CopyPath(std::wstring(prefix) + L"\\" + name, path);
}

std::wstring BuildUserPrinterKeyPath(const WCHAR* vendor, const WCHAR* driverName, const WCHAR* printerSubPath,
                                     const WCHAR* subKey) {
  std::wstring path = L"Software\\";
  path.append(vendor).append(L"\\").append(driverName).append(L"\\").append(printerSubPath);
  if (subKey != nullptr && subKey[0] != L'\0') path.append(L"\\").append(subKey);
  return path;
}

DWORD OpenUserPrinterKey(const WCHAR* vendor, const WCHAR* driverName, const WCHAR* printerName, const WCHAR* subKey,
                         bool create, HKEY* key) {
  if (key == nullptr) return ERROR_INVALID_PARAMETER;
  *key = nullptr;
  if (vendor == nullptr || driverName == nullptr || driverName[0] == L'\0') return ERROR_INVALID_PARAMETER;
  WCHAR subPath[kPrinterRegPathChars];
  const DWORD result = GetPrinterRegPath(printerName, nullptr, subPath);
  if (result != ERROR_SUCCESS) return result;
  // A name of nothing but backslashes passes GetPrinterRegPath as an empty sub-path; going on
  // would address the driver's key instead of one printer's.
  if (subPath[0] == L'\0') return ERROR_INVALID_PARAMETER;
  const std::wstring path = BuildUserPrinterKeyPath(vendor, driverName, subPath, subKey);
  return OpenUserRegKeyEx(path.c_str(), create, create ? KEY_ALL_ACCESS : KEY_READ, key);
}
