// Entry point of the rendering plug-in.
#include <windows.h>

#include "common/host/runtime_release.h"
#include "common/trace/barrier.h"
#include "cps/umode/attach/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return Barrier("DllMain", FALSE, [&]() -> BOOL {
    switch (reason) {
      case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(instance);
        AttachRenderPlugin(instance);
        break;
      case DLL_PROCESS_DETACH:
        DetachRenderPlugin();
        // At process detach a non-null reserved means the process is terminating; null means the
        // library was unloaded or its load failed. The flag passes that difference on.
        ReleaseRuntimeReserve(reserved != nullptr);
        break;
      default:
        break;
    }
    return TRUE;
  });
}
