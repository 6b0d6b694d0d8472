#include "cpsui/normal/events/printer_events.h"

#include <winspool.h>
#include <winddiui.h>

#include <vector>

#include "common/handles/handles.h"
#include "cpsui/normal/events/printer_setup.h"
#include "common/facts/system_facts.h"
#include "common/host/oem_records.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/handles/printer_by_name.h"

namespace {

using RevertFn = HANDLE(WINAPI*)();
using ImpersonateFn = BOOL(WINAPI*)(HANDLE);

void ClearHostFlags(HANDLE printer) {
  WritePrinterDword(printer, L"HF_PsCompatible", 0);
  WritePrinterDword(printer, L"HF_ImageMode", 0);
}

// While it lives the thread acts as the spooler itself; the client's identity
// comes back on every path out.
class SpoolerIdentity {
 public:
  SpoolerIdentity(RevertFn revert, ImpersonateFn impersonate) : impersonate_(impersonate), token_(revert()) {}
  ~SpoolerIdentity() {
    if (token_ != nullptr) impersonate_(token_);
  }
  SpoolerIdentity(const SpoolerIdentity&) = delete;
  SpoolerIdentity& operator=(const SpoolerIdentity&) = delete;
  bool reverted() const { return token_ != nullptr; }

 private:
  ImpersonateFn impersonate_;
  HANDLE token_;
};

HRESULT RefreshCache(const WCHAR* printerName) {
  WCHAR path[MAX_PATH];
  UINT n = GetSystemDirectoryW(path, MAX_PATH);
  if (n == 0 || n + 12 >= MAX_PATH) return E_FAIL;
  lstrcatW(path, L"\\spoolss.dll");
  const ModuleHandle spoolss(LoadLibraryW(path));
  if (!spoolss) return E_FAIL;
  auto revert =
      reinterpret_cast<RevertFn>(reinterpret_cast<void*>(GetProcAddress(spoolss.get(), "RevertToPrinterSelf")));
  auto impersonate = reinterpret_cast<ImpersonateFn>(
      reinterpret_cast<void*>(GetProcAddress(spoolss.get(), "ImpersonatePrinterClient")));
  HRESULT result = E_FAIL;
  if (revert != nullptr && impersonate != nullptr) {
    SpoolerIdentity identity(revert, impersonate);
    // Without the client's token the thread could not be given back its identity.
    if (identity.reverted()) {
      PrinterByName printer(printerName);
      if (printer.get() != nullptr) {
        ClearHostFlags(printer.get());
        result = S_OK;
      } else {
        result = E_NOTIMPL;
      }
    }
  }
  return result;
}

// True when some printer still prints through the driver set's processor.
bool PrintProcessorInUse() {
  DWORD needed = 0;
  DWORD count = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer;
  // Other programs add printers between the size query and the listing: the
  // list is asked for again with the size it grew to. When the printers
  // cannot be listed the processor is kept: removing it from under a printer
  // stops that printer.
  constexpr int kAttempts = 8;
  for (int attempt = 1;; ++attempt) {
    if (needed == 0) return false;
    buffer.assign(needed, 0);
    if (EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count)) break;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || attempt == kAttempts) return true;
  }
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    if (printers[i].pPrintProcessor != nullptr && lstrcmpiW(printers[i].pPrintProcessor, kPrintProcessorName) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

HRESULT CUI_UpgradePrinter(DWORD level, BYTE* upgradeInfo) {
  if (GetOSVersionClass() <= kOsNT4 || level != 2 || upgradeInfo == nullptr) return E_NOTIMPL;
  // Both upgrade records begin with the printer's name.
  const WCHAR* name = reinterpret_cast<const DRIVER_UPGRADE_INFO_1W*>(upgradeInfo)->pPrinterName;
  if (name == nullptr) return E_NOTIMPL;
  PrinterHandle printer(OpenPrinterForSetup(name));
  if (!printer) return E_NOTIMPL;
  HRESULT result = SetDriverPrintProcessor(printer.get());
  return result == E_FAIL ? E_FAIL : S_OK;
}

HRESULT CUI_PrinterEvent(const WCHAR* printerName, int event) {
  switch (event) {
    case PRINTER_EVENT_ADD_CONNECTION:
    case PRINTER_EVENT_INITIALIZE: {
      PrinterHandle printer(OpenPrinterForSetup(printerName));
      if (!printer) return E_NOTIMPL;
      ClearHostFlags(printer.get());
      if (event == PRINTER_EVENT_INITIALIZE) {
        CUI_InitPrinterData(printerName);
        CUI_SetDataInitialized(printerName);
      }
      return S_OK;
    }
    case PRINTER_EVENT_DELETE_CONNECTION:
    case PRINTER_EVENT_DELETE:
      return S_OK;
    case PRINTER_EVENT_CACHE_REFRESH: {
      int os = GetOSVersionClass();
      if (os == kOsNT4 || os == kOsVistaOrLater) return E_NOTIMPL;
      return RefreshCache(printerName);
    }
    default:
      return E_NOTIMPL;
  }
}

HRESULT CUI_DriverEvent(DWORD event) {
  if (event != DRIVER_EVENT_DELETE || GetOSVersionClass() <= kOsNT4) return E_NOTIMPL;
  WCHAR file[MAX_PATH];
  if (!PrintProcessorFilePath(file)) return E_NOTIMPL;
  // Other printers of the driver set may still print through it.
  if (PrintProcessorInUse()) return S_OK;
  BOOL removed = DeletePrintProcessorW(nullptr, nullptr, const_cast<LPWSTR>(kPrintProcessorName));
  BOOL deleted = DeleteFileW(file);
  return removed && deleted ? S_OK : E_NOTIMPL;
}
