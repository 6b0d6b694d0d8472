#include "cps/umode/jobid/notify_library.h"

#include <cwchar>
#include <string>

#include "common/contracts/notify_funcs.h"
#include "common/handles/handles.h"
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

}  // namespace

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
  // Held for this call only, on the job's thread: no library is left for
  // the plug-in's detach to free under the loader lock. Only the file named
  // by the full path, never one found along the search path.
  if (wcslen(path) >= MAX_PATH) return 0;
  const ModuleHandle library(LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!library) return 0;
  const auto notify = BindExport<PFN_BdcSetNotifyPrint>(library.get(), "BdcSetNotifyPrint");
  return notify != nullptr ? notify(jobId, name.c_str()) : 0;
}
