// The chain of port look-ups and the ANSI answer to the caller's buffer.
#include "common/netaddr/port_address.h"

#include <winspool.h>

#include <string>
#include <vector>

#include "common/facts/system_facts.h"
#include "common/handles/handles.h"
#include "common/netaddr/device_host.h"
#include "common/netaddr/port_lookup.h"
#include "common/handles/printer_by_name.h"

namespace {

// Level-5 information of a printer; false when it cannot be opened or read.
bool ReadPrinterInfo5(const WCHAR* printerName, std::wstring* port, DWORD* attributes) {
  PrinterByName printer(printerName);
  if (printer.get() == nullptr) return false;
  DWORD needed = 0;
  // This call only asks for the size of the buffer.
  GetPrinterW(printer.get(), 5, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  // A size smaller than the structure, 0 included, ends here, so the cast below is never made on a
  // buffer too short for it.
  const bool ok = needed >= sizeof(PRINTER_INFO_5W) && GetPrinterW(printer.get(), 5, buffer.data(), needed, &needed);
  printer.reset();
  if (!ok) {
    return false;
  }
  // The structure's strings are reached through pointers into buffer, so the port name is copied
  // out before buffer is destroyed.
  const auto* info = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data());
  if (port != nullptr) {
    *port = info->pPortName != nullptr ? info->pPortName : L"";
  }
  *attributes = info->Attributes;
  return true;
}

// The first valid host of the look-up chain, empty when none.
std::wstring FindPortHost(const WCHAR* printerName, const WCHAR* portName, const DWORD* knownAttributes) {
  // An answer ends the chain only when it passes IsValidDeviceHost; an empty or malformed one
  // falls through to the next source.
  if (portName == nullptr || portName[0] == 0) {
    return {};
  }
  const int osClass = GetOSVersionClass();
  // kOsUnknown is tested by itself, so an unknown system skips the monitor query whatever that
  // constant's value is.
  if (osClass != kOsUnknown && osClass >= kOs2000) {
    std::wstring host = QueryPortMonitorAddress(portName);
    if (IsValidDeviceHost(host.c_str())) {
      return host;
    }
  }
  std::wstring host = FindMonitorRegistryAddress(portName);
  if (IsValidDeviceHost(host.c_str())) {
    return host;
  }
  DWORD attributes = 0;
  // Only the last source needs the attributes, so the printer is opened this late, and only when
  // the caller did not supply them.
  if (knownAttributes != nullptr) {
    attributes = *knownAttributes;
  } else if (!ReadPrinterInfo5(printerName, nullptr, &attributes)) {
    return {};
  }
  // The port name is read as a URL or a server name only for a printer marked as a network one.
  if ((attributes & PRINTER_ATTRIBUTE_NETWORK) != 0) {
    host = HostFromNetworkPortName(portName);
    if (IsValidDeviceHost(host.c_str())) {
      return host;
    }
  }
  return {};
}

// The host as ANSI text into the caller's buffer; a buffer that cannot hold
// it is a failure with the size needed.
BOOL AnswerHost(const std::wstring& host, char* out, DWORD capacity, DWORD* outSize) {
  if (host.empty()) {
    return FALSE;
  }
  const int needed = WideCharToMultiByte(CP_ACP, 0, host.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) {
    return FALSE;
  }
  // With a capacity of 8 that host fails here: outSize receives 9 and the buffer is left
  // untouched.
  if (out == nullptr || capacity < static_cast<DWORD>(needed)) {
    if (outSize != nullptr) {
      *outSize = static_cast<DWORD>(needed);
    }
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  const int written =
      WideCharToMultiByte(CP_ACP, 0, host.c_str(), -1, out, static_cast<int>(capacity), nullptr, nullptr);
  if (written <= 0) {
    out[0] = 0;
    return FALSE;
  }
  if (outSize != nullptr) {
    *outSize = static_cast<DWORD>(written);
  }
  return TRUE;
}

}  // namespace

// Passes no attributes, so printerName is opened only if the chain gets as far as the network port
// name.
BOOL GetPortIPAddressByPort(const WCHAR* printerName, const WCHAR* portName, char* out, DWORD capacity,
                            DWORD* outSize) {
  return AnswerHost(FindPortHost(printerName, portName, nullptr), out, capacity, outSize);
}

// Opens the printer once for both port and attributes and passes them on, so the chain need not
// open it again.
BOOL GetPortIPAddress(const WCHAR* printerName, char* out, DWORD capacity, DWORD* outSize) {
  std::wstring port;
  DWORD attributes = 0;
  if (!ReadPrinterInfo5(printerName, &port, &attributes)) {
    return FALSE;
  }
  return GetPortIPAddressOfKnownPort(printerName, port.c_str(), attributes, out, capacity, outSize);
}

// With the attributes given, the chain has no need to open printerName.
BOOL GetPortIPAddressOfKnownPort(const WCHAR* printerName, const WCHAR* portName, DWORD attributes, char* out,
                                 DWORD capacity, DWORD* outSize) {
  return AnswerHost(FindPortHost(printerName, portName, &attributes), out, capacity, outSize);
}
