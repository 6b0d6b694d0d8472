/*
 * Copies the settings an import is about to overwrite into memory and writes them back on request.
 * Snapshot fills the members and notes which parts could be read; Restore consults those notes, so
 * it has to follow Snapshot on the same object. Printer data goes through PrinterValuesSnapshot,
 * which records missing values as well as present ones.
 */
#include "dproc/uni/presets/exchange/exports/stored_values.h"

#include <winspool.h>

#include "common/facts/vendor_word.h"
#include "common/jobrecords/form_list_values.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"

bool PrinterValuesSnapshot::Take(HANDLE printer, std::initializer_list<const WCHAR*> names) {
  values_.clear();
  for (const WCHAR* name : names) {
    Value value{name, {}, REG_BINARY, false};
    // A value that cannot be read ends the walk; a missing one is kept with present false, so that
    // Restore deletes what the import added.
    if (!SnapshotPrinterValue(printer, name, &value.data, &value.type, &value.present)) return false;
    values_.push_back(std::move(value));
  }
  return true;
}

void PrinterValuesSnapshot::Restore(HANDLE printer) const {
  for (const Value& value : values_) {
    if (value.present)
      WritePrinterBytes(printer, value.name, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
    else
      DeletePrinterDataExW(printer, L"PrinterDriverData", value.name);
  }
}

bool StoredValues::Snapshot(bool printerData) {
  for (int n = 1; n <= kPerPageLists; ++n) {
    lists_[n - 1].reset(LoadInterSheetList(printerName_.c_str(), driverName_.c_str(), n));
    // Unlike forms and watermarks, a per-page list that cannot be loaded fails the whole snapshot.
    if (lists_[n - 1] == nullptr) return false;
  }
  {
    RegistryValues values = OpenPersonalPresetValues(GetVendorWord(), printerName_.c_str(), driverName_.c_str());
    formsRead_ = values.IsOpen();
    for (std::wstring& text : formsRead_ ? ReadFormTexts(values, kFormPathChars) : std::vector<std::wstring>{}) {
      if (!text.empty()) forms_.push_back(std::move(text));
    }
  }
  // The shared list is read also when it is not written: the order names
  // its watermarks.
  sharedRead_ = GetPrinterWatermarks(printer_, &shared_) != ListLoad::Failed && printerData;
  personalRead_ = GetUserWatermarks(printerName_.c_str(), driverName_.c_str(), &personal_) != ListLoad::Failed;
  // Read after both watermark lists, since the order is resolved against their entries.
  order_ = GetUserWatermarkOrder(printerName_.c_str(), driverName_.c_str(), shared_.data(), shared_.size(),
                                 personal_.data(), personal_.size());
  // Without printerData values_ stays empty, and its Restore then touches nothing.
  return !printerData || values_.Take(printer_, {L"DevOption", L"CustomPaperData", L"LDCol"});
}

void StoredValues::Restore() {
  for (int n = 1; n <= kPerPageLists; ++n) {
    // Entries are still null when Snapshot stopped at an earlier list.
    if (lists_[n - 1] != nullptr) SaveInterSheetList(printerName_.c_str(), driverName_.c_str(), n, lists_[n - 1].get());
  }
  if (formsRead_) {
    RegistryValues values = OpenPersonalPresetValues(GetVendorWord(), printerName_.c_str(), driverName_.c_str());
    if (values.IsOpen()) WriteFormTexts(values, forms_);
  }
  if (sharedRead_) SetPrinterWatermarks(printerName_.c_str(), shared_.data(), shared_.size());
  if (personalRead_) {
    SetUserWatermarks(printerName_.c_str(), driverName_.c_str(), personal_.data(), personal_.size());
    SetUserWatermarkOrder(printerName_.c_str(), driverName_.c_str(), order_.data(), order_.size());
  }
  values_.Restore(printer_);
}
