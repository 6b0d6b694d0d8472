#include "cps/umode/jobid/notify_library.h"

#include <cwchar>
#include <memory>
#include <new>

#include "common/contracts/notify_funcs.h"
#include "common/loader/bind_export.h"

namespace {

constexpr WCHAR kNotifyLibrary[] = L"ZEPLOR_N.DLL";

// The printer's name as PRINTER_INFO_1A gives it, in a zero-filled buffer.
std::unique_ptr<BYTE[]> PrinterInfo1(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterA(printer, 1, nullptr, 0, &needed);
  if (needed < sizeof(PRINTER_INFO_1A)) return nullptr;
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[needed]());
  if (!buffer || !GetPrinterA(printer, 1, buffer.get(), needed, &needed)) return nullptr;
  return buffer;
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
      if (g_kept.module != nullptr) FreeLibrary(g_kept.module);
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
  if (g_kept.module != nullptr) FreeLibrary(g_kept.module);
  g_kept.module = nullptr;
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

int NotifyPrintJobWith(const WCHAR* path, HANDLE printer, const char* jobId) {
  if (path == nullptr || jobId == nullptr) return 0;
  std::unique_ptr<BYTE[]> info = PrinterInfo1(printer);
  if (!info) return 0;
  const char* name = reinterpret_cast<const PRINTER_INFO_1A*>(info.get())->pName;
  if (name == nullptr) return 0;
  PFN_BdcSetNotifyPrint notify = KeptNotifyEntry(path);
  return notify != nullptr ? notify(jobId, name) : 0;
}
