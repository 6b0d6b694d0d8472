// Process detach of the user-interface library, in its fixed order.
#include "common/handles/held_handle.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/attach_steps.h"
#include "dproc/uni/model/attach/ui_library.h"

void DetachUiLibrary(bool processTerminating) {
  UILIBRARY& ui = UiLibrary();
  if (processTerminating) {
    // The process is ending: other threads are gone and the loader frees
    // every library and all memory; touching locks or unloading here could
    // hang or fault.
    return;
  }
  // Every export enters first, so an attach that no call followed made
  // nothing of the areas: a host that only loads and unloads the library
  // runs none of their frees.
  if (ui.entered) {
    SetSessionDefaults(nullptr);
    FreeMessageBlocks();
    // The areas' own frees, before the libraries they draw from go.
    for (size_t i = kAttachStepCount; i-- > 0;) {
      if (kAttachSteps[i].detach != nullptr) kAttachSteps[i].detach();
    }
  }
  if (ui.openInterfaceLockReady) {
    EnterCriticalSection(&ui.openInterfaceLock);
    FreeOpenInterfaceLibrary();
    LeaveCriticalSection(&ui.openInterfaceLock);
    DeleteCriticalSection(&ui.openInterfaceLock);
    ui.openInterfaceLockReady = false;
  }
  ReleaseHeld<ModuleHandle>(ui.imageModule);
  FreeDeviceData();
  FreeDDProcLib();
  // Every load of the attach is paired with a free, the dialog library's too.
  ReleaseHeld<ModuleHandle>(ui.dialogModule);
  EndFirstUse();
  ui.self = nullptr;
  Trace(L"detached");
}
