// The rendering plug-in's slots where the host calls them.
#include "com_ref.h"
#include "host_driver_ps.h"
#include "plugin_cases.h"

namespace {

// Calls the rendering plug-in through raw table positions instead of its declared methods, so a
// method moved within our interface declaration fails here. The helper's reference count shows
// whether the publish and disable slots really did their work.
TEST(RenderPlugin, SlotsSitWhereTheHostCallsThem) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(module, nullptr);
  ComRef<IPrintOemPS2> plugin;
  ASSERT_EQ(module->CreateObject(CLSID_OEMRENDER, IID_IPrintOemPS2, plugin.put()), S_OK);
  ComRef<HostDriverPS> helper(new HostDriverPS());

  using GetInfoFn = HRESULT(STDMETHODCALLTYPE*)(void*, DWORD, PVOID, DWORD, PDWORD);
  using DisableDriverFn = HRESULT(STDMETHODCALLTYPE*)(void*);
  using PublishFn = HRESULT(STDMETHODCALLTYPE*)(void*, IUnknown*);
  DWORD needed = 0;
  // Slots 0 to 2 are IUnknown's, so 3 is the first of the plug-in's own.
  EXPECT_EQ(Slot<GetInfoFn>(plugin.get(), 3)(plugin.get(), OEMGI_GETPUBLISHERINFO, nullptr, 0, &needed), E_FAIL);
  EXPECT_EQ(needed, sizeof(PUBLISHERINFO));
  EXPECT_EQ(Slot<PublishFn>(plugin.get(), 10)(plugin.get(), helper.get()), S_OK);
  // The test's reference, the plug-in's and this one make 3; after DisableDriver the same probe
  // gives 2.
  EXPECT_EQ(helper->AddRef(), 3u);
  helper->Release();
  EXPECT_EQ(Slot<DisableDriverFn>(plugin.get(), 6)(plugin.get()), S_OK);
  EXPECT_EQ(helper->AddRef(), 2u);
  helper->Release();

  plugin.reset();
  EXPECT_EQ(module->CanUnloadNow(), S_OK);
}

}  // namespace
