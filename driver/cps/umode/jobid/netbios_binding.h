// The adapter address and the clock for job identifiers; NetBIOS is bound
// for one call only.
#pragma once

#include <windows.h>

// The library handles and entry points; each null when not found.
struct NETBIOSBINDING {
  HMODULE netapi;
  HMODULE kernel;
  FARPROC Netbios;
  FARPROC GetLocalTime;
  FARPROC GetSystemTime;
};

// Loads "netapi32.dll" and "Kernel32.dll" from the system folder and takes the entry points. Always 1.
BOOL BindNetbiosAndTime(NETBIOSBINDING* binding);
// Frees every library the binding holds.
void UnbindNetbios(NETBIOSBINDING* binding);

// The first adapter that answers a status request, as 12 upper-case
// hexadecimal digits into `out` (at least 13 characters). 1 on success.
BOOL GetAdapterMacAddress(WCHAR* out);
// The adapter address as GetAdapterMacAddress gives it, asked the first time
// in the process and remembered. 1 with the address written.
BOOL ProcessAdapterAddress(WCHAR* out);
// Whether the process itself has the NetBIOS library loaded, asked of the
// loader's list of the process's modules (a look-up by name would search
// the disk for a library that is not loaded).
bool ProcessHoldsNetbios();
// The current UTC time as 14 hexadecimal digits into `out` (at least 15
// characters). 1 unless `out` is null.
BOOL FormatTimeStampHex(WCHAR* out);

// The formats themselves.
void FormatMacHex(const BYTE address[6], WCHAR out[13]);
void FormatTimeHex(const SYSTEMTIME& time, WCHAR out[15]);
