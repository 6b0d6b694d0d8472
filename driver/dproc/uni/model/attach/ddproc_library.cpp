// ZEPLOR_D, bound by name from the library's own folder.
#include <cstring>

#include "dproc/uni/model/attach/ui_library.h"
#include "common/handles/held_handle.h"
#include "common/loader/sibling_path.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

void LoadDDProcLib(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  if (ui.ddprocModule != nullptr) {
    return;
  }
  HMODULE library = LoadSiblingLibrary(self, L"ZEPLOR_D.DLL");
  if (library == nullptr) {
    return;  // every entry stays null: the device-dependent services are off
  }
  BindDDProcFuncs(library, &ui.ddproc);
  ui.ddprocModule = library;
}

void FreeDDProcLib() {
  UILIBRARY& ui = UiLibrary();
  if (ui.ddprocModule == nullptr) {
    return;
  }
  ReleaseHeld<ModuleHandle>(ui.ddprocModule);
  ClearDDProcFuncs(&ui.ddproc);
}
