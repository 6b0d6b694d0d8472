// The two COM entry points through which the host creates OemRenderPlugin.
#include <windows.h>

#include "common/host/oem_ids.h"
#include "common/host/plugin_server.h"
#include "common/trace/barrier.h"
#include "cps/umode/plugin/oem_render_plugin.h"

// OemRenderPlugin is offered under CLSID_OEMRENDER alone; the class id the host asks for is passed
// along beside it.
STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return Barrier("DllGetClassObject", E_FAIL, [&]() -> HRESULT {
    return plugin_server::GetClassObject<OemRenderPlugin>(CLSID_OEMRENDER, rclsid, riid, ppv);
  });
}

// To COM, S_FALSE means the library must stay loaded.
STDAPI DllCanUnloadNow() {
  return Barrier("DllCanUnloadNow", S_FALSE, [&]() -> HRESULT { return plugin_server::CanUnloadNow(); });
}
