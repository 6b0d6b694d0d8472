// Process detach of the user-interface library, in its fixed order.
#include "common/trace/trace.h"
#include "dproc/uni/constraints/win32/constraints_attach.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "common/handles/held_handle.h"

void DetachUiLibrary(bool processTerminating) {
  UILIBRARY& ui = UiLibrary();
  if (processTerminating) {
    // The process is ending: other threads are gone and the loader frees
    // every library and all memory; touching locks or unloading here could
    // hang or fault.
    return;
  }
  SetSessionDefaults(nullptr);
  FreeMessageBlocks();
  FreeHintTable();
  DestroyStopIconToolWnds();
  FreeItemReasons();
  if (ui.openInterfaceLockReady) {
    EnterCriticalSection(&ui.openInterfaceLock);
    FreeOpenInterfaceLibrary();
    LeaveCriticalSection(&ui.openInterfaceLock);
    DeleteCriticalSection(&ui.openInterfaceLock);
    ui.openInterfaceLockReady = false;
  }
  FreeViewBitmaps();  // the previews' bitmaps, before their library goes
  ReleaseHeld<ModuleHandle>(ui.imageModule);
  FreeConstraintTables();
  FreeDeviceData();
  FreeFeatureModel();
  FreeDDProcLib();
  // Every load of the attach is paired with a free, the dialog library's too.
  ReleaseHeld<ModuleHandle>(ui.dialogModule);
  EndFirstUse();
  ui.self = nullptr;
  Trace(L"detached");
}
