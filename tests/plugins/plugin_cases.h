// The two plug-ins as the host stand-in loads them, and what each serves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/host/oem_interfaces.h"
#include "plugin_module.h"

struct PluginCase {
  const char* name;
  const wchar_t* file;
  const CLSID* clsid;
  const CLSID* other_clsid;         // the class of the other plug-in
  std::vector<const IID*> served;   // the first is the one the host asks for
  std::vector<const IID*> refused;  // interfaces it must not answer for
};

inline const std::vector<PluginCase>& PluginCases() {
  static const std::vector<PluginCase> cases = {
      {"UserInterface",
       L"ZEPLOR_C.DLL",
       &CLSID_OEMUI,
       &CLSID_OEMRENDER,
       {&IID_IPrintOemUI2, &IID_IPrintOemUI, &IID_IUnknown},
       {&IID_IPrintOemPS2, &IID_IPrintOemPS, &IID_IClassFactory, &IID_IPrintOemDriverUI}},
      {"Rendering",
       L"ZEPLOR_G.DLL",
       &CLSID_OEMRENDER,
       &CLSID_OEMUI,
       {&IID_IPrintOemPS2, &IID_IUnknown},
       {&IID_IPrintOemPS, &IID_IPrintOemUI2, &IID_IPrintOemUI, &IID_IClassFactory, &IID_IPrintOemDriverPS}},
  };
  return cases;
}

inline std::ostream& operator<<(std::ostream& out, const PluginCase& c) { return out << c.name; }

// Loads the plug-in for each test; every test must leave the library free to
// unload, which catches references and locks it forgot.
class PluginTest : public ::testing::TestWithParam<PluginCase> {
 protected:
  void SetUp() override {
    std::wstring error;
    module_ = PluginModule::Load(DriverFolder(), GetParam().file, &error);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    if (module_ != nullptr) {
      EXPECT_EQ(module_->CanUnloadNow(), S_OK) << "an object or a lock outlived the test";
    }
  }

  // A new object asked for the main interface, as IUnknown.
  IUnknown* Create() {
    void* object = nullptr;
    EXPECT_EQ(module_->CreateObject(*GetParam().clsid, *GetParam().served[0], &object), S_OK);
    return static_cast<IUnknown*>(object);
  }

  std::unique_ptr<PluginModule> module_;
};

// The method at a slot of an object's table. The host calls by slot number;
// tests name the numbers of the published interface, independent of our
// declaration of it.
template <class Fn>
Fn Slot(void* object, int index) {
  return reinterpret_cast<Fn>((*static_cast<void***>(object))[index]);
}

// Something that is not null, to see that a failing call clears its out-pointer.
inline void* const kStale = reinterpret_cast<void*>(0x1234);
