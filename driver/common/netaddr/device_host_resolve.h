// The device host of a session: the address of the printer's port, or the
// host the user stored in DEVOPTION, by DEVOPTION's CustomAcquisition.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/session/ui_session.h"

// Bytes of a resolved device host, terminator included (62 characters).
inline constexpr DWORD kResolvedHostBytes = 63;
static_assert(kResolvedHostBytes <= kDeviceHostChars, "the session's device host text holds a resolved host");

// Writes the device host into `out` (kResolvedHostBytes) as ANSI text:
// - kHostFromPort: the address of the port of `printer` (GetPortIPAddress);
// - kHostStored: DEVOPTION's IPAddress, when it is a valid host;
// when that fails (no address, an invalid host, a host that does not fit) the
// output is zeroed. Any other source leaves the output as it was. 1 when a
// host was written.
BOOL ResolveDeviceHost(HWND reserved, HANDLE printer, const DEVOPTION* devOption, char* out);

// Resolves the host of the page's session (its printer and DEVOPTION) into
// the session work area's device host text.
void FillDeviceHostAddr(HWND window, PAGECONTEXT* context);
