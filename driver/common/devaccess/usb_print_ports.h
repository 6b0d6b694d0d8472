// The system's USB printer ports, as its device set-up knows them: every
// present device that the USB printing enumerator made names its port in the
// "PortName" value of its hardware key.
#pragma once

#include <windows.h>

// Whether `port` (compared ignoring case) is the port of a present USB
// printing device. False on systems before NT 5 and when the system's
// device set-up library cannot be used.
BOOL IsUsbPrintPort(const WCHAR* port);

// Whether one of the REG_SZ values "PortName" of a device's hardware key
// names `port` (compared ignoring case). The walk of the values ends at the
// first error but a value name too long to be "PortName": a key deleted
// while it is open (the device unplugged) answers false.
bool HardwareKeyNamesPort(HKEY key, const WCHAR* port);
