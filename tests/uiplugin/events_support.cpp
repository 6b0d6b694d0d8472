/*
 * Reads and changes a printer's print processor through its level 2 record, and installs, finds or
 * removes the processor's DLL. Both printer functions get the record from one helper, whose empty
 * result means it could not be read: the reader then answers an empty name and the setter changes
 * nothing.
 */
#include "events_support.h"

#include <windows.h>
#include <winspool.h>

#include <vector>

#include "printer_install.h"

namespace {

std::vector<BYTE> Info2(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  if (needed == 0 || !GetPrinterW(printer, 2, info.data(), needed, &needed)) info.clear();
  return info;
}

}  // namespace

std::wstring PrintProcessorOf(HANDLE printer) {
  std::vector<BYTE> info = Info2(printer);
  if (info.empty()) return L"";
  const auto* p2 = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
  return p2->pPrintProcessor != nullptr ? p2->pPrintProcessor : L"";
}

void SetPrintProcessor(HANDLE printer, const wchar_t* processor) {
  std::vector<BYTE> info = Info2(printer);
  if (info.empty()) return;
  auto* p2 = reinterpret_cast<PRINTER_INFO_2W*>(info.data());
  p2->pPrintProcessor = const_cast<LPWSTR>(processor);
  // Without a descriptor SetPrinterW leaves the printer's security alone.
  p2->pSecurityDescriptor = nullptr;
  SetPrinterW(printer, 2, info.data(), 0);
}

bool PrintProcessorFileExists() {
  std::wstring path = PrintProcessorFolder() + L"\\ZEPLOR_P.DLL";
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool InstallPrintProcessor(const std::wstring& from) { return InstallDriverPrintProcessor(from); }

void RemoveInstalledPrintProcessor() {
  // Unregistered before its file is deleted, so no registration is left naming a missing DLL.
  DeletePrintProcessorW(nullptr, nullptr, const_cast<LPWSTR>(L"ZEPLOR_P"));
  DeleteFileW((PrintProcessorFolder() + L"\\ZEPLOR_P.DLL").c_str());
}
