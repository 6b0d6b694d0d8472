#include "printer_install.h"
#include "driver_set_files.h"

#include <winspool.h>

#include <vector>

bool EnsureModelPrinter(const std::wstring& printerName, const std::wstring& driverName, bool* added) {
  if (added != nullptr) *added = false;
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<LPWSTR>(driverName.c_str());
  driver.pDriverPath = const_cast<LPWSTR>(L"wineps.drv");
  driver.pConfigFile = const_cast<LPWSTR>(L"wineps.drv");
  driver.pDataFile = const_cast<LPWSTR>(L"wineps.drv");
  AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
  HANDLE existing = nullptr;
  if (OpenPrinterW(const_cast<LPWSTR>(printerName.c_str()), &existing, nullptr)) {
    ClosePrinter(existing);
    return true;
  }
  PRINTER_INFO_2W info{};
  info.pPrinterName = const_cast<LPWSTR>(printerName.c_str());
  info.pPortName = const_cast<LPWSTR>(L"FILE:");
  info.pDriverName = const_cast<LPWSTR>(driverName.c_str());
  info.pPrintProcessor = const_cast<LPWSTR>(L"winprint");
  info.pDatatype = const_cast<LPWSTR>(L"RAW");
  HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  // Another program of the prefix may add the same printer between the look
  // and the add: the printer is there all the same.
  if (printer == nullptr) return GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
  ClosePrinter(printer);
  if (added != nullptr) *added = true;
  return true;
}

HANDLE OpenPrinterFull(const std::wstring& printerName) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  return OpenPrinterW(const_cast<LPWSTR>(printerName.c_str()), &printer, &defaults) ? printer : nullptr;
}

bool RemovePrinter(const std::wstring& printerName) {
  HANDLE printer = OpenPrinterFull(printerName);
  if (printer == nullptr) return true;
  bool deleted = DeletePrinter(printer) != FALSE;
  ClosePrinter(printer);
  return deleted;
}

std::wstring PrinterDriverFolder() {
  WCHAR folder[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed)) {
    return L"";
  }
  return std::wstring(folder) + L"\\3";
}

int CopyDriverSet(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  int copied = 0;
  for (const wchar_t* name : kDriverSetFiles) {
    if (!CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE)) return -1;
    ++copied;
  }
  return copied;
}

std::wstring PrintProcessorFolder() {
  WCHAR folder[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrintProcessorDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed)) {
    return L"";
  }
  return folder;
}

bool InstallDriverPrintProcessor(const std::wstring& from) {
  std::wstring folder = PrintProcessorFolder();
  if (folder.empty()) return false;
  CreateDirectoryW(folder.c_str(), nullptr);
  if (!CopyFileW((from + L"\\ZEPLOR_P.DLL").c_str(), (folder + L"\\ZEPLOR_P.DLL").c_str(), FALSE)) return false;
  // The spooler may know it already; the file is what matters.
  AddPrintProcessorW(nullptr, nullptr, const_cast<LPWSTR>(L"ZEPLOR_P.DLL"), const_cast<LPWSTR>(L"ZEPLOR_P"));
  return true;
}
