// What an import overwrites, kept so that a failure part-way puts the
// printer's stored settings back as they were.
#pragma once

#include <windows.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "dproc/uni/presets/exchange/codec/settings_work.h"

// Printer-data values as they were: rewritten, or deleted when they were
// missing (through the key form of the deletion, which Wine's spooler
// answers with an error instead of ending the process).
class PrinterValuesSnapshot {
 public:
  bool Take(HANDLE printer, std::initializer_list<const WCHAR*> names);
  void Restore(HANDLE printer) const;

 private:
  struct Value {
    const WCHAR* name;
    std::vector<BYTE> data;
    DWORD type = REG_BINARY;
    bool present = false;
  };
  std::vector<Value> values_;
};

// The user's ten per-page lists, overlay forms, personal watermarks and their order and,
// with administer rights, the shared watermarks and the printer data that a
// settings import writes.
class StoredValues {
 public:
  StoredValues(HANDLE printer, std::wstring printerName, std::wstring driverName)
      : printer_(printer), printerName_(std::move(printerName)), driverName_(std::move(driverName)) {}

  // Reads everything the import may write. false when something cannot be read.
  bool Snapshot(bool printerData);
  void Restore();

 private:
  HANDLE printer_;
  std::wstring printerName_;
  std::wstring driverName_;
  std::array<InterSheetPtr, kPerPageLists> lists_;
  // A list that could not be read is not written back.
  bool sharedRead_ = false, personalRead_ = false;
  std::vector<WMKINFO> shared_, personal_;
  std::vector<WMORDER> order_;
  // The user's overlay-form values as stored ("FormCount", "Form<n>").
  bool formsRead_ = false;
  std::vector<std::wstring> forms_;
  PrinterValuesSnapshot values_;
};
