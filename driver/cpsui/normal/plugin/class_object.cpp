// The two COM entry points through which the host creates OemUIPlugin.
#include <windows.h>

#include "common/host/oem_ids.h"
#include "common/host/plugin_server.h"
#include "common/trace/barrier.h"
#include "cpsui/normal/plugin/oem_ui_plugin.h"

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return Barrier("DllGetClassObject", E_FAIL, [&]() -> HRESULT {
    return plugin_server::GetClassObject<OemUIPlugin>(CLSID_OEMUI, rclsid, riid, ppv);
  });
}

STDAPI DllCanUnloadNow() {
  return Barrier("DllCanUnloadNow", S_FALSE, [&]() -> HRESULT { return plugin_server::CanUnloadNow(); });
}
