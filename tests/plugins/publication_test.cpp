// PublishDriverInterface: each plug-in keeps one reference to the host's
// helper, asked of the host once, and lets it go with the object (the
// rendering plug-in also at DisableDriver).
#include "com_ref.h"
#include "host_driver_ps.h"
#include "host_driver_ui.h"
#include "plugin_cases.h"

namespace {

// References on a host object, read without changing them.
ULONG References(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

template <class Plugin, class Helper, class WrongHelper>
void CheckPublication(const PluginModule& module, REFCLSID clsid, REFIID iid) {
  ComRef<Helper> helper(new Helper());
  ComRef<WrongHelper> wrong(new WrongHelper());
  ComRef<Plugin> plugin;
  ASSERT_EQ(module.CreateObject(clsid, iid, plugin.put()), S_OK);

  // A host object without the right helper interface is refused.
  EXPECT_EQ(plugin->PublishDriverInterface(wrong.get()), E_FAIL);
  EXPECT_EQ(plugin->PublishDriverInterface(nullptr), E_FAIL);
  EXPECT_EQ(References(wrong.get()), 1u);

  EXPECT_EQ(plugin->PublishDriverInterface(helper.get()), S_OK);
  EXPECT_EQ(References(helper.get()), 2u);
  // Once held, a second publication changes nothing.
  ComRef<Helper> second(new Helper());
  EXPECT_EQ(plugin->PublishDriverInterface(second.get()), S_OK);
  EXPECT_EQ(References(second.get()), 1u);
  EXPECT_EQ(References(helper.get()), 2u);

  plugin.reset();
  EXPECT_EQ(References(helper.get()), 1u);
}

TEST(Publication, UserInterfacePluginHoldsTheHelperForItsLife) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  ASSERT_NE(module, nullptr);
  CheckPublication<IPrintOemUI2, HostDriverUI, HostDriverPS>(*module, CLSID_OEMUI, IID_IPrintOemUI2);
  EXPECT_EQ(module->CanUnloadNow(), S_OK);
}

TEST(Publication, RenderingPluginHoldsTheHelperForItsLife) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(module, nullptr);
  CheckPublication<IPrintOemPS2, HostDriverPS, HostDriverUI>(*module, CLSID_OEMRENDER, IID_IPrintOemPS2);
  EXPECT_EQ(module->CanUnloadNow(), S_OK);
}

TEST(Publication, RenderingPluginLetsTheHelperGoAtDisableDriver) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(module, nullptr);
  ComRef<HostDriverPS> helper(new HostDriverPS());
  ComRef<IPrintOemPS2> plugin;
  ASSERT_EQ(module->CreateObject(CLSID_OEMRENDER, IID_IPrintOemPS2, plugin.put()), S_OK);
  ASSERT_EQ(plugin->PublishDriverInterface(helper.get()), S_OK);
  EXPECT_EQ(plugin->DisableDriver(), S_OK);
  EXPECT_EQ(References(helper.get()), 1u);
  EXPECT_EQ(plugin->DisableDriver(), S_OK);
  // A later enable of the driver gets a helper again.
  EXPECT_EQ(plugin->PublishDriverInterface(helper.get()), S_OK);
  EXPECT_EQ(References(helper.get()), 2u);
  plugin.reset();
  EXPECT_EQ(References(helper.get()), 1u);
}

}  // namespace
