#include "dproc/uni/presets/store/preset_store_lock.h"

#include <string>

#include "common/trace/trace.h"

namespace {

// Longer than any save takes; a wait beyond it gives up rather than hang the
// sheet behind a process that stopped while holding the lock.
constexpr DWORD kLockWaitMs = 30000;

// One name per printer; a backslash would name a namespace, so a server
// printer's "\\server\name" keeps its path with slashes.
std::wstring LockName(const WCHAR* printerName) {
  std::wstring name = L"ZEPLOR presets of ";
  name += printerName != nullptr ? printerName : L"";
  for (WCHAR& c : name) {
    if (c == L'\\') c = L'/';
  }
  if (name.size() > MAX_PATH - 1) name.resize(MAX_PATH - 1);
  return name;
}

}  // namespace

PresetStoreLock::PresetStoreLock(const WCHAR* printerName)
    : mutex_(CreateMutexW(nullptr, FALSE, LockName(printerName).c_str())) {
  if (!mutex_) {
    Trace(L"preset store: lock of \"%ls\" cannot be made (error %lu)", printerName, GetLastError());
    return;
  }
  const DWORD waited = WaitForSingleObject(mutex_.get(), kLockWaitMs);
  held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  if (waited == WAIT_ABANDONED) Trace(L"preset store: lock of \"%ls\" taken over from a process that ended", printerName);
  if (!held_) {
    Trace(L"preset store: lock of \"%ls\" not had within %lu ms", printerName, kLockWaitMs);
    SetLastError(ERROR_TIMEOUT);
  }
}

PresetStoreLock::~PresetStoreLock() {
  if (held_) ReleaseMutex(mutex_.get());
}
