// The entry point of ZEPLOR_D.DLL: the library's state lives from process
// attach to process detach; threads change nothing.
#include <windows.h>

#include "common/host/runtime_release.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/library_state.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return Barrier("DllMain", FALSE, [&]() -> BOOL {
    if (reason == DLL_PROCESS_ATTACH) {
      AttachDeviceLibrary(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
      DetachDeviceLibrary(reserved != nullptr);
      ReleaseRuntimeReserve(reserved != nullptr);
    }
    return TRUE;
  });
}
