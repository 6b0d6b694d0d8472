// The floor of the attach benchmark: a library that does nothing at attach
// and detach but imports the system libraries ZEPLOR_U imports (the same
// ones directly, the same ones delay-loaded), links the same C++ runtime and
// gives the runtime's reserve back at unload as every library of the set
// does. Its load and unload are what the loader and the runtime cost a
// library like ours under this system, whatever the library itself does.
#include <windows.h>

#include <string>

#include "common/host/runtime_release.h"

namespace {

// One function of each directly imported library, kept so the imports stay.
const void* volatile g_kept[] = {
    reinterpret_cast<const void*>(&RegCloseKey),       // advapi32
    reinterpret_cast<const void*>(&GetStockObject),    // gdi32
    reinterpret_cast<const void*>(&GetSystemMetrics),  // user32
};

std::wstring g_text;  // a static object with a destructor, as the library has

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) g_text.assign(g_kept[0] != nullptr ? L"" : L"-");
  if (reason == DLL_PROCESS_DETACH) ReleaseRuntimeReserve(reserved != nullptr);
  return TRUE;
}

extern "C" __declspec(dllexport) int EmptyLibraryMark() { return static_cast<int>(g_text.size()); }
