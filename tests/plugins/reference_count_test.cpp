// Reference counts of the objects, and DllCanUnloadNow over live objects and
// server locks.
#include <thread>
#include <vector>

#include "com_ref.h"
#include "plugin_cases.h"

namespace {

// Follows the reference count of one object, then the module-wide answer of CanUnloadNow, which
// depends on live objects and server locks but not on held factories. The tests use raw pointers
// where the returned counts matter, so every AddRef, query and Create must be paired with a
// Release by hand. The last test repeats balanced pairs on several threads and checks that the
// totals come out exact.
TEST_P(PluginTest, CountsReferencesAcrossInterfaces) {
  IUnknown* object = Create();
  ASSERT_NE(object, nullptr);
  // Creation left the count at 1. This call makes it 2, the query below silently makes it 3, and
  // the next AddRef therefore reports 4.
  EXPECT_EQ(object->AddRef(), 2u);
  void* again = nullptr;
  // The last served interface is IUnknown for both plug-ins; releasing through it must lower the
  // same count.
  ASSERT_EQ(object->QueryInterface(*GetParam().served.back(), &again), S_OK);
  EXPECT_EQ(object->AddRef(), 4u);
  EXPECT_EQ(object->Release(), 3u);
  EXPECT_EQ(static_cast<IUnknown*>(again)->Release(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  EXPECT_EQ(object->Release(), 0u);
}

TEST_P(PluginTest, CanUnloadOnlyWithoutObjectsAndLocks) {
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);
  ComRef<IUnknown> first(Create());
  ComRef<IUnknown> second(Create());
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  first.reset();
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  second.reset();
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);

  ComRef<IClassFactory> factory;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, factory.put()), S_OK);
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  // The locks belong to the module, not to the factory that took them: they outlast it, and a
  // newly fetched factory can undo them one by one.
  factory.reset();
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, factory.put()), S_OK);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);
}

TEST_P(PluginTest, CountsStayExactUnderThreads) {
  IUnknown* object = Create();
  ASSERT_NE(object, nullptr);
  ComRef<IClassFactory> factory;
  ASSERT_EQ(module_->GetClassObject(*GetParam().clsid, IID_IClassFactory, factory.put()), S_OK);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        // The test's own reference stays throughout, so no thread's Release can bring the count to
        // 0 and destroy the object under the others.
        object->AddRef();
        factory->LockServer(TRUE);
        object->Release();
        factory->LockServer(FALSE);
      }
    });
  }
  // The threads use the locals by reference and must finish before any of these is released.
  for (auto& thread : threads) thread.join();
  factory.reset();
  EXPECT_EQ(module_->CanUnloadNow(), S_FALSE);
  // After 80000 balanced pairs a single lost update would leave a count other than 0 here, or a
  // lock that blocks unloading below.
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(module_->CanUnloadNow(), S_OK);
}

}  // namespace
