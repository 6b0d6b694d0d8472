// Binding of ZEPLOR_D's entry points by name, driven by the one entry list
// of the contract header.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/contracts/ddproc_funcs.h"

// Export name of entry i in binding order.
const char* DDProcEntryName(size_t i);

// Looks up every entry by name in `library` (null for a missing export; all
// null when `library` is null).
void BindDDProcFuncs(HMODULE library, DDPROCFUNCS* funcs);
void ClearDDProcFuncs(DDPROCFUNCS* funcs);
size_t CountBoundDDProcFuncs(const DDPROCFUNCS* funcs);
