// A local printer in the Wine prefix for tests that read printer data: Wine's
// own PostScript driver stands as its driver, output goes to FILE:.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <string>

inline const wchar_t kTestDriverName[] = L"Zeplor Test PostScript";

// Adds the driver and the printer (on `port`, with `attributes`) when
// missing; true when the printer exists.
inline bool EnsureTestPrinter(const std::wstring& name, const wchar_t* port = L"FILE:", DWORD attributes = 0) {
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<LPWSTR>(kTestDriverName);
  driver.pDriverPath = const_cast<LPWSTR>(L"wineps.drv");
  driver.pConfigFile = const_cast<LPWSTR>(L"wineps.drv");
  driver.pDataFile = const_cast<LPWSTR>(L"wineps.drv");
  AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
  HANDLE existing = nullptr;
  if (OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &existing, nullptr)) {
    ClosePrinter(existing);
    return true;
  }
  PRINTER_INFO_2W info{};
  info.pPrinterName = const_cast<LPWSTR>(name.c_str());
  info.pPortName = const_cast<LPWSTR>(port);
  info.Attributes = attributes;
  info.pDriverName = const_cast<LPWSTR>(kTestDriverName);
  info.pPrintProcessor = const_cast<LPWSTR>(L"winprint");
  info.pDatatype = const_cast<LPWSTR>(L"RAW");
  HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (added == nullptr) {
    return false;
  }
  ClosePrinter(added);
  return true;
}

// Opens the printer with the right to write its printer data.
inline HANDLE OpenTestPrinter(const std::wstring& name) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  return OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &printer, &defaults) ? printer : nullptr;
}
