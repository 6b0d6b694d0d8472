// ZEPLOR_O, the device open interface, bound by name from the library's own
// folder: all of its functions or none, so no caller meets a half library.
#include "dproc/uni/model/attach/ui_library.h"
#include "common/loader/sibling_path.h"

void LoadOpenInterfaceLibrary(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  if (ui.openInterfaceModule != nullptr) return;
  HMODULE library = LoadSiblingLibrary(self, L"ZEPLOR_O.DLL");
  if (library == nullptr) return;  // no device sessions: the features that need one are off
  if (!BindDXLKFuncs(library, &ui.dxlk)) {
    FreeLibrary(library);
    return;
  }
  ui.openInterfaceModule = library;
}

void FreeOpenInterfaceLibrary() {
  UILIBRARY& ui = UiLibrary();
  if (ui.openInterfaceModule == nullptr) return;
  FreeLibrary(ui.openInterfaceModule);
  ui.openInterfaceModule = nullptr;
  ui.dxlk = DXLKFUNCS{};
}
