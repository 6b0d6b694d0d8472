/*
 * Gives readers one view of the user's per-printer key: a job's open handle is borrowed, otherwise
 * a key is opened here and owned.
 */
#include "cps/umode/job/printer_user_key.h"

#include "common/auth/auth_keys.h"
#include "common/facts/user_reg_key.h"
#include "cps/umode/job/render_job.h"

HKEY OpenPrinterUserKeyAt(const WCHAR* path) {
  HKEY key = nullptr;
  if (path == nullptr || OpenUserRegKeyEx(path, false, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
  return key;
}

PrinterUserKey::PrinterUserKey(const render::RenderJob& job) {
  // Borrowed: not to be used after the job's EndStreamStart.
  shared_ = job.userKey();
  if (shared_ != nullptr) return;
  std::wstring path;
  if (job.UserKeyPath(&path)) own_.reset(OpenPrinterUserKeyAt(path.c_str()));
}

PrinterUserKey::PrinterUserKey(HANDLE printer) {
  WCHAR path[kAuthRegPathChars];
  if (printer != nullptr && BuildPrinterRegPath(printer, path)) own_.reset(OpenPrinterUserKeyAt(path));
}

long PrinterUserKey::Read(const WCHAR* name, void* data, DWORD size) const {
  if (get() == nullptr) return -1;
  DWORD got = size;
  if (RegQueryValueExW(get(), name, nullptr, nullptr, static_cast<BYTE*>(data), &got) != ERROR_SUCCESS) return -1;
  // A shorter value still succeeds with its own count, so a caller needing a whole DWORD compares
  // the result with its size.
  return static_cast<long>(got);
}
