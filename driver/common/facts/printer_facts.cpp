#include "common/facts/printer_facts.h"

#include <winspool.h>

#include <cwchar>
#include <memory>
#include <new>

namespace {

// GetPrinterW or GetPrinterDriverW at `level` into an owned buffer.
template <typename Query>
std::unique_ptr<BYTE[]> QueryInfo(Query query) {
  DWORD needed = 0;
  query(nullptr, 0, &needed);
  if (needed == 0) return nullptr;
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[needed]);
  if (!buffer || !query(buffer.get(), needed, &needed)) return nullptr;
  return buffer;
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
  bool printerAsked = false, driverAsked = false;
  std::unique_ptr<BYTE[]> printer, driver;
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

const BYTE* PrinterNamesScope::PrinterInfo1(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  Names* names = For(printer);
  if (names == nullptr) {
    *own = PrinterInfo(printer, 1);
    return own->get();
  }
  if (!names->printerAsked) {
    names->printer = PrinterInfo(printer, 1);
    names->printerAsked = true;
  }
  return names->printer.get();
}

const BYTE* PrinterNamesScope::DriverInfo1(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  Names* names = For(printer);
  if (names == nullptr) {
    *own = DriverInfo(printer);
    return own->get();
  }
  if (!names->driverAsked) {
    names->driver = DriverInfo(printer);
    names->driverAsked = true;
  }
  return names->driver.get();
}

BOOL QueryPrinterName(HANDLE printer, WCHAR* name, DWORD capacity) {
  if (name == nullptr || capacity == 0) return FALSE;
  name[capacity - 1] = L'\0';
  std::unique_ptr<BYTE[]> own;
  const BYTE* info = PrinterNamesScope::PrinterInfo1(printer, &own);
  return info != nullptr && CopyIfFits(reinterpret_cast<const PRINTER_INFO_1W*>(info)->pName, name, capacity);
}

BOOL QueryDriverName(HANDLE printer, WCHAR* name) {
  if (name == nullptr) return FALSE;
  wmemset(name, L'\0', kDriverNameChars);
  if (printer == nullptr) return FALSE;
  std::unique_ptr<BYTE[]> own;
  const BYTE* info = PrinterNamesScope::DriverInfo1(printer, &own);
  return info != nullptr && CopyIfFits(reinterpret_cast<const DRIVER_INFO_1W*>(info)->pName, name, kDriverNameChars);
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
