/*
 * Opens a named printer on the spooler, adding the test driver and then the printer when it cannot
 * be opened at first. The driver has to come first because the printer refers to it by name.
 * Failures are recorded without ending the test, and the handle that is opened serves ClearData
 * until the destructor closes it.
 */
#include "wine_printer.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

namespace {

void AddTestDriver() {
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<WCHAR*>(WinePrinter::kDriverName);
  driver.pEnvironment = const_cast<WCHAR*>(L"Windows x64");
  driver.pDriverPath = const_cast<WCHAR*>(L"wineps.drv");
  driver.pDataFile = const_cast<WCHAR*>(L"wineps.drv");
  driver.pConfigFile = const_cast<WCHAR*>(L"wineps.drv");
  if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
    ADD_FAILURE() << "AddPrinterDriverExW: error " << GetLastError();
}

}  // namespace

WinePrinter::WinePrinter(const std::wstring& name) : name_(name) {
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  // A printer left by an earlier run is reused, and with it the data stored on it.
  if (OpenPrinterW(const_cast<WCHAR*>(name_.c_str()), &handle_, &access)) return;
  AddTestDriver();
  PRINTER_INFO_2W info{};
  info.pPrinterName = const_cast<WCHAR*>(name_.c_str());
  info.pPortName = const_cast<WCHAR*>(L"FILE:");
  info.pDriverName = const_cast<WCHAR*>(kDriverName);
  info.pPrintProcessor = const_cast<WCHAR*>(L"winprint");
  info.pDatatype = const_cast<WCHAR*>(L"RAW");
  HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (added == nullptr) {
    ADD_FAILURE() << "AddPrinterW: error " << GetLastError();
    return;
  }
  // The handle from AddPrinterW is closed and the printer opened again, so that handle_ has the
  // full access asked for here on both paths.
  ClosePrinter(added);
  if (!OpenPrinterW(const_cast<WCHAR*>(name_.c_str()), &handle_, &access))
    ADD_FAILURE() << "OpenPrinterW: error " << GetLastError();
}

WinePrinter::~WinePrinter() {
  if (handle_ != nullptr) ClosePrinter(handle_);
}

// Wine's spooler has no DeletePrinterDataW: an empty value reads as absent.
void WinePrinter::ClearData(const WCHAR* value) const {
  // The size is 0, so no byte is stored; the variable only supplies a valid pointer.
  BYTE none = 0;
  if (SetPrinterDataW(handle_, const_cast<WCHAR*>(value), REG_BINARY, &none, 0) != ERROR_SUCCESS)
    ADD_FAILURE() << "SetPrinterDataW: cannot clear the value";
}
