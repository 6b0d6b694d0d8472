// Finding OEMDEV among the private bytes of a DEVMODE.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"

// The first position in the private bytes (dmSize bytes in, dmDriverExtra
// long) where the header 10592, "SPLX", 1 stands and the whole record fits,
// searched byte by byte. The result may be unaligned. Null with
// ERROR_INVALID_PARAMETER without a DEVMODE, with ERROR_INVALID_DATA when none.
extern "C" OEMDEV* WINAPI FindOEMDevPtr(DEVMODEW* dm);
