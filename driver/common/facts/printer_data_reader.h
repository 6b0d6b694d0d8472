// The printer's data values (what GetPrinterData reads). A job's steps read
// a local printer's values below one open of its data key instead of one
// spooler question (three key opens) per value.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles/handles.h"

// GetPrinterDataW's answer for `name` of `printer`, from the spooler.
DWORD ReadPrinterData(HANDLE printer, const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed);

// Reads one printer's values. Once Open has found a local printer's data key,
// every value is read from it when it is asked for (so nothing is older than
// the question); without a local name (a connection to another machine's
// printer), or when the key cannot be opened for another reason than its
// absence, the spooler answers as usual.
class PrinterDataReader {
 public:
  PrinterDataReader() = default;
  explicit PrinterDataReader(HANDLE printer) : printer_(printer) {}
  PrinterDataReader(const PrinterDataReader&) = delete;
  PrinterDataReader& operator=(const PrinterDataReader&) = delete;

  // `localPrinterName`: the name of the printer's key under the machine's
  // printers (as the printer's own name gives it), empty when it has none.
  void Open(HANDLE printer, const std::wstring& localPrinterName);
  // Back to the spooler's answers.
  void Close();

  HANDLE printer() const { return printer_; }
  // GetPrinterDataW's answer for `name`.
  DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) const;

 private:
  HANDLE printer_ = nullptr;
  RegKey key_;           // the printer's data key, when it is open
  bool absent_ = false;  // the local printer has no data key: it holds no value
};
