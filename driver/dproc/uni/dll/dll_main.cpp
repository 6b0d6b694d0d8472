// Entry point of the user-interface library: the attach builds what every
// entry needs and leaves the device data to the first call into an export,
// the detach releases it. A failed step never refuses the load.
#include <windows.h>

#include "common/host/runtime_release.h"
#include "common/trace/barrier.h"
#include "dproc/uni/dll/runtime_tls.h"
#include "dproc/uni/model/attach/ui_library.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return Barrier("DllMain", TRUE, [&]() -> BOOL {
    if (reason == DLL_PROCESS_ATTACH) {
      DisableThreadLibraryCalls(instance);
      AttachUiLibrary(instance, DeviceDataRead::OnFirstEntry);
    } else if (reason == DLL_PROCESS_DETACH) {
      const bool processTerminating = reserved != nullptr;
      DetachUiLibrary(processTerminating);
      ReleaseRuntimeReserve(processTerminating);
      ReleaseHeldTlsIndexes(processTerminating);
    }
    return TRUE;
  });
}
