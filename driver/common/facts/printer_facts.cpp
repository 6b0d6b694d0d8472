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
  bool found[kSlots] = {};
  std::wstring text[kSlots];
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

namespace {

// The level-1 record of the printer or of its driver, and the name in it.
std::unique_ptr<BYTE[]> AskRecord(HANDLE printer, bool driver) {
  return driver ? DriverInfo(printer) : PrinterInfo(printer, 1);
}

const WCHAR* NameIn(const BYTE* record, bool driver) {
  if (record == nullptr) return nullptr;
  return driver ? reinterpret_cast<const DRIVER_INFO_1W*>(record)->pName
                : reinterpret_cast<const PRINTER_INFO_1W*>(record)->pName;
}

}  // namespace

// The name the scope for `printer` keeps in `slot`, asked once; without a
// scope one asked into `own`.
const WCHAR* PrinterNamesScope::Name(HANDLE printer, Slot slot, std::unique_ptr<BYTE[]>* own) {
  const bool driver = slot == kDriver;
  Names* names = For(printer);
  if (names == nullptr) {
    *own = AskRecord(printer, driver);
    return NameIn(own->get(), driver);
  }
  if (!names->asked[slot]) {
    names->asked[slot] = true;
    const std::unique_ptr<BYTE[]> record = AskRecord(printer, driver);
    const WCHAR* name = NameIn(record.get(), driver);
    names->found[slot] = name != nullptr;
    if (name != nullptr) names->text[slot] = name;
  }
  return names->found[slot] ? names->text[slot].c_str() : nullptr;
}

const WCHAR* PrinterNamesScope::PrinterName(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  return Name(printer, kPrinter, own);
}

const WCHAR* PrinterNamesScope::DriverName(HANDLE printer, std::unique_ptr<BYTE[]>* own) {
  return Name(printer, kDriver, own);
}

void PrinterNamesScope::Know(const WCHAR* printerName, const WCHAR* driverName) {
  if (names_ == nullptr) return;
  const WCHAR* known[kSlots] = {printerName, driverName};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (known[slot] == nullptr) continue;
    names_->text[slot] = known[slot];
    names_->asked[slot] = names_->found[slot] = true;
  }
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

std::wstring LocalPrinterKeyPath(const WCHAR* printerName) {
  return L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + PrinterKeyName(printerName);
}

BOOL IsPrinterKeyMissing(HANDLE printer) {
  auto info = PrinterInfo(printer, 2);
  if (!info) return FALSE;
  const WCHAR* name = reinterpret_cast<PRINTER_INFO_2W*>(info.get())->pPrinterName;
  if (name == nullptr || wcsnlen(name, kDriverNameChars) >= kDriverNameChars) return FALSE;
  const std::wstring path = LocalPrinterKeyPath(name);
  RegKey key;
  const LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key.out());
  return result == ERROR_FILE_NOT_FOUND;
}
