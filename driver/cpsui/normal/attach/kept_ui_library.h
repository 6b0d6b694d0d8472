// ZEPLOR_U as this plug-in's jobs use it: loaded the first time a job needs
// it and kept for the life of the process, so a job that asks for
// authentication, a job key or a form file costs no attach and detach of it.
#pragma once

#include <windows.h>

// The library beside this plug-in; null when it does not load (the next
// call tries again). The caller never frees it.
HMODULE KeptUiLibrary();
// Frees the kept library; at process end the process unloads it itself.
void ReleaseKeptUiLibrary(bool processEnding);
