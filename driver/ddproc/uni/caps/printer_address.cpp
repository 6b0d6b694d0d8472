// The printer's network address and the network variant of the tray media
// question.
#include <cstring>

#include "common/devoption/devoption.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "common/netaddr/port_address.h"

// The address comes from the printer's port or from the IPAddress kept in the DEVOPTION, as
// CustomAcquisition decides. For a kept address, a null or short buffer fails with
// ERROR_INSUFFICIENT_BUFFER and the required byte count goes to *needed, so a caller can ask for
// the size first; on success *needed is not written.
extern "C" BOOL WINAPI DDProc_GetPrinterIPAddress(const WCHAR* printerName, const DEVOPTION* devOption, char* buffer,
                                                  DWORD size, DWORD* needed) {
  return Barrier("DDProc_GetPrinterIPAddress", FALSE, [&]() -> BOOL {
    if (devOption == nullptr) return FALSE;
    if (devOption->CustomAcquisition == kHostFromPort) return GetPortIPAddress(printerName, buffer, size, needed);
    WCHAR host[64];
    std::memcpy(host, devOption->IPAddress, sizeof host);
    host[63] = L'\0';
    if (host[0] == L'\0') return FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, 0, host, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return FALSE;
    if (buffer == nullptr || size < static_cast<DWORD>(bytes)) {
      if (needed != nullptr) *needed = static_cast<DWORD>(bytes);
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    return WideCharToMultiByte(CP_ACP, 0, host, -1, buffer, static_cast<int>(size), nullptr, nullptr) > 0;
  });
}

// Over the network the device reports no tray media: every answer is cleared.
extern "C" BOOL WINAPI DDProc_InputTrayStatus(const char*, int count, TRAYSTATUS_ITEM* items) {
  return Barrier("DDProc_InputTrayStatus", FALSE, [&]() -> BOOL {
    for (int i = 0; items != nullptr && i < count; ++i) {
      // Starting sizeof tray bytes into the item keeps the caller's tray field; this relies on
      // tray being the first member.
      std::memset(reinterpret_cast<char*>(&items[i]) + sizeof items[i].tray, 0, sizeof items[i] - sizeof items[i].tray);
    }
    return TRUE;
  });
}
