// The registry keys in which the known port monitors keep each port's
// address, and the port-name forms of network printers.
#include <windows.h>

#include <cwchar>
#include <string>

#include "common/handles/handles.h"
#include "common/netaddr/port_lookup.h"
#include "common/netaddr/registry_text.h"

namespace {

// Where one port monitor keeps its addresses: the port's name is appended to portsKey, and value
// names the text to read under that key.
struct MonitorKey {
  const WCHAR* portsKey;  // below the monitors key, ending in "\Ports\"
  const WCHAR* value;
};

// In the order they are tried.
constexpr MonitorKey kMonitorKeys[] = {
    {L"Standard TCP/IP Port\\Ports\\", L"IPAddress"},
    {L"Dorvel Port\\Ports\\", L"IPAddress"},
    {L"Pellin Port\\Ports\\", L"IPAddress"},
    {L"LPR Port\\Ports\\", L"Server Name"},
    {L"Pellin Port+\\Ports\\", L"IPAddress"},
    {L"Digital Network Port\\Ports\\", L"TCP/IP Address"},
    {L"HP Standard TCP/IP Port\\Ports\\", L"IPAddress"},
};

constexpr DWORD kValueBytes = 512;

// The length test must come first, since the comparison is told that both texts have the prefix's
// length and would read past the end of a shorter one.
bool StartsWithIgnoringCase(const WCHAR* text, const WCHAR* prefix) {
  const size_t length = wcslen(prefix);
  return wcslen(text) >= length &&
         CompareStringOrdinal(text, static_cast<int>(length), prefix, static_cast<int>(length), TRUE) == CSTR_EQUAL;
}

}  // namespace

// Answers the first non-empty text in table order. A key that does not open, or a value that is
// missing, too long or not REG_SZ, only moves the search to the next monitor. portName must not be
// null, as it is appended to the path.
std::wstring FindMonitorRegistryAddress(const WCHAR* portName) {
  for (const MonitorKey& monitor : kMonitorKeys) {
    const std::wstring path =
        std::wstring(L"System\\CurrentControlSet\\Control\\Print\\Monitors\\") + monitor.portsKey + portName;
    RegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, key.out()) != ERROR_SUCCESS) {
      continue;
    }
    const std::wstring address = ReadRegistryText(key.get(), monitor.value, kValueBytes);
    if (!address.empty()) {
      return address;
    }
  }
  return {};
}

std::wstring HostFromNetworkPortName(const WCHAR* portName) {
  if (portName == nullptr) {
    return {};
  }
  for (const WCHAR* scheme : {L"http://", L"https://"}) {
    if (!StartsWithIgnoringCase(portName, scheme)) {
      continue;
    }
    const WCHAR* authority = portName + wcslen(scheme);
    const WCHAR* path = wcschr(authority, L'/');
    // A URL without a path is accepted; one with a path must begin with "/ipp" in either case.
    if (path != nullptr && !StartsWithIgnoringCase(path, L"/ipp")) {
      return {};
    }
    std::wstring host(authority, path != nullptr ? static_cast<size_t>(path - authority) : wcslen(authority));
    // A port number is no part of the host: "[v6]:631" or "name:631".
    const size_t close = host.rfind(L']');
    const size_t colon = host.rfind(L':');
    // In "[fe80::1]:631" the closing bracket is at 8, so the 7 characters from 1 on give
    // "fe80::1".
    if (!host.empty() && host[0] == L'[' && close != std::wstring::npos) {
      host = host.substr(1, close - 1);
    } else if (colon != std::wstring::npos && host.find(L':') == colon) {
      // Reached only when the text holds a single colon, so a bare IPv6 address is not cut.
      host.resize(colon);
    }
    return host;
  }
  if (portName[0] == L'\\' && portName[1] == L'\\') {
    const WCHAR* server = portName + 2;
    // "\\server\queue" gives "server"; without a second separator the rest of the name is taken.
    return std::wstring(server, wcscspn(server, L"\\"));
  }
  return {};
}
