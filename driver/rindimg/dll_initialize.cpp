// Entry point of the image library. The library holds pictures and texts
// only: loading it runs nothing but keeping its module handle.
#include <windows.h>

#include "common/trace/barrier.h"

HINSTANCE g_imageLibrary = nullptr;

extern "C" BOOL WINAPI DllInitialize(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  return Barrier("DllInitialize", FALSE, [&]() -> BOOL {
    if (reason == DLL_PROCESS_ATTACH) {
      g_imageLibrary = module;
    }
    return TRUE;
  });
}
