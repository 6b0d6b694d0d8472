// Entry point of the image library. The library holds pictures and texts
// only: loading it runs nothing but keeping its module handle.
#include <windows.h>

HINSTANCE g_imageLibrary = nullptr;

extern "C" BOOL WINAPI DllInitialize(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_imageLibrary = module;
  }
  return TRUE;
}
