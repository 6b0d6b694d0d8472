// The renderer answers with the handler both plug-ins share, on the model it
// read at attach; it may run in the spooler for a job an application made,
// which is what its side of the handler takes into account.
#include "cps/umode/devmode/render_devmode.h"

#include "cps/umode/data/render_device.h"
#include "common/plugin_devmode/devmode_cycle.h"

HRESULT OEMDevMode(DWORD dwMode, POEMDMPARAM param) {
  static constexpr DEVMODESIDE kRenderer{true, nullptr};
  return PluginDevMode(RenderModel(), kRenderer, dwMode, param);
}
