// Every call into ZEPLOR_O runs inside the library's open-interface lock,
// one call at a time; the lock is never held across a session.
#pragma once

#include <utility>

#include "common/contracts/dxlk_records.h"
#include "dproc/uni/model/attach/ui_library.h"

class DxlkLock {
 public:
  DxlkLock() : ready_(UiLibrary().openInterfaceLockReady) {
    if (ready_) EnterCriticalSection(&UiLibrary().openInterfaceLock);
  }
  ~DxlkLock() {
    if (ready_) LeaveCriticalSection(&UiLibrary().openInterfaceLock);
  }
  DxlkLock(const DxlkLock&) = delete;
  DxlkLock& operator=(const DxlkLock&) = delete;

 private:
  bool ready_;
};

// True when ZEPLOR_O is bound whole (loaded by the first question).
inline bool DxlkBound() { return OpenInterfaceModule() != nullptr; }

template <auto Member, class... Args>
auto CallDxlk(Args&&... args) {
  DxlkLock lock;
  return (UiLibrary().dxlk.*Member)(std::forward<Args>(args)...);
}
