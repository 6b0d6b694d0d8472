// Process attach of the user-interface library, in its fixed order. It runs
// under the loader lock, waits on no other thread and loads no library: what
// no step here needs is left to first use (first_use.cpp).
#include "common/devoption/library_defaults.h"
#include "common/features/xqf_items.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/default_paper.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/attach_steps.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/settings/life_cycle.h"

namespace {

UILIBRARY g_ui;

// The sessions ask by handle only.
BOOL IsMonoDriverOfPrinter(HANDLE printer) { return IsMonoDriverPrinter(printer, nullptr); }

// GetDefaultOEMDev's fallback: the factory settings with the locale's paper.
void RefreshDefaultPaper() {
  if (g_ui.devDesc != nullptr) {
    SetDefaultPaperGlobals(g_ui.devDesc, &LibraryDefaults().oemDev);
  }
}

}  // namespace

UILIBRARY& UiLibrary() { return g_ui; }

void AttachUiLibrary(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  ui = UILIBRARY{};
  ui.consumables.webShop = 1;
  CopyTextW(ui.presetDefaultName, ARRAYSIZE(ui.presetDefaultName), L"Default");
  CopyTextW(ui.presetUntitledName, ARRAYSIZE(ui.presetUntitledName), L"Untitled");
  // The tab paper block until the model's tab paper rows give one.
  ui.tabPaper = {{-9, 9, 2100, 2970, 1860, 5, 34, 34, 10}, {}};

  // Own handle. The resource libraries, the device library, the open
  // interface, the constraint rules and the feature model are made on first
  // use (first_use.cpp).
  ui.self = self;
  SetUpFirstUse();

  // The open-interface lock; the library it guards is loaded under it by the
  // first device session.
  InitializeCriticalSection(&ui.openInterfaceLock);
  ui.openInterfaceLockReady = true;

  // The areas' own steps (tables put back, hint buffers, a clean feature
  // binding). The message blocks are made on first use (MessageBlocks()).
  for (size_t i = 0; i < kAttachStepCount; ++i) {
    if (kAttachSteps[i].attach != nullptr) kAttachSteps[i].attach();
  }

  // Device data.
  LoadDeviceData(self);
  const SESSIONDEFAULTS sessionDefaults{&LibraryDefaults().oemDev, &RefreshDefaultPaper, &IsMonoDriverOfPrinter};
  SetSessionDefaults(&sessionDefaults);
  Trace(L"attached: device data %ls", ui.devDesc != nullptr ? L"read" : L"absent");
}
