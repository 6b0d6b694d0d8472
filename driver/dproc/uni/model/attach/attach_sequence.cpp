// Process attach of the user-interface library, in its fixed order. It runs
// under the loader lock, waits on no other thread and loads no library: what
// no step here needs is left to first use (first_use.cpp).
#include <atomic>

#include "common/devdesc/devdesc.h"
#include "common/devoption/library_defaults.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_text.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/attach_steps.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

// The library-wide state as an attach starts it.
constexpr UILIBRARY FreshUiLibrary() {
  UILIBRARY ui{};
  ui.consumables.webShop = 1;
  SetFieldTextW(ui.presetDefaultName, L"Default");
  SetFieldTextW(ui.presetUntitledName, L"Untitled");
  // The tab paper block until the model's tab paper rows give one.
  ui.tabPaper = {{-9, 9, 2100, 2970, 1860, 5, 34, 34, 10}, {}};
  return ui;
}

// Starts as an attach starts it (a constant initialiser, no code at load); a
// later attach of the same image puts it back.
constinit UILIBRARY g_ui = FreshUiLibrary();
// Set by the first attach of this image: the areas' tables have held other
// content since, and a later attach puts them back (attach_steps.h).
bool g_attachedBefore = false;
// Set once the device data of this attach is read (or found absent); read
// without the lock by every entry, so it is atomic.
std::atomic<bool> g_deviceDataRead{false};

}  // namespace

UILIBRARY& UiLibrary() { return g_ui; }

const DEVDESC& UiDevDesc() { return DevDescOrEmpty(g_ui.devDesc); }

namespace {

void ReadDeviceData() {
  MakeOnFirstUse(&UiLibrary().deviceDataTried, [] {
    // The sessions' fallback record, set here rather than by the attach:
    // no session exists before the first entry (every export enters first).
    ServeSessionDefaults(&UiLibrary().devDesc);
    UiLibrary().entered = true;
    LoadDeviceData(UiLibrary().self);
    Trace(L"device data %ls", IsEmptyDevDesc(UiDevDesc()) ? L"absent" : L"read");
  });
  // Another thread that got here first has finished when the lock let this
  // one through.
  g_deviceDataRead.store(true, std::memory_order_release);
}

}  // namespace

void EnterUiLibrary() {
  if (!g_deviceDataRead.load(std::memory_order_acquire)) ReadDeviceData();
}

void AttachUiLibrary(HMODULE self, DeviceDataRead when) {
  UILIBRARY& ui = UiLibrary();
  if (g_attachedBefore) {
    ui = FreshUiLibrary();
    g_deviceDataRead.store(false, std::memory_order_release);
  }

  // Own handle. The resource libraries, the device library, the open
  // interface, the constraint rules and the feature model are made on first
  // use (first_use.cpp).
  ui.self = self;
  SetUpFirstUse();

  // The open-interface lock; the library it guards is loaded under it by the
  // first device session.
  InitializeCriticalSection(&ui.openInterfaceLock);
  ui.openInterfaceLockReady = true;

  // The areas' tables, put back when an earlier attach of this image may
  // have changed them. The message blocks and the hint buffers are made on
  // first use (MessageBlocks(), HintTable()).
  if (g_attachedBefore) {
    for (size_t i = 0; i < kAttachStepCount; ++i) {
      if (kAttachSteps[i].putBack != nullptr) kAttachSteps[i].putBack();
    }
  }
  g_attachedBefore = true;

  // Device data.
  if (when == DeviceDataRead::AtAttach) ReadDeviceData();
  Trace(L"attached");
}
