// The Windows headers that nearly every source of the driver libraries, the
// stand-ins and the tools reads: about half of such a source's compile time
// is spent reading them. Compiled once per build instead of once per source;
// every source still includes what it uses, so it builds the same without
// this header.
//
// Only the system's C headers: the standard library's C++ headers turn some
// warnings off around their own code with diagnostic pragmas, which a
// precompiled header does not keep, and the driver's sources keep every
// warning.
#pragma once

// The sockets header must come before the Windows header.
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>
