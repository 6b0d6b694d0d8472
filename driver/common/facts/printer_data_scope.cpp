#include "common/facts/printer_data_scope.h"

#include <winspool.h>

#include "common/facts/printer_facts.h"

namespace {

thread_local PrinterDataScope* t_data = nullptr;

// A name longer than a printer's name can be names no printer's key.
constexpr size_t kMostNameChars = 259;

}  // namespace

PrinterDataScope::PrinterDataScope(HANDLE printer, const std::wstring& localPrinterName)
    : printer_(printer), outer_(t_data) {
  t_data = this;
  if (printer == nullptr || localPrinterName.empty() || localPrinterName.size() > kMostNameChars) return;
  const std::wstring path = LocalPrinterKeyPath(localPrinterName.c_str()) + L"\\PrinterDriverData";
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key);
  if (opened == ERROR_SUCCESS) key_.reset(key);
  // A printer whose key has no data key has no value: the spooler would
  // find none either.
  absent_ = opened == ERROR_FILE_NOT_FOUND;
}

PrinterDataScope::~PrinterDataScope() { t_data = outer_; }

DWORD PrinterDataScope::Read(HANDLE printer, const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) {
  for (const PrinterDataScope* s = t_data; s != nullptr && printer != nullptr; s = s->outer_) {
    if (s->printer_ != printer) continue;
    if (s->absent_) {
      if (needed != nullptr) *needed = 0;
      return ERROR_FILE_NOT_FOUND;
    }
    if (s->key_.get() == nullptr) break;
    DWORD bytes = data != nullptr ? size : 0;
    const LONG status = RegQueryValueExW(s->key_.get(), name, nullptr, type, data, &bytes);
    if (needed != nullptr) *needed = bytes;
    // Asked for its size only, a value answers as the spooler does: more
    // data than the empty buffer holds.
    return status == ERROR_SUCCESS && data == nullptr && bytes > 0 ? ERROR_MORE_DATA : static_cast<DWORD>(status);
  }
  return GetPrinterDataW(printer, const_cast<LPWSTR>(name), type, data, size, needed);
}
