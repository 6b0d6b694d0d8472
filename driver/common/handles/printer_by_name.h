// A printer opened by name for reading for the length of a scope.
#pragma once

#include <windows.h>
#include <winspool.h>

#include "common/handles/handles.h"

class PrinterByName {
 public:
  // No printer for a null or empty name, or one that does not open.
  explicit PrinterByName(const WCHAR* name) {
    if (name != nullptr && name[0] != L'\0' && !OpenPrinterW(const_cast<WCHAR*>(name), printer_.out(), nullptr)) {
      printer_.reset();
    }
  }
  HANDLE get() const { return printer_.get(); }
  // Closes the printer before the scope ends.
  void reset() { printer_.reset(); }

 private:
  PrinterHandle printer_;
};
