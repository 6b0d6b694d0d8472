// Where the rendering plug-in finds its data files: beside its own module
// file, or, without a module handle, in the printer-driver directory of this
// machine's environment under "3".
#pragma once

#include <windows.h>

#include <cstddef>

// Full path of `fileName` into `out` (capacity in characters); false, with an
// empty `out`, when the folder cannot be had or the path does not fit.
bool BuildRenderDataPath(HMODULE module, const WCHAR* fileName, WCHAR* out, size_t capacity);
