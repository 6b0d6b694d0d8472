// ZEPLOR_O, the device open interface, bound by name from the library's own
// folder: all of its functions or none, so no caller meets a half library.
#include "dproc/uni/model/attach/ui_library.h"
#include "common/handles/held_handle.h"
#include "common/loader/sibling_path.h"
#include "dproc/uni/model/attach/dxlk_binding.h"

void LoadOpenInterfaceLibrary(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  if (ui.openInterfaceModule != nullptr) return;
  ModuleHandle library(LoadSiblingLibrary(self, L"ZEPLOR_O.DLL"));
  if (!library) return;  // no device sessions: the features that need one are off
  if (!BindDXLKFuncs(library.get(), &ui.dxlk)) return;
  ui.openInterfaceModule = library.release();
}

void FreeOpenInterfaceLibrary() {
  UILIBRARY& ui = UiLibrary();
  if (ui.openInterfaceModule == nullptr) return;
  ReleaseHeld<ModuleHandle>(ui.openInterfaceModule);
  ui.dxlk = DXLKFUNCS{};
}
