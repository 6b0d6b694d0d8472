// The two COM entry points through which the host creates OemRenderPlugin.
#include <windows.h>

#include "host/oem_ids.h"
#include "host/plugin_server.h"
#include "plugin/oem_render_plugin.h"

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return plugin_server::GetClassObject<OemRenderPlugin>(CLSID_OEMRENDER, rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() { return plugin_server::CanUnloadNow(); }
