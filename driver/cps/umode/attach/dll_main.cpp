// Process attach and detach of the rendering plug-in.
#include <windows.h>

#include "cps/umode/attach/module.h"
#include "cps/umode/data/macro_file.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/data/render_data_status.h"

namespace {
HMODULE g_module = nullptr;
}

HMODULE RenderModule() { return g_module; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      g_module = instance;
      DisableThreadLibraryCalls(instance);
      // A missing or damaged data file leaves its tables absent and attach
      // still succeeds; the fault it records refuses every job instead.
      ClearRenderDataFault();
      LoadDeviceDescription(instance);
      LoadMacroFile(instance);
      break;
    case DLL_PROCESS_DETACH:
      FreeMacroFile();
      FreeDeviceDescription();
      break;
    default:
      break;
  }
  return TRUE;
}
