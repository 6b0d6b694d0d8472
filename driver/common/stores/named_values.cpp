/*
 * Gives a printer's data and an open registry key the same read, write and remove calls, each
 * passing on the status of the Windows function behind it. The reading helpers use only that
 * interface, so they serve either store. A registry store whose key did not open still exists and
 * answers its calls with ERROR_INVALID_HANDLE.
 */
#include "common/stores/named_values.h"

#include <winspool.h>

#include <cwchar>
#include <utility>

#include "common/facts/printer_reg_path.h"

DWORD PrinterDataValues::Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const {
  return GetPrinterDataW(printer_, const_cast<WCHAR*>(name), type, data, size, got);
}

DWORD PrinterDataValues::Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) {
  return SetPrinterDataW(printer_, const_cast<WCHAR*>(name), type, const_cast<BYTE*>(data), size);
}

// Printer data is the "PrinterDriverData" key of the printer's data; the
// keyed call deletes from it as the plain one would.
DWORD PrinterDataValues::Remove(const WCHAR* name) {
  return DeletePrinterDataExW(printer_, L"PrinterDriverData", name);
}

DWORD RegistryValues::Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const {
  if (!key_) return ERROR_INVALID_HANDLE;
  *got = size;
  // On entry `got` has to hold the buffer's size; the call replaces it with the value's size.
  return RegQueryValueExW(key_.get(), name, nullptr, type, data, got);
}

DWORD RegistryValues::Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) {
  if (!key_) return ERROR_INVALID_HANDLE;
  return RegSetValueExW(key_.get(), name, 0, type, data, size);
}

DWORD RegistryValues::Remove(const WCHAR* name) {
  if (!key_) return ERROR_INVALID_HANDLE;
  return RegDeleteValueW(key_.get(), name);
}

RegistryValues OpenPersonalPresetValues(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName) {
  RegKey key;
  // Null names are caught before OpenUserPrinterKey is called, and any failure ends in an empty
  // key.
  if (vendor == nullptr || printerName == nullptr || driverName == nullptr ||
      OpenUserPrinterKey(vendor, driverName, printerName, nullptr, true, key.out()) != ERROR_SUCCESS)
    key.reset();
  return RegistryValues(std::move(key));
}

bool ReadPresetCount(const NamedValues& values, const WCHAR* name, DWORD* count) {
  DWORD type = 0;
  DWORD got = 0;
  DWORD value = 0;
  // `count` is written only on success, so a caller's default survives a missing or two-byte
  // value.
  if (values.Read(name, &type, reinterpret_cast<BYTE*>(&value), sizeof value, &got) != ERROR_SUCCESS ||
      got != sizeof value)
    return false;
  *count = value;
  return true;
}

std::wstring NumberedValueName(const WCHAR* format, unsigned number) {
  WCHAR name[64] = {};
  swprintf(name, 64, format, number);
  return name;
}

DWORD ReadValueBytes(const NamedValues& values, const WCHAR* name, std::vector<BYTE>* bytes, DWORD* type) {
  constexpr DWORD kLargestValue = 1u << 20;
  DWORD kind = 0;
  DWORD got = 0;
  DWORD status = values.Read(name, &kind, nullptr, 0, &got);
  // Asked without a buffer, the registry reports success and printer data ERROR_MORE_DATA; both
  // leave the size in `got`.
  if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return status;
  if (got > kLargestValue) return ERROR_INVALID_DATA;
  bytes->assign(got, 0);
  if (got != 0) {
    const DWORD size = got;
    // The value may change between the two calls: a grown one fails here with ERROR_MORE_DATA, a
    // shrunken one is trimmed below.
    status = values.Read(name, &kind, bytes->data(), size, &got);
    if (status != ERROR_SUCCESS) return status;
    if (got > size) return ERROR_INVALID_DATA;
    bytes->resize(got);
  }
  if (type != nullptr) *type = kind;
  return ERROR_SUCCESS;
}
