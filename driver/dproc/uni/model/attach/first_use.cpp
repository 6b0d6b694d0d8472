// The siblings the attach leaves to first use, each loaded once per attach
// under one lock. The lock is a critical section because a first use may
// lead to another (the feature model asks ZEPLOR_D for option lists).
#include "common/loader/sibling_path.h"
#include "dproc/uni/model/attach/ui_library.h"

void SetUpFirstUse() {
  UILIBRARY& ui = UiLibrary();
  InitializeCriticalSection(&ui.firstUseLock);
  ui.firstUseLockReady = true;
}

void EndFirstUse() {
  UILIBRARY& ui = UiLibrary();
  if (!ui.firstUseLockReady) return;
  DeleteCriticalSection(&ui.firstUseLock);
  ui.firstUseLockReady = false;
}

void MakeOnFirstUse(bool* done, void (*make)()) {
  UILIBRARY& ui = UiLibrary();
  if (!ui.firstUseLockReady || ui.self == nullptr) return;
  EnterCriticalSection(&ui.firstUseLock);
  if (!*done) {
    *done = true;  // set first: a failed load is not tried again on every call
    make();
  }
  LeaveCriticalSection(&ui.firstUseLock);
}

HMODULE ImageModule() {
  // The resource libraries import nothing and load without the manifest.
  MakeOnFirstUse(&UiLibrary().imageModuleTried, [] {
    UiLibrary().imageModule = SiblingLoader(UiLibrary().self).Load(L"ZEPLOR_R.DLL", true);
  });
  return UiLibrary().imageModule;
}

HMODULE DialogModule() {
  MakeOnFirstUse(&UiLibrary().dialogModuleTried, [] {
    UiLibrary().dialogModule = SiblingLoader(UiLibrary().self).Load(L"ZEPLOR_S.DLL", true);
  });
  return UiLibrary().dialogModule;
}

HMODULE OpenInterfaceModule() {
  // Loaded under the open-interface lock, as every call into it runs; the
  // library does not call back into this one.
  MakeOnFirstUse(&UiLibrary().openInterfaceTried, [] {
    UILIBRARY& ui = UiLibrary();
    if (!ui.openInterfaceLockReady) return;
    EnterCriticalSection(&ui.openInterfaceLock);
    LoadOpenInterfaceLibrary(ui.self);
    LeaveCriticalSection(&ui.openInterfaceLock);
  });
  return UiLibrary().openInterfaceModule;
}

const DDPROCFUNCS& DDProc() {
  MakeOnFirstUse(&UiLibrary().ddprocTried, [] { LoadDDProcLib(UiLibrary().self); });
  return UiLibrary().ddproc;
}
