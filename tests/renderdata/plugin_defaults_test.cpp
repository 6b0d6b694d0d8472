// Both plug-ins, loaded as the host loads them, default the private part of a
// DEVMODE the same way: the renderer read the model's data at attach.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_validate.h"
#include "plugin_host.h"
#include "plugin_module.h"

namespace {

template <class Host>
std::unique_ptr<OEMDEV> Default(const wchar_t* file) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), file, &error);
  EXPECT_TRUE(module) << std::string(error.begin(), error.end());
  std::unique_ptr<Host> host;
  EXPECT_EQ(Host::Open(*module, &host, &error), S_OK);
  auto out = std::make_unique<OEMDEV>();
  DEVMODEW dm{};
  dm.dmSize = sizeof dm;
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.pPublicDMOut = &dm;
  param.pOEMDMOut = out.get();
  EXPECT_EQ(host->plugin()->DevMode(OEMDM_DEFAULT, &param), S_OK);
  return out;
}

}  // namespace

TEST(PluginDefaults, TheRendererDefaultsAsTheUserInterfacePlugInDoes) {
  auto ui = Default<UiPluginHost>(L"ZEPLOR_C.DLL");
  auto render = Default<RenderPluginHost>(L"ZEPLOR_G.DLL");
  ASSERT_TRUE(IsValidOEMDev(nullptr, nullptr, render.get()));
  // The user-interface side records the application it runs in; otherwise
  // the records are the same.
  std::memcpy(ui->szHostProcessName, render->szHostProcessName, sizeof ui->szHostProcessName);
  ui->dwCheckSum = render->dwCheckSum;
  EXPECT_EQ(std::memcmp(ui.get(), render.get(), sizeof(OEMDEV)), 0);
}
