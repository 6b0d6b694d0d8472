/*
 * Finds the network host of a session's device and hands it out as ANSI text. CustomAcquisition
 * picks the source: the printer's port, followed through the printer's records to
 * GetPortIPAddressOfKnownPort, or the text kept in DEVOPTION. ResolveDeviceHost collects the
 * answer in a local buffer and copies it out whole, and FillDeviceHostAddr runs it for a page's
 * session.
 */
#include "common/netaddr/device_host_resolve.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "common/facts/printer_facts.h"
#include "common/netaddr/device_host.h"
#include "common/netaddr/port_address.h"
#include "common/session/session_accessors.h"

namespace {

constexpr DWORD kPrinterNameChars = 260;

BOOL StoredHost(const DEVOPTION& devOption, char* out) {
  // The extra zeroed element ends the text even when IPAddress fills its whole array.
  WCHAR host[ARRAYSIZE(devOption.IPAddress) + 1] = {};
  wmemcpy(host, devOption.IPAddress, ARRAYSIZE(devOption.IPAddress));
  if (!IsValidDeviceHost(host)) {
    return FALSE;
  }
  // A valid host is ASCII: one byte per character.
  const size_t length = wcslen(host);
  // A valid host name may have 253 characters, but only 62 fit here beside the terminator.
  if (length >= kResolvedHostBytes) {
    return FALSE;
  }
  for (size_t i = 0; i <= length; ++i) {
    out[i] = static_cast<char>(host[i]);
  }
  return TRUE;
}

}  // namespace

BOOL ResolveDeviceHost(HWND /*reserved*/, HANDLE printer, const DEVOPTION* devOption, char* out) {
  if (devOption == nullptr || out == nullptr) {
    return FALSE;
  }
  BOOL found = FALSE;
  char host[kResolvedHostBytes] = {};
  if (devOption->CustomAcquisition == kHostFromPort) {
    // The port and attributes from the printer's records, which one page
    // message reads once for all who ask, instead of opening it by name.
    WCHAR name[kPrinterNameChars];
    std::wstring port;
    DWORD attributes = 0;
    DWORD size = 0;
    // The order matters: the two queries fill the name, port and attributes that the look-up then
    // uses.
    found = QueryPrinterName(printer, name, kPrinterNameChars) && QueryPrinterPort(printer, &port, &attributes) &&
            GetPortIPAddressOfKnownPort(name, port.c_str(), attributes, host, sizeof host, &size);
  } else if (devOption->CustomAcquisition == kHostStored) {
    found = StoredHost(*devOption, host);
  } else {
    return FALSE;
  }
  if (!found) {
    memset(host, 0, sizeof host);
  }
  // Copies the full kResolvedHostBytes whatever the length of the text, so out must have room for
  // all of them.
  memcpy(out, host, sizeof host);
  return found;
}

void FillDeviceHostAddr(HWND window, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  const DEVOPTION* devOption = GetCurDevOption(context);
  if (work == nullptr || devOption == nullptr) {
    return;
  }
  ResolveDeviceHost(window, GetCurPrinter(context), devOption, work->deviceHost);
}
