// Entry point of the dialog library. The library holds templates only:
// loading it runs nothing but keeping its module handle.
#include <windows.h>

#include "common/trace/barrier.h"

HINSTANCE g_dialogLibrary = nullptr;

extern "C" BOOL WINAPI DllInitialize(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  return Barrier("DllInitialize", FALSE, [&]() -> BOOL {
    if (reason == DLL_PROCESS_ATTACH) {
      g_dialogLibrary = module;
    }
    return TRUE;
  });
}
