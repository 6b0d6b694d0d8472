// The floor of the attach benchmark: a library that does nothing at attach
// and detach but imports the system libraries ZEPLOR_U imports (the same
// ones directly, the same ones delay-loaded) and links the same C++
// runtime. Its load and unload are what the loader and the runtime cost a
// library like ours under this system, whatever the library itself does.
#include <windows.h>

#include <string>

namespace {

// One function of each directly imported library, kept so the imports stay.
const void* volatile g_kept[] = {
    reinterpret_cast<const void*>(&RegCloseKey),       // advapi32
    reinterpret_cast<const void*>(&GetStockObject),    // gdi32
    reinterpret_cast<const void*>(&GetSystemMetrics),  // user32
};

std::wstring g_text;  // a static object with a destructor, as the library has

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_text.assign(g_kept[0] != nullptr ? L"" : L"-");
  return TRUE;
}

extern "C" __declspec(dllexport) int EmptyLibraryMark() { return static_cast<int>(g_text.size()); }
