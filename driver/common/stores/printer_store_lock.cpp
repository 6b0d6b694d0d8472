#include "common/stores/printer_store_lock.h"

#include <string>

#include "common/trace/trace.h"

namespace {

// Longer than any save takes; a wait beyond it gives up rather than hang the
// sheet behind a process that stopped while holding the lock.
constexpr DWORD kLockWaitMs = 30000;

// One name per kind and printer; a backslash would name a namespace, so a
// server printer's "\\server\name" keeps its path with slashes.
std::wstring LockName(const WCHAR* kind, const WCHAR* printerName) {
  std::wstring name = L"ZEPLOR ";
  name += kind;
  name += L" of ";
  name += printerName != nullptr ? printerName : L"";
  for (WCHAR& c : name) {
    if (c == L'\\') c = L'/';
  }
  if (name.size() > MAX_PATH - 1) name.resize(MAX_PATH - 1);
  return name;
}

}  // namespace

PrinterStoreLock::PrinterStoreLock(const WCHAR* kind, const WCHAR* printerName)
    : mutex_(CreateMutexW(nullptr, FALSE, LockName(kind, printerName).c_str())) {
  if (!mutex_) {
    Trace(L"%ls store: lock of \"%ls\" cannot be made (error %lu)", kind, printerName, GetLastError());
    return;
  }
  const DWORD waited = WaitForSingleObject(mutex_.get(), kLockWaitMs);
  held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  if (waited == WAIT_ABANDONED)
    Trace(L"%ls store: lock of \"%ls\" taken over from a process that ended", kind, printerName);
  if (!held_) {
    Trace(L"%ls store: lock of \"%ls\" not had within %lu ms", kind, printerName, kLockWaitMs);
    SetLastError(ERROR_TIMEOUT);
  }
}

PrinterStoreLock::~PrinterStoreLock() {
  if (held_) ReleaseMutex(mutex_.get());
}
