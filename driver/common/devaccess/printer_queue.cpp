/*
 * Answers questions about a printer from the spooler's records: level 5 for the port, level 2 for
 * status, attributes and job count. Both go through one reader whose empty result means failure,
 * and each caller turns that into its own negative or unknown answer. Strings in a record point
 * into the returned buffer, so the buffer has to outlive their use.
 */
#include "common/devaccess/printer_queue.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "common/devaccess/usb_print_ports.h"
#include "common/netaddr/device_host_resolve.h"

std::vector<BYTE> ReadPrinterInfo(HANDLE printer, DWORD level) {
  DWORD needed = 0;
  // This call is meant to fail and only report the size. If the record outgrows that size before
  // the second call, that call fails too and the result is empty.
  GetPrinterW(printer, level, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  if (needed == 0 || !GetPrinterW(printer, level, info.data(), needed, &needed)) info.clear();
  return info;
}

BOOL IsPrinterOnUsbPort(HANDLE printer) {
  std::vector<BYTE> info = ReadPrinterInfo(printer, 5);
  if (info.empty()) return FALSE;
  const WCHAR* ports = reinterpret_cast<const PRINTER_INFO_5W*>(info.data())->pPortName;
  if (ports == nullptr) return FALSE;
  // A pooled printer lists its ports separated by commas; the first decides.
  std::wstring first(ports);
  // Without a comma, find gives npos and substr keeps the whole name.
  first = first.substr(0, first.find(L','));
  return IsUsbPrintPort(first.c_str());
}

BOOL GetPrinterQueueState(HANDLE printer, DWORD* status, DWORD* attributes, BOOL* jobsQueued) {
  std::vector<BYTE> info = ReadPrinterInfo(printer, 2);
  if (info.empty()) return FALSE;
  const auto* p2 = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
  if (status != nullptr) *status = p2->Status;
  if (attributes != nullptr) *attributes = p2->Attributes;
  if (jobsQueued != nullptr) *jobsQueued = p2->cJobs > 0 ? TRUE : FALSE;
  return TRUE;
}

bool IsNt6OrLater() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // Windows 8.1 and later may report 6.2 to a program whose manifest does not name them, which
  // still passes the test for 6.
  if (!GetVersionExW(&version)) return false;
#pragma GCC diagnostic pop
  return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 6;
}

UsbQueue ReadUsbQueue(HANDLE printer) {
  DWORD status = 0;
  DWORD attributes = 0;
  BOOL queued = FALSE;
  if (!GetPrinterQueueState(printer, &status, &attributes, &queued)) return UsbQueue::Unknown;
  // The first condition that holds is reported, so a queue both offline and paused gives Offline.
  if ((attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI) == 0) return UsbQueue::NoBidi;
  if ((attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0 || (status & PRINTER_STATUS_OFFLINE) != 0) {
    return UsbQueue::Offline;
  }
  if ((status & PRINTER_STATUS_PAUSED) != 0) return UsbQueue::Paused;
  return queued ? UsbQueue::JobsQueued : UsbQueue::Ready;
}

void GetDeviceAddress(HANDLE printer, const DEVOPTION* opt, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return;
  std::memset(buffer, 0, size);
  char host[kResolvedHostBytes] = {};
  if (opt == nullptr || !ResolveDeviceHost(nullptr, printer, opt, host)) return;
  // The zero fill above supplies the terminator when the host is cut to size - 1 characters.
  std::strncpy(buffer, host, size - 1);
}
