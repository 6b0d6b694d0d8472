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

namespace {

// The bytes of a file, or nothing when it cannot be read (a program that
// has the file loaded still lets it be read).
bool ReadFileBytes(const std::wstring& path, std::vector<char>* bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool read = GetFileSizeEx(file, &size) && size.QuadPart < (1LL << 30);
  if (read) {
    bytes->resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    read = bytes->empty() || (ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr) &&
                              got == bytes->size());
  }
  CloseHandle(file);
  return read;
}

bool SameFileBytes(const std::wstring& a, const std::wstring& b) {
  std::vector<char> first;
  std::vector<char> second;
  return ReadFileBytes(a, &first) && ReadFileBytes(b, &second) && first == second;
}

}  // namespace

int CopyDriverSet(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  int copied = 0;
  for (const wchar_t* name : kDriverSetFiles) {
    const std::wstring source = from + L"\\" + name;
    const std::wstring target = to + L"\\" + name;
    // A file the folder holds already, byte for byte, stays: a program
    // that shows another printer of the driver keeps its libraries loaded,
    // and the system's install does not replace what is already there.
    if (!SameFileBytes(source, target) && !CopyFileW(source.c_str(), target.c_str(), FALSE)) return -1;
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
