// Libraries of the system are loaded by their full path in the system
// folder, never through the search path, so a file of the same name in the
// application's folder or the current folder is never the one loaded.
#pragma once

#include <windows.h>

// Loads `fileName` (such as L"wininet.dll") from the system folder; null
// when it does not load.
HMODULE LoadSystemLibrary(const WCHAR* fileName);
