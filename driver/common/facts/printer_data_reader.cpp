#include "common/facts/printer_data_reader.h"

#include <winspool.h>

#include "common/facts/printer_facts.h"

namespace {

// A name longer than a printer's name can be names no printer's key.
constexpr size_t kMostNameChars = 259;

}  // namespace

DWORD ReadPrinterData(HANDLE printer, const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) {
  return GetPrinterDataW(printer, const_cast<LPWSTR>(name), type, data, size, needed);
}

void PrinterDataReader::Open(HANDLE printer, const std::wstring& localPrinterName) {
  Close();
  printer_ = printer;
  if (printer == nullptr || localPrinterName.empty() || localPrinterName.size() > kMostNameChars) return;
  const std::wstring path = LocalPrinterKeyPath(localPrinterName.c_str()) + L"\\PrinterDriverData";
  const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, key_.out());
  if (opened != ERROR_SUCCESS) key_.reset();
  // A printer whose key has no data key has no value: the spooler would
  // find none either.
  absent_ = opened == ERROR_FILE_NOT_FOUND;
}

void PrinterDataReader::Close() {
  key_.reset();
  absent_ = false;
}

DWORD PrinterDataReader::Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) const {
  if (printer_ != nullptr && absent_) {
    if (needed != nullptr) *needed = 0;
    return ERROR_FILE_NOT_FOUND;
  }
  if (printer_ == nullptr || !key_) return ReadPrinterData(printer_, name, type, data, size, needed);
  DWORD bytes = data != nullptr ? size : 0;
  const LONG status = RegQueryValueExW(key_.get(), name, nullptr, type, data, &bytes);
  if (needed != nullptr) *needed = bytes;
  // Asked for its size only, a value answers as the spooler does: more
  // data than the empty buffer holds.
  return status == ERROR_SUCCESS && data == nullptr && bytes > 0 ? ERROR_MORE_DATA : static_cast<DWORD>(status);
}
