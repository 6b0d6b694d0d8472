// The seeding's entry points: the user-interface plug-in calls
// SetEasySetPreset when it sets a printer up; outside callers that hold a
// handle opened with the right to administer the printer call the other.
#include <windows.h>
#include <winspool.h>

#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/loader/sibling_path.h"
#include "common/trace/barrier.h"
#include "dproc/uni/presets/seeding/seed_presets.h"

namespace {

// The folder of the module that holds this code, with its final backslash.
std::wstring OwnFolder() {
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&OwnFolder), &self))
    return {};
  WCHAR path[MAX_PATH] = {};
  if (!BuildSiblingPath(self, L"", path, MAX_PATH)) return {};
  return path;
}

}  // namespace

extern "C" BOOL WINAPI SetEasySetPresetByHandle(HANDLE printer) {
  return Barrier("SetEasySetPresetByHandle", FALSE, [&]() -> BOOL {
    if (printer == nullptr) return FALSE;
    const std::wstring folder = OwnFolder();
    if (folder.empty()) return FALSE;
    return SeedPrinterPresets(printer, (folder + L"ZEPLOR_D.XQF").c_str(), folder);
  });
}

extern "C" BOOL WINAPI SetEasySetPreset(const WCHAR* printerName) {
  return Barrier("SetEasySetPreset", FALSE, [&]() -> BOOL {
    if (printerName == nullptr) return FALSE;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
    PrinterHandle printer;
    if (!OpenPrinterW(const_cast<WCHAR*>(printerName), printer.out(), &access)) return FALSE;
    return SetEasySetPresetByHandle(printer.get());
  });
}
