// A printer opened by name for reading for the length of a scope.
#pragma once

#include <windows.h>
#include <winspool.h>

class PrinterByName {
 public:
  // No printer for a null or empty name, or one that does not open.
  explicit PrinterByName(const WCHAR* name) {
    if (name != nullptr && name[0] != L'\0' && !OpenPrinterW(const_cast<WCHAR*>(name), &handle_, nullptr)) {
      handle_ = nullptr;
    }
  }
  ~PrinterByName() {
    if (handle_ != nullptr) ClosePrinter(handle_);
  }
  PrinterByName(const PrinterByName&) = delete;
  PrinterByName& operator=(const PrinterByName&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};
