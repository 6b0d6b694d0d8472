// A port monitor that answers XcvData questions about its ports ("IPAddress",
// "DeviceID", ...) from the values of the key
// HKLM\System\CurrentControlSet\Control\Print\Monitors\<monitor>\Ports\<port>\Xcv,
// as a network port monitor answers from its port configuration; a subkey of
// its own, so a test can tell its answers from the port's registry values.
// The test registers this library as the "Driver" of the monitors it stands
// in for.
#include <windows.h>
#include <winsplp.h>

#include <string>

namespace {

// One open transceive handle: the port's key.
struct XcvHandle {
  HKEY port;
};

const WCHAR kMonitorsKey[] = L"System\\CurrentControlSet\\Control\\Print\\Monitors";

// The monitors whose key has the port below "Ports".
HKEY OpenPortKey(const WCHAR* portName) {
  HKEY monitors = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kMonitorsKey, 0, KEY_READ, &monitors) != ERROR_SUCCESS) {
    return nullptr;
  }
  HKEY port = nullptr;
  WCHAR monitor[256];
  for (DWORD i = 0; port == nullptr; ++i) {
    DWORD length = ARRAYSIZE(monitor);
    if (RegEnumKeyExW(monitors, i, monitor, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    const std::wstring path = std::wstring(monitor) + L"\\Ports\\" + portName + L"\\Xcv";
    if (RegOpenKeyExW(monitors, path.c_str(), 0, KEY_READ, &port) != ERROR_SUCCESS) {
      port = nullptr;
    }
  }
  RegCloseKey(monitors);
  return port;
}

BOOL WINAPI EnumPorts(HANDLE, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD needed, LPDWORD returned) {
  *needed = 0;
  *returned = 0;
  return TRUE;
}

BOOL WINAPI XcvOpenPort(HANDLE, LPCWSTR object, ACCESS_MASK, PHANDLE xcv) {
  // The spooler hands over the object name behind ",XcvPort ".
  HKEY port = object != nullptr ? OpenPortKey(object) : nullptr;
  if (port == nullptr) {
    SetLastError(ERROR_UNKNOWN_PORT);
    return FALSE;
  }
  *xcv = new XcvHandle{port};
  return TRUE;
}

DWORD WINAPI XcvDataPort(HANDLE xcv, LPCWSTR dataName, PBYTE, DWORD, PBYTE out, DWORD outBytes, PDWORD needed) {
  auto* handle = static_cast<XcvHandle*>(xcv);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(handle->port, dataName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
    *needed = 0;
    return ERROR_INVALID_PARAMETER;
  }
  *needed = size;
  if (out == nullptr || outBytes < size) {
    return ERROR_INSUFFICIENT_BUFFER;
  }
  return RegQueryValueExW(handle->port, dataName, nullptr, &type, out, &size);
}

BOOL WINAPI XcvClosePort(HANDLE xcv) {
  auto* handle = static_cast<XcvHandle*>(xcv);
  RegCloseKey(handle->port);
  delete handle;
  return TRUE;
}

VOID WINAPI Shutdown(HANDLE) {}

MONITOR2 g_monitor = [] {
  MONITOR2 m{};
  m.cbSize = sizeof m;
  m.pfnEnumPorts = EnumPorts;
  m.pfnXcvOpenPort = XcvOpenPort;
  m.pfnXcvDataPort = XcvDataPort;
  m.pfnXcvClosePort = XcvClosePort;
  m.pfnShutdown = Shutdown;
  return m;
}();

}  // namespace

extern "C" LPMONITOR2 WINAPI InitializePrintMonitor2(PMONITORINIT, PHANDLE monitor) {
  *monitor = reinterpret_cast<HANDLE>(&g_monitor);
  return &g_monitor;
}
