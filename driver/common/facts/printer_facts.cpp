#include "common/facts/printer_facts.h"

#include <winspool.h>

#include <cwchar>
#include <memory>
#include <string>
#include <new>

#include "common/handles/handles.h"

namespace {

// The first size tried for a spooler record: most records fit, so the
// spooler is asked once instead of once for the size and again for the data.
constexpr DWORD kFirstInfoBytes = 4096;

// GetPrinterW or GetPrinterDriverW at `level` into an owned buffer.
template <typename Query>
std::shared_ptr<const BYTE[]> QueryInfo(Query query) {
  DWORD size = kFirstInfoBytes;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::shared_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[size]);
    if (!buffer) return nullptr;
    DWORD needed = 0;
    if (query(buffer.get(), size, &needed)) return buffer;
    // A record that grew between two questions is asked for again.
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= size) return nullptr;
    size = needed;
  }
  return nullptr;
}

// The kinds of record a scope keeps: the printer's information by its level,
// and the driver's level-1 information.
constexpr int kDriverRecord = -1;

std::shared_ptr<const BYTE[]> ReadRecord(HANDLE printer, int kind) {
  if (kind == kDriverRecord) {
    return QueryInfo([&](BYTE* data, DWORD size, DWORD* needed) {
      return GetPrinterDriverW(printer, nullptr, 1, data, size, needed);
    });
  }
  return QueryInfo([&](BYTE* data, DWORD size, DWORD* needed) {
    return GetPrinterW(printer, static_cast<DWORD>(kind), data, size, needed);
  });
}

std::shared_ptr<const BYTE[]> PrinterInfo(HANDLE printer, DWORD level) {
  if (printer == nullptr) return nullptr;
  return PrinterRecordsScope::Find(printer, static_cast<int>(level), &ReadRecord);
}

// The innermost scope of this thread.
thread_local PrinterRecordsScope* t_scope = nullptr;

// Copies `text` into `out` when it fits with its terminating zero.
BOOL CopyIfFits(const WCHAR* text, WCHAR* out, DWORD capacity) {
  if (text == nullptr) return FALSE;
  const size_t length = wcsnlen(text, capacity);
  if (length >= capacity) return FALSE;
  wmemcpy(out, text, length + 1);
  return TRUE;
}

std::shared_ptr<const BYTE[]> DriverInfo(HANDLE printer) {
  if (printer == nullptr) return nullptr;
  return PrinterRecordsScope::Find(printer, kDriverRecord, &ReadRecord);
}

}  // namespace

PrinterRecordsScope::PrinterRecordsScope(HANDLE printer) : printer_(printer), outer_(t_scope) { t_scope = this; }

PrinterRecordsScope::~PrinterRecordsScope() { t_scope = outer_; }

std::shared_ptr<const BYTE[]> PrinterRecordsScope::Find(HANDLE printer, int kind,
                                                        std::shared_ptr<const BYTE[]> (*read)(HANDLE, int)) {
  PrinterRecordsScope* scope = t_scope;
  while (scope != nullptr && (scope->printer_ == nullptr || scope->printer_ != printer)) scope = scope->outer_;
  if (scope == nullptr) return read(printer, kind);
  const auto kept = scope->records_.find(kind);
  if (kept != scope->records_.end()) return kept->second;
  std::shared_ptr<const BYTE[]> record = read(printer, kind);
  if (record) {
    try {
      scope->records_.emplace(kind, record);
    } catch (const std::bad_alloc&) {
      // Not kept: the next question reads it again.
    }
  }
  return record;
}

BOOL QueryPrinterName(HANDLE printer, WCHAR* name, DWORD capacity) {
  if (name == nullptr || capacity == 0) return FALSE;
  name[capacity - 1] = L'\0';
  const std::shared_ptr<const BYTE[]> record = PrinterInfo(printer, 1);
  // The name alone is needed: the short level-1 information gives it
  // without the settings and the DEVMODE the full record carries.
  return record && CopyIfFits(reinterpret_cast<const PRINTER_INFO_1W*>(record.get())->pName, name, capacity);
}

BOOL QueryDriverName(HANDLE printer, WCHAR* name) {
  if (name == nullptr) return FALSE;
  wmemset(name, L'\0', kDriverNameChars);
  if (printer == nullptr) return FALSE;
  const std::shared_ptr<const BYTE[]> record = DriverInfo(printer);
  return record && CopyIfFits(reinterpret_cast<const DRIVER_INFO_1W*>(record.get())->pName, name, kDriverNameChars);
}

BOOL IsPrinterRawOnly(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  return info && (reinterpret_cast<const PRINTER_INFO_2W*>(info.get())->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0;
}

BOOL QueryPrinterPort(HANDLE printer, std::wstring* port, DWORD* attributes) {
  auto info = PrinterInfo(printer, 2);
  if (!info) return FALSE;
  const auto* record = reinterpret_cast<const PRINTER_INFO_2W*>(info.get());
  if (port != nullptr) *port = record->pPortName != nullptr ? record->pPortName : L"";
  if (attributes != nullptr) *attributes = record->Attributes;
  return TRUE;
}

std::wstring QueryPrinterDriverName(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  const WCHAR* driver = info ? reinterpret_cast<const PRINTER_INFO_2W*>(info.get())->pDriverName : nullptr;
  return driver != nullptr ? std::wstring(driver) : std::wstring();
}

std::wstring PrinterKeyName(const WCHAR* printerName) {
  std::wstring name = printerName;
  for (WCHAR& c : name) {
    if (c == L'\\') c = L',';
  }
  return name;
}

std::wstring LocalPrinterKeyPath(const WCHAR* printerName) {
  return L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + PrinterKeyName(printerName);
}

BOOL IsPrinterKeyMissing(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  if (!info) return FALSE;
  const WCHAR* name = reinterpret_cast<const PRINTER_INFO_2W*>(info.get())->pPrinterName;
  if (name == nullptr || wcsnlen(name, kDriverNameChars) >= kDriverNameChars) return FALSE;
  const std::wstring path = LocalPrinterKeyPath(name);
  RegKey key;
  const LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key.out());
  return result == ERROR_FILE_NOT_FOUND;
}
