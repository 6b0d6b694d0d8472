// Entry point of the user-interface library: the attach builds everything
// once per process, the detach releases it. A failed step never refuses the
// load.
#include <windows.h>

#include "dproc/uni/model/attach/ui_library.h"

// Releases the C++ runtime's reserve for exceptions thrown under memory
// pressure; this library carries its own copy of the runtime, which would
// otherwise keep that block (about 73 KB) after every unload.
namespace __gnu_cxx {
void __freeres();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(instance);
    AttachUiLibrary(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    const bool processTerminating = reserved != nullptr;
    DetachUiLibrary(processTerminating);
    if (!processTerminating) {
      __gnu_cxx::__freeres();
    }
  }
  return TRUE;
}
