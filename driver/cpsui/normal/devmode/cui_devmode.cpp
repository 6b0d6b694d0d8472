/*
 * Passes DevMode calls to the shared cycle with the attached model and this side's binding
 * adjustment.
 */
#include "cpsui/normal/devmode/cui_devmode.h"

#include "cpsui/normal/attach/module.h"
#include "common/plugin_devmode/devmode_cycle.h"

HRESULT CUI_DevMode(DWORD dwMode, POEMDMPARAM p) {
  static constexpr DEVMODESIDE kUserInterface{false, CUI_AdjustBindingPosition};
  return PluginDevMode(CuiModel(), kUserInterface, dwMode, p);
}
