#include "devmode/cui_devmode.h"

#include "attach/module.h"
#include "plugin_devmode/devmode_cycle.h"

HRESULT CUI_DevMode(DWORD dwMode, POEMDMPARAM p) {
  static constexpr DEVMODESIDE kUserInterface{false, CUI_AdjustBindingPosition};
  return PluginDevMode(CuiModel(), kUserInterface, dwMode, p);
}
