// Process attach and detach of the user-interface plug-in: its module, its
// manifest's activation context and the model read from the data files.
#include <windows.h>
#include <commctrl.h>

#include "common/devdesc/devdesc.h"
#include "common/plugin_devmode/printer_values.h"
#include "cpsui/normal/attach/attach_data.h"
#include "cpsui/normal/attach/module.h"

namespace {

HMODULE g_module = nullptr;
HANDLE g_activation_context = INVALID_HANDLE_VALUE;
PluginModel g_model;

// The manifest is resource 2 of this library.
HANDLE CreateManifestContext(HMODULE module) {
  ACTCTXW context{};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.hModule = module;
  context.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
  return CreateActCtxW(&context);
}

void InitializeCommonControls() {
  ULONG_PTR cookie = 0;
  bool active = g_activation_context != INVALID_HANDLE_VALUE && ActivateActCtx(g_activation_context, &cookie);
  InitCommonControls();
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  if (active) DeactivateActCtx(0, cookie);
}

}  // namespace

HMODULE CuiModule() { return g_module; }

const PluginModel& CuiModel() { return g_model; }

const DEVDESC& CuiDevDesc() {
  return DevDescOrEmpty(g_model.desc);
}

bool CuiModelRead() { return g_model.desc != nullptr; }

const DEVOPTION* CuiDefaultDevOption() { return &g_model.defaultDevOption; }

DEVOPTION CuiPrinterDevOption(HANDLE printer) {
  DEVOPTION opt = g_model.defaultDevOption;
  GetDevOptionPrinterData(&opt, printer);  // left as it was when it cannot be read whole
  return opt;
}

HANDLE CuiActivationContext() { return g_activation_context == INVALID_HANDLE_VALUE ? nullptr : g_activation_context; }

void AttachCuiPlugin(HMODULE module) {
  g_module = module;
  g_activation_context = CreateManifestContext(module);
  InitializeCommonControls();
  // A missing data file leaves the built-in defaults; attach still succeeds.
  LoadPluginModel(module, &g_model);
  LoadAttachData(module);
}

void DetachCuiPlugin() {
  FreeAttachData();
  FreePluginModel(&g_model);
  if (g_activation_context != INVALID_HANDLE_VALUE) {
    ReleaseActCtx(g_activation_context);
    g_activation_context = INVALID_HANDLE_VALUE;
  }
}
