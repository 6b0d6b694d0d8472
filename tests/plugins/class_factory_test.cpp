// The way in: DllGetClassObject, the class factory and the identity of the
// object it makes.
#include "com_ref.h"
#include "plugin_cases.h"

namespace {

// Checks how each plug-in's module hands out its class factory and how that factory makes or
// refuses objects. Every test runs once per plug-in, taking the class and the interface lists from
// GetParam(). A call that must fail gets an out-pointer preloaded with kStale, so a null
// afterwards proves that the callee cleared it. PluginTest's TearDown then asks the module whether
// it can unload, so a reference to an object left behind on any path fails the test that caused
// it.
constexpr GUID kUnknownClass = {0x1F2E3D4C, 0x5B6A, 0x4789, {0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0, 0x0F}};

TEST_P(PluginTest, ServesOnlyItsOwnClass) {
  for (const CLSID* clsid : {GetParam().other_clsid, &CLSID_NULL, &kUnknownClass}) {
    void* factory = kStale;
    EXPECT_EQ(module_->GetClassObject(*clsid, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
  }
}

TEST_P(PluginTest, FactoryIsOneObjectAsIUnknownAndIClassFactory) {
  ComRef<IUnknown> as_unknown;
  ComRef<IClassFactory> as_factory;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IUnknown, as_unknown.put()), S_OK);
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, as_factory.put()), S_OK);
  ComRef<IUnknown> back;
  ASSERT_EQ(as_factory->QueryInterface(IID_IUnknown, back.put()), S_OK);
  // COM identity is decided on the IUnknown pointer alone, so the factory has to answer this query
  // with the pointer it already is.
  EXPECT_EQ(back.get(), static_cast<IUnknown*>(as_factory.get()));

  // The factory is not the plug-in object.
  for (const IID* iid : {GetParam().served[0], &IID_IPrintOemDriverUI}) {
    void* other = kStale;
    EXPECT_EQ(as_factory->QueryInterface(*iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Reloaded because the query above left it null; otherwise the second null check would pass on
    // the first call's result.
    other = kStale;
    EXPECT_EQ(module_->GetClassObject(*GetParam().clsid, *iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
  }
}

TEST_P(PluginTest, FactoryRefusesAggregation) {
  ComRef<IClassFactory> factory;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, factory.put()), S_OK);
  ComRef<IClassFactory> outer;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, outer.put()), S_OK);
  void* object = kStale;
  // Any non-null outer object counts as a request for aggregation; a second factory is simply the
  // nearest IUnknown at hand.
  EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);
}

TEST_P(PluginTest, UnservedInterfaceLeavesNoObjectBehind) {
  ComRef<IClassFactory> factory;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, factory.put()), S_OK);
  for (const IID* iid : GetParam().refused) {
    void* object = kStale;
    // If the object is built before the query fails, the factory must release it itself, as the
    // caller gets no pointer to do so.
    EXPECT_EQ(factory->CreateInstance(nullptr, *iid, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
  }
  // A held factory alone does not keep the library.
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);
}

TEST_P(PluginTest, EveryServedInterfaceIsTheSameObject) {
  ComRef<IUnknown> object(Create());
  ASSERT_TRUE(object);
  ComRef<IUnknown> identity;
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, identity.put()), S_OK);
  for (const IID* iid : GetParam().served) {
    ComRef<IUnknown> as_iid;
    ASSERT_EQ(object->QueryInterface(*iid, as_iid.put()), S_OK);
    ComRef<IUnknown> back;
    ASSERT_EQ(as_iid->QueryInterface(IID_IUnknown, back.put()), S_OK);
    // Interface pointers of one object may differ, so the test compares what each returns for
    // IUnknown, not the pointers themselves.
    EXPECT_EQ(back.get(), identity.get());
  }
  for (const IID* iid : GetParam().refused) {
    void* other = kStale;
    EXPECT_EQ(object->QueryInterface(*iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
  }
}

}  // namespace
