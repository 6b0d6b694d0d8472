// The device's network address found from the printer's port: the port
// monitor's own answer through the spooler's transceive call (with the
// device enumeration of web-services printers behind it), the registry keys
// of the known port monitors, then the forms of a network printer's port
// name (an IPP URL or a UNC server name). Only an address that passes
// IsValidDeviceHost is ever given out.
#pragma once

#include <windows.h>

// The address of the printer's port (level-5 printer information) as ANSI
// text. 1 when found and written; 0 when the printer cannot be opened or
// read, when no address is found, or when `out` is null or smaller than the
// address: then `*outSize` (when given) holds the bytes needed, terminator
// included, and the last error is ERROR_INSUFFICIENT_BUFFER. On success
// `*outSize` holds the bytes written, terminator included.
BOOL GetPortIPAddress(const WCHAR* printerName, char* out, DWORD capacity, DWORD* outSize);

// The same for a printer whose port and attributes are known (read from a
// handle already open), without opening the printer again.
BOOL GetPortIPAddressOfKnownPort(const WCHAR* printerName, const WCHAR* portName, DWORD attributes, char* out,
                                 DWORD capacity, DWORD* outSize);

// The same for a given port of the printer.
BOOL GetPortIPAddressByPort(const WCHAR* printerName, const WCHAR* portName, char* out, DWORD capacity, DWORD* outSize);

// ",XcvPort <port>" (the name under which the spooler opens a port's
// monitor); ends after the blank without a port. Null when memory runs out;
// the caller frees it with LocalFree.
WCHAR* BuildXcvPortName(const WCHAR* portName);
