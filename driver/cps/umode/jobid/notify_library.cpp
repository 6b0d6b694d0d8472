#include "cps/umode/jobid/notify_library.h"

#include <cwchar>
#include <memory>
#include <new>

#include <string>

#include "common/contracts/notify_funcs.h"
#include "common/handles/held_handle.h"
#include "common/loader/bind_export.h"

namespace {

constexpr WCHAR kNotifyLibrary[] = L"ZEPLOR_N.DLL";

// The printer's name in the ANSI code page, as the spooler's ANSI answer
// gives it. False for no name.
bool AnsiPrinterName(const WCHAR* wide, std::string* name) {
  if (wide == nullptr || wide[0] == L'\0') return false;
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return false;
  name->assign(static_cast<size_t>(bytes), '\0');
  if (WideCharToMultiByte(CP_ACP, 0, wide, -1, name->data(), bytes, nullptr, nullptr) != bytes) return false;
  name->resize(static_cast<size_t>(bytes) - 1);
  return true;
}

// The notification library stays loaded for the process once a job found
// it: a job costs a call, not a load and an unload. One library is kept, the
// one of the path asked for last.
struct KEPTLIBRARY {
  SRWLOCK lock = SRWLOCK_INIT;
  WCHAR path[MAX_PATH] = {};
  HMODULE module = nullptr;
  PFN_BdcSetNotifyPrint notify = nullptr;
};
KEPTLIBRARY g_kept;

// The entry point of the library at `path`, loaded when not kept yet; null
// when the library or its entry point is missing.
PFN_BdcSetNotifyPrint KeptNotifyEntry(const WCHAR* path) {
  AcquireSRWLockExclusive(&g_kept.lock);
  if (g_kept.module == nullptr || wcscmp(g_kept.path, path) != 0) {
    // Only the file named by the full path, never one found along the search path.
    HMODULE library = wcslen(path) < MAX_PATH ? LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH) : nullptr;
    if (library != nullptr) {
      ReleaseHeld<ModuleHandle>(g_kept.module);
      g_kept.module = library;
      wcscpy(g_kept.path, path);
      g_kept.notify = BindExport<PFN_BdcSetNotifyPrint>(library, "BdcSetNotifyPrint");
    }
    if (library == nullptr) {
      ReleaseSRWLockExclusive(&g_kept.lock);
      return nullptr;
    }
  }
  PFN_BdcSetNotifyPrint notify = g_kept.notify;
  ReleaseSRWLockExclusive(&g_kept.lock);
  return notify;
}

}  // namespace

void ReleaseNotifyLibrary() {
  AcquireSRWLockExclusive(&g_kept.lock);
  ReleaseHeld<ModuleHandle>(g_kept.module);
  g_kept.notify = nullptr;
  g_kept.path[0] = L'\0';
  ReleaseSRWLockExclusive(&g_kept.lock);
}

BOOL NotifyLibraryPath(WCHAR* path, DWORD capacity) {
  if (path == nullptr || capacity == 0) return FALSE;
  path[0] = L'\0';
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&NotifyLibraryPath), &self))
    return FALSE;
  WCHAR own[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, own, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return FALSE;
  // The library lies in the same folder: replace the file name after the
  // last separator, whatever its length.
  const WCHAR* slash = wcsrchr(own, L'\\');
  const size_t folder = slash != nullptr ? static_cast<size_t>(slash - own) + 1 : 0;
  if (folder + wcslen(kNotifyLibrary) + 1 > capacity) return FALSE;
  wmemcpy(path, own, folder);
  wcscpy(path + folder, kNotifyLibrary);
  return TRUE;
}

int NotifyPrintJobWith(const WCHAR* path, const WCHAR* printerName, const char* jobId) {
  if (path == nullptr || jobId == nullptr) return 0;
  std::string name;
  if (!AnsiPrinterName(printerName, &name)) return 0;
  PFN_BdcSetNotifyPrint notify = KeptNotifyEntry(path);
  return notify != nullptr ? notify(jobId, name.c_str()) : 0;
}
