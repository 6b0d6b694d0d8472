// The look-up paths behind GetPortIPAddressByPort, each answering the host
// text it found (empty when none); the caller checks it.
#pragma once

#include <windows.h>

#include <string>

// Transceive path: the port monitor's "IPAddress", else the WSD device
// look-up through its "DeviceID".
std::wstring QueryPortMonitorAddress(const WCHAR* portName);

// WSD device look-ups by the device id (the monitor's "DeviceID"): the form
// of Windows 8 and later, and the older one.
std::wstring FindWsdHostNewer(const WCHAR* deviceId);
std::wstring FindWsdHostOlder(const WCHAR* deviceId);

// The first value found under the known port monitors' registry keys.
std::wstring FindMonitorRegistryAddress(const WCHAR* portName);

// The host named by a network printer's port name: "http(s)://host/ipp..."
// or "\\host\...".
std::wstring HostFromNetworkPortName(const WCHAR* portName);
