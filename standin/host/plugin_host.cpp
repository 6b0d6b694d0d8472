#include "plugin_host.h"

#include <cstdio>

namespace {

std::wstring HexResult(HRESULT result) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(result));
  return text;
}

}  // namespace

template <class Plugin, class Helper>
HRESULT PluginSide<Plugin, Helper>::OpenSide(const PluginModule& module, REFCLSID clsid, REFIID iid,
                                             std::wstring* error) {
  helper_ = ComRef<Helper>(new Helper());
  HRESULT result = module.CreateObject(clsid, iid, plugin_.put());
  if (FAILED(result)) {
    *error = module.file() + L": creating the plug-in object failed, " + HexResult(result);
    return result;
  }
  result = plugin_->PublishDriverInterface(helper_.get());
  if (FAILED(result)) {
    plugin_.reset();
    *error = module.file() + L": PublishDriverInterface failed, " + HexResult(result);
  }
  return result;
}

HRESULT UiPluginHost::Open(const PluginModule& module, std::unique_ptr<UiPluginHost>* host, std::wstring* error) {
  std::unique_ptr<UiPluginHost> side(new UiPluginHost());
  HRESULT result = side->OpenSide(module, CLSID_OEMUI, IID_IPrintOemUI2, error);
  if (SUCCEEDED(result)) *host = std::move(side);
  return result;
}

HRESULT RenderPluginHost::Open(const PluginModule& module, std::unique_ptr<RenderPluginHost>* host,
                               std::wstring* error) {
  std::unique_ptr<RenderPluginHost> side(new RenderPluginHost());
  HRESULT result = side->OpenSide(module, CLSID_OEMRENDER, IID_IPrintOemPS2, error);
  if (SUCCEEDED(result)) *host = std::move(side);
  return result;
}
