// Entry point of the user-interface plug-in.
#include <windows.h>

#include "common/host/runtime_release.h"
#include "common/trace/barrier.h"
#include "cpsui/normal/attach/kept_ui_library.h"
#include "cpsui/normal/attach/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return Barrier("DllMain", FALSE, [&]() -> BOOL {
    switch (reason) {
      case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(instance);
        AttachCuiPlugin(instance);
        break;
      case DLL_PROCESS_DETACH:
        // On detach a non-null `reserved` means the process is ending, so the kept library is
        // forgotten instead of freed. This comes first, while the data made at attach still
        // stands.
        ReleaseKeptUiLibrary(reserved != nullptr);
        DetachCuiPlugin();
        ReleaseRuntimeReserve(reserved != nullptr);
        break;
      default:
        break;
    }
    return TRUE;
  });
}
