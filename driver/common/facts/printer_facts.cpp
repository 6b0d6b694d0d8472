#include "common/facts/printer_facts.h"

#include <winspool.h>

#include <cwchar>
#include <memory>
#include <new>

namespace {

// The first size tried for a spooler record: most records fit, so the
// spooler is asked once instead of once for the size and again for the data.
constexpr DWORD kFirstInfoBytes = 4096;

// GetPrinterW or GetPrinterDriverW at `level` into an owned buffer.
template <typename Query>
std::unique_ptr<BYTE[]> QueryInfo(Query query) {
  DWORD size = kFirstInfoBytes;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[size]);
    if (!buffer) return nullptr;
    DWORD needed = 0;
    if (query(buffer.get(), size, &needed)) return buffer;
    // A record that grew between two questions is asked for again.
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= size) return nullptr;
    size = needed;
  }
  return nullptr;
}

std::unique_ptr<BYTE[]> PrinterInfo(HANDLE printer, DWORD level) {
  if (printer == nullptr) return nullptr;
  return QueryInfo(
      [&](BYTE* data, DWORD size, DWORD* needed) { return GetPrinterW(printer, level, data, size, needed); });
}

// Copies `text` into `out` when it fits with its terminating zero.
BOOL CopyIfFits(const WCHAR* text, WCHAR* out, DWORD capacity) {
  if (text == nullptr) return FALSE;
  const size_t length = wcsnlen(text, capacity);
  if (length >= capacity) return FALSE;
  wmemcpy(out, text, length + 1);
  return TRUE;
}

std::unique_ptr<BYTE[]> DriverInfo(HANDLE printer) {
  if (printer == nullptr) return nullptr;
  return QueryInfo([&](BYTE* data, DWORD size, DWORD* needed) {
    return GetPrinterDriverW(printer, nullptr, 1, data, size, needed);
  });
}

thread_local PrinterNamesScope* t_names = nullptr;

}  // namespace

struct PrinterNamesScope::Names {
  bool asked[kSlots] = {};
  std::unique_ptr<BYTE[]> records[kSlots];
};

PrinterNamesScope::PrinterNamesScope(HANDLE printer)
    : printer_(printer), outer_(t_names), names_(new (std::nothrow) Names) {
  t_names = this;
}

PrinterNamesScope::~PrinterNamesScope() {
  t_names = outer_;
  delete names_;
}

// The scope that answers for `printer` on this thread, or null.
PrinterNamesScope::Names* PrinterNamesScope::For(HANDLE printer) {
  for (PrinterNamesScope* s = t_names; s != nullptr; s = s->outer_)
    if (s->printer_ == printer && printer != nullptr) return s->names_;
  return nullptr;
}

// The record the scope for `printer` keeps in `slot`, asked once; without a
// scope one asked into `own`.
const BYTE* PrinterNamesScope::Record(HANDLE printer, Slot slot, std::unique_ptr<BYTE[]>* own) {
  std::unique_ptr<BYTE[]>* info = own;
  bool ask = true;
  if (Names* names = For(printer)) {
    info = &names->records[slot];
    ask = !names->asked[slot];
    names->asked[slot] = true;
  }
  if (ask) *info = slot == kPrinter ? PrinterInfo(printer, 1) : DriverInfo(printer);
  return info->get();
}

const WCHAR* PrinterNamesScope::PrinterName(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  const BYTE* info = Record(printer, kPrinter, own);
  return info != nullptr ? reinterpret_cast<const PRINTER_INFO_1W*>(info)->pName : nullptr;
}

const WCHAR* PrinterNamesScope::DriverName(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  const BYTE* info = Record(printer, kDriver, own);
  return info != nullptr ? reinterpret_cast<const DRIVER_INFO_1W*>(info)->pName : nullptr;
}

BOOL QueryPrinterName(HANDLE printer, WCHAR* name, DWORD capacity) {
  if (name == nullptr || capacity == 0) return FALSE;
  name[capacity - 1] = L'\0';
  std::unique_ptr<BYTE[]> own;
  return CopyIfFits(PrinterNamesScope::PrinterName(printer, &own), name, capacity);
}

BOOL QueryDriverName(HANDLE printer, WCHAR* name) {
  if (name == nullptr) return FALSE;
  wmemset(name, L'\0', kDriverNameChars);
  if (printer == nullptr) return FALSE;
  std::unique_ptr<BYTE[]> own;
  return CopyIfFits(PrinterNamesScope::DriverName(printer, &own), name, kDriverNameChars);
}

BOOL IsPrinterRawOnly(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  return info && (reinterpret_cast<PRINTER_INFO_2W*>(info.get())->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0;
}

std::wstring PrinterKeyName(const WCHAR* printerName) {
  std::wstring name = printerName;
  for (WCHAR& c : name) {
    if (c == L'\\') c = L',';
  }
  return name;
}

BOOL IsPrinterKeyMissing(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  if (!info) return FALSE;
  const WCHAR* name = reinterpret_cast<PRINTER_INFO_2W*>(info.get())->pPrinterName;
  if (name == nullptr || wcsnlen(name, kDriverNameChars) >= kDriverNameChars) return FALSE;
  const std::wstring path = L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + PrinterKeyName(name);
  HKEY key = nullptr;
  const LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key);
  if (result == ERROR_SUCCESS) RegCloseKey(key);
  return result == ERROR_FILE_NOT_FOUND;
}
