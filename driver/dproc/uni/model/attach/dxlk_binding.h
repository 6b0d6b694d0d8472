// Binding of the open interface library's functions by name.
#pragma once

#include <windows.h>

#include "common/contracts/dxlk_funcs.h"

// Binds every function by name: true with all set, or false with all null
// when any name is missing.
bool BindDXLKFuncs(HMODULE library, DXLKFUNCS* funcs);
