// Redirecting one import of a loaded library, so a test can stand between a
// plug-in and the system function it calls.
#pragma once

#include <windows.h>

// Replaces the module's import of `function` from `dll` by `replacement`;
// `original` receives what the slot held (left alone when it already held
// `replacement`). False when the module does not import the function.
bool PatchImport(HMODULE module, const char* dll, const char* function, void* replacement, void** original);
