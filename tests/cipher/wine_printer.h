// A printer of Wine's own spooler for the tests: driver files wineps.drv, port
// FILE:, so that printer data and the spooler's names are real.
#pragma once

#include <windows.h>

#include <string>

class WinePrinter {
 public:
  // Adds the printer (and its driver) unless it exists, and opens it with
  // full access.
  explicit WinePrinter(const std::wstring& name);
  ~WinePrinter();
  WinePrinter(const WinePrinter&) = delete;
  WinePrinter& operator=(const WinePrinter&) = delete;

  HANDLE handle() const { return handle_; }
  const std::wstring& name() const { return name_; }
  // Empties a printer-data value, as on a printer that never had it.
  void ClearData(const WCHAR* value) const;

  static constexpr WCHAR kDriverName[] = L"Zeplor Test Driver";

 private:
  std::wstring name_;
  HANDLE handle_ = nullptr;
};
