// Where a stored list lives: the printer data of the printer (shared presets
// and watermarks) or the printer's per-user key (personal ones and their
// order). One small interface over both, so the lists are read and written by
// one piece of code each; tests put values of their own in its place.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/handles/handles.h"

class NamedValues {
 public:
  virtual ~NamedValues() = default;
  // ERROR_SUCCESS with the value's type and size; with a buffer too small
  // ERROR_MORE_DATA and the size needed.
  virtual DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const = 0;
  virtual DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) = 0;
  virtual DWORD Remove(const WCHAR* name) = 0;
};

// The printer data of an open printer (not owned).
class PrinterDataValues : public NamedValues {
 public:
  explicit PrinterDataValues(HANDLE printer) : printer_(printer) {}
  DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const override;
  DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) override;
  DWORD Remove(const WCHAR* name) override;

 private:
  HANDLE printer_;
};

// An open registry key (owned: closed with the object).
class RegistryValues : public NamedValues {
 public:
  explicit RegistryValues(RegKey key) : key_(std::move(key)) {}
  bool IsOpen() const { return static_cast<bool>(key_); }
  DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const override;
  DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) override;
  DWORD Remove(const WCHAR* name) override;

 private:
  RegKey key_;
};

// The printer's per-user key (made when missing), where the personal presets
// and the order live; not open when there is no user hive or no printer.
RegistryValues OpenPersonalPresetValues(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName);

// A value whole into `bytes` (at most 1 MiB): ERROR_SUCCESS, ERROR_FILE_NOT_FOUND
// when it is missing, or the error that kept it from being read.
DWORD ReadValueBytes(const NamedValues& values, const WCHAR* name, std::vector<BYTE>* bytes, DWORD* type);

// A 32-bit count value; false when missing or of another size.
bool ReadPresetCount(const NamedValues& values, const WCHAR* name, DWORD* count);
// A numbered value name: the format with one number.
std::wstring NumberedValueName(const WCHAR* format, unsigned number);
