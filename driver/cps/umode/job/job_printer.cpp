#include "cps/umode/job/job_printer.h"

#include <cwchar>
#include <string>

#include "common/facts/printer_facts.h"
#include "common/handles/handles.h"

namespace {

constexpr size_t kMostNameChars = 259;

// The driver's name as the local printer's key holds it (the value the
// spooler answers for the printer's driver); empty when it is not there.
std::wstring KeyDriverName(HKEY printerKey) {
  WCHAR driver[kDriverNameChars + 1] = {};
  DWORD type = 0, bytes = sizeof driver - sizeof(WCHAR);
  if (RegQueryValueExW(printerKey, L"Printer Driver", nullptr, &type, reinterpret_cast<BYTE*>(driver), &bytes) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  driver[bytes / sizeof(WCHAR) < kDriverNameChars ? bytes / sizeof(WCHAR) : kDriverNameChars] = L'\0';
  return wcslen(driver) < kDriverNameChars ? std::wstring(driver) : std::wstring();
}

// The local printer's key under `name`, opened for reading; null when the
// machine has none.
RegKey OpenLocalPrinterKey(const WCHAR* name) {
  if (wcsnlen(name, kMostNameChars + 1) > kMostNameChars) return RegKey();
  const std::wstring path = LocalPrinterKeyPath(name);
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return RegKey();
  return RegKey(opened);
}

// The key of the printer the host named the device after, when the printer
// under that name is a local one: the key's own name value answers for the
// printer's name without a spooler question. Null when the device name
// names no local printer.
RegKey DeviceNameKey(const WCHAR* device, std::wstring* name) {
  if (device == nullptr || device[0] == L'\0') return RegKey();
  RegKey key = OpenLocalPrinterKey(device);
  if (!key) return key;
  WCHAR stored[kMostNameChars + 1] = {};
  DWORD type = 0, bytes = sizeof stored - sizeof(WCHAR);
  if (RegQueryValueExW(key.get(), L"Name", nullptr, &type, reinterpret_cast<BYTE*>(stored), &bytes) != ERROR_SUCCESS ||
      type != REG_SZ || _wcsicmp(stored, device) != 0)
    return RegKey();
  *name = stored;
  return key;
}

}  // namespace

render::JobPrinter FindJobPrinter(HANDLE printer, const WCHAR* device) {
  render::JobPrinter found;
  found.handle = printer;
  RegKey key;
  if (printer != nullptr) key = DeviceNameKey(device, &found.name);
  if (!key) {
    // The name alone is needed: the short level-1 information gives it
    // without the settings and the DEVMODE the full record carries.
    WCHAR asked[512];
    if (!QueryPrinterName(printer, asked, ARRAYSIZE(asked))) return found;
    found.name = asked;
    key = OpenLocalPrinterKey(asked);
  }
  if (!key) return found;
  found.driver = KeyDriverName(key.get());
  found.local = true;
  return found;
}
