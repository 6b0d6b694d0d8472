/*
 * Loads a plug-in once and takes it through a whole life: its kind is settled by whether it serves
 * the user-interface class, then one template opens the matching host side, reads the identity
 * values and asks about unloading before and after that side is dropped. The module outlives the
 * side, whose plug-in object runs the library's code.
 */
#include "plugin_probe.h"

#include <memory>

#include "plugin_host.h"
#include "plugin_module.h"

namespace {

BOOL AskIdentity(IPrintOemCommon* plugin, PluginProbe* probe, std::wstring* error) {
  DWORD needed = 0;
  if (FAILED(plugin->GetInfo(OEMGI_GETSIGNATURE, &probe->signature, sizeof(DWORD), &needed)) ||
      FAILED(plugin->GetInfo(OEMGI_GETVERSION, &probe->version, sizeof(DWORD), &needed))) {
    *error = L"GetInfo gave no signature or version";
    return FALSE;
  }
  return TRUE;
}

// Runs the probe on one side of the host; the side is released before the
// second unload question.
template <class Side>
BOOL ProbeSide(const PluginModule& module, const wchar_t* kind, PluginProbe* probe, std::wstring* error) {
  std::unique_ptr<Side> side;
  if (FAILED(Side::Open(module, &side, error))) return FALSE;
  probe->kind = kind;
  if (!AskIdentity(side->plugin(), probe, error)) return FALSE;
  probe->unload_while_held = module.CanUnloadNow();
  side.reset();
  probe->unload_after_release = module.CanUnloadNow();
  return TRUE;
}

}  // namespace

BOOL ProbePlugin(const std::wstring& folder, const std::wstring& file, PluginProbe* probe, std::wstring* error) {
  std::unique_ptr<PluginModule> module = PluginModule::Load(folder, file, error);
  if (module == nullptr) return FALSE;
  void* factory = nullptr;
  HRESULT served = module->GetClassObject(CLSID_OEMUI, IID_IClassFactory, &factory);
  // Only the answer matters; a factory still held could change what the library later says about
  // unloading.
  if (SUCCEEDED(served)) static_cast<IClassFactory*>(factory)->Release();
  // Any other failure stays with the user-interface side, so a rendering attempt does not hide it.
  if (served != CLASS_E_CLASSNOTAVAILABLE) return ProbeSide<UiPluginHost>(*module, L"user-interface", probe, error);
  return ProbeSide<RenderPluginHost>(*module, L"rendering", probe, error);
}
