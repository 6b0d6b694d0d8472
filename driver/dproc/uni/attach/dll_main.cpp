// Process attach and detach of the user-interface library.
#include <windows.h>

namespace {
HMODULE g_module = nullptr;
}

HMODULE ZeplorUModule() { return g_module; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
