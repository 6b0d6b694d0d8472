// The printer's data values (what GetPrinterData reads) for the steps of one
// job: a local printer's values are read below one open of its data key
// instead of one spooler question (three key opens) per value.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles/handles.h"

// While a scope lives, ReadPrinterData on its thread answers its printer's
// values from the local printer's data key, opened once when the scope
// begins; every value is still read when it is asked for, so nothing is
// older than the question. Without a local name (a connection to another
// machine's printer), or when the key cannot be opened for another reason
// than its absence, the spooler answers as usual.
class PrinterDataScope {
 public:
  // `localPrinterName`: the name of the printer's key under the machine's
  // printers (as the printer's own name gives it), empty when it has none.
  PrinterDataScope(HANDLE printer, const std::wstring& localPrinterName);
  ~PrinterDataScope();
  PrinterDataScope(const PrinterDataScope&) = delete;
  PrinterDataScope& operator=(const PrinterDataScope&) = delete;

  // GetPrinterDataW's answer for `name`: from the scope of `printer` on this
  // thread when one lives, else from the spooler.
  static DWORD Read(HANDLE printer, const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed);

 private:
  HANDLE printer_;
  PrinterDataScope* outer_;
  RegKey key_;          // the printer's data key, when it is open
  bool absent_ = false;  // the local printer has no data key: it holds no value
};

// PrinterDataScope::Read.
inline DWORD ReadPrinterData(HANDLE printer, const WCHAR* name, DWORD* type, BYTE* data, DWORD size,
                             DWORD* needed) {
  return PrinterDataScope::Read(printer, name, type, data, size, needed);
}
