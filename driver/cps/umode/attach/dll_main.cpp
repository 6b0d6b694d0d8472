// Process attach and detach of the rendering plug-in.
#include <windows.h>

#include "attach/module.h"

namespace {
HMODULE g_module = nullptr;
}

HMODULE RenderModule() { return g_module; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      g_module = instance;
      DisableThreadLibraryCalls(instance);
      // The device description of ZEPLOR_D.XQF and the macro templates of
      // ZEPLOR_M.XQF are read here once their readers exist.
      break;
    case DLL_PROCESS_DETACH:
      // What attach read is freed here.
      break;
    default:
      break;
  }
  return TRUE;
}
