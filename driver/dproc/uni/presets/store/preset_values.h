// Where a preset list lives: the printer data of the printer (shared
// presets) or the printer's per-user key (personal presets and the order).
// One small interface over both, so the chunked lists are read and written
// by one piece of code.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "common/handles/handles.h"

class PresetValues {
 public:
  virtual ~PresetValues() = default;
  // ERROR_SUCCESS with the value's type and size; with a buffer too small
  // ERROR_MORE_DATA and the size needed.
  virtual DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const = 0;
  virtual DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) = 0;
  virtual DWORD Remove(const WCHAR* name) = 0;
};

// The printer data of an open printer (not owned).
class PrinterDataValues : public PresetValues {
 public:
  explicit PrinterDataValues(HANDLE printer) : printer_(printer) {}
  DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const override;
  DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) override;
  DWORD Remove(const WCHAR* name) override;

 private:
  HANDLE printer_;
};

// An open registry key (owned: closed with the object).
class RegistryValues : public PresetValues {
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

// A 32-bit count value; false when missing or of another size.
bool ReadPresetCount(const PresetValues& values, const WCHAR* name, DWORD* count);
// A numbered value name: the format with one number.
std::wstring NumberedValueName(const WCHAR* format, unsigned number);
