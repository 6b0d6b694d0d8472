// What every settings entry point begins with: the caller's ANSI names, the
// printer opened, and the printer's DEVMODE with the private settings in it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/handles/handles.h"
#include "common/oemdev/oemdev.h"

// Longest name or path taken, in characters; a longer one is refused rather
// than cut (a cut path would name another file).
inline constexpr size_t kSprinstNameChars = 259;

// The caller's ANSI text (system code page, at most 4095 bytes read) as
// UTF-16; false when it is empty, unterminated within 4096 bytes or longer
// than `longest` characters.
bool TakeSprinstName(const char* text, std::wstring* name, size_t longest = kSprinstNameChars);

enum class PrinterAccess { Default, AdministerWhenAllowed, Administer };

class PrinterSettings {
 public:
  // What every file operation begins with: the refusal note started anew
  // (refusal_note.h), both names taken (a bad printer
  // name gives 1, a bad path `badPathCode`; a device's name or a path too
  // long is noted with its cause), the printer opened and its
  // DEVMODE with the private settings fetched. kSprinstDone or the code.
  uint32_t Begin(const char* printerA, const char* pathA, uint32_t badPathCode, PrinterAccess access);
  const std::wstring& path() const { return path_; }

  PrinterSettings() = default;
  ~PrinterSettings();
  PrinterSettings(const PrinterSettings&) = delete;
  PrinterSettings& operator=(const PrinterSettings&) = delete;

  // Opens the printer: with `administer` first with full access, falling back
  // to default access (admin() then false). kSprinstDone or
  // kSprinstPrinterOpen.
  uint32_t Open(const std::wstring& printerName, bool administer, bool requireAdminister);
  // Fetches the DEVMODE as the printer's user gets it and locates the private
  // settings: kSprinstDone, kSprinstDevMode or kSprinstMemory.
  uint32_t LoadDevMode();
  // Stores the DEVMODE as the user's default (level 9) and, with administer
  // rights, as the printer's (level 8). On failure what was stored before is
  // put back. kSprinstDone or kSprinstStore.
  uint32_t StoreDevMode();

  HANDLE handle() const { return printer_.get(); }
  bool admin() const { return admin_; }
  const std::wstring& name() const { return name_; }
  DEVMODEW* devmode() { return devmode_.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(devmode_.data()); }
  OEMDEV* oem() { return oem_; }

 private:
  PrinterHandle printer_;
  bool admin_ = false;
  std::wstring name_;
  std::wstring path_;
  std::vector<BYTE> devmode_;
  OEMDEV* oem_ = nullptr;
};

// Stores a DEVMODE as the user's (level 9) or the printer's (level 8), its
// credentials cleared first.
bool SetPrinterDevMode(HANDLE printer, DWORD level, DEVMODEW* dm);
// A printer-data value: exactly `size` bytes, or false.
bool ReadPrinterBytes(HANDLE printer, const WCHAR* value, void* data, DWORD size);
// Reads a value whatever its size; `present` tells whether it exists.
bool SnapshotPrinterValue(HANDLE printer, const WCHAR* value, std::vector<BYTE>* data, DWORD* type, bool* present);
bool WritePrinterBytes(HANDLE printer, const WCHAR* value, DWORD type, const void* data, DWORD size);
