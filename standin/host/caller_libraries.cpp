/*
 * Gathers what a program outside the driver needs to show the driver's pages: two libraries, an
 * open printer and default settings. OpenCallerLibraries comes first, because StartCallerSettings
 * needs the loaded library.
 */
#include "caller_libraries.h"

#include <winspool.h>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"
#include "printer_install.h"

CallerLibraries::~CallerLibraries() {
  if (printer != nullptr) ClosePrinter(printer);
  if (device != nullptr) FreeLibrary(device);
  if (dialogs != nullptr) FreeLibrary(dialogs);
  if (ui != nullptr) FreeLibrary(ui);
}

bool OpenCallerLibraries(const std::wstring& printer, CallerLibraries* libs, std::wstring* out) {
  const std::wstring folder = PrinterDriverFolder();
  libs->ui = LoadLibraryW((folder + L"\\ZEPLOR_U.DLL").c_str());
  libs->dialogs = LoadLibraryW((folder + L"\\ZEPLOR_S.DLL").c_str());
  // Whatever did load is already stored in libs, so its destructor releases it after a failure.
  if (libs->ui == nullptr || libs->dialogs == nullptr) {
    *out += L"cannot load ZEPLOR_U and ZEPLOR_S from " + folder + L"\n";
    return false;
  }
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(const_cast<LPWSTR>(printer.c_str()), &libs->printer, &access)) {
    // Keeps the destructor from closing a handle that was never opened.
    libs->printer = nullptr;
    *out += L"cannot open the printer " + printer + L"\n";
    return false;
  }
  return true;
}

bool StartCallerSettings(HMODULE ui, const std::wstring& printer, CallerSession* session, std::wstring* out) {
  session->printerName = printer;
  // The size and version tell the library which DEVMODEW layout it is filling.
  session->publicDm.dmSize = sizeof session->publicDm;
  session->publicDm.dmSpecVersion = DM_SPECVERSION;
  auto reset = ZEPLOR_BIND_DPROC(ui, Prc_ResetDocDMode);
  if (reset == nullptr || !reset(&session->publicDm, &session->oem, nullptr, printer.c_str())) {
    *out += L"ZEPLOR_U gave no default settings\n";
    return false;
  }
  return true;
}
