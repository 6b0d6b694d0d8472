// ZEPLOR_U's binding of the stand-in ZEPLOR_O that speaks to the
// open-interface device process (tests/signin/device), made as the attach
// makes it, for the test suites that run device sessions from the core.
#pragma once

#include <windows.h>

#include "common/contracts/dxlk_funcs.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/dxlk_binding.h"

// The interface lock, the stand-in bound and the model's description in the
// library's state; false when the stand-in does not load or bind.
inline bool BindOpenInterfaceDevice(DEVDESC* desc) {
  UILIBRARY& ui = UiLibrary();
  InitializeCriticalSection(&ui.openInterfaceLock);
  ui.openInterfaceLockReady = true;
  ui.devDesc = desc;
  HMODULE o = LoadLibraryW(L"zeplor_o_stub\\device\\ZEPLOR_O.DLL");
  if (o == nullptr) return false;
  ui.openInterfaceModule = o;
  return BindDXLKFuncs(o, &ui.dxlk);
}

inline void UnbindOpenInterfaceDevice() {
  UILIBRARY& ui = UiLibrary();
  if (ui.openInterfaceModule != nullptr) FreeLibrary(ui.openInterfaceModule);
  ui.openInterfaceModule = nullptr;
  ui.dxlk = DXLKFUNCS{};
  ui.devDesc = nullptr;
  if (ui.openInterfaceLockReady) DeleteCriticalSection(&ui.openInterfaceLock);
  ui.openInterfaceLockReady = false;
}
