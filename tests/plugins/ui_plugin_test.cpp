// The small answers of the user-interface plug-in, and the slot positions
// the host calls them at.
#include <cstring>

#include "com_ref.h"
#include "common/host/plugin_server.h"
#include "plugin_module.h"
#include "plugin_cases.h"

namespace {

// Tests the user-interface plug-in's color profile answer, its refusal of unknown property modes
// and its table positions. The fixture loads the module and creates one object for each test, then
// releases the object before asking whether the module can unload, since a live object would make
// that answer S_FALSE. Output buffers are prefilled and the last error is reset before calls, so
// that the tests also see what a call leaves untouched.
class UiPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    module_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
    ASSERT_NE(module_, nullptr);
    ASSERT_EQ(module_->CreateObject(CLSID_OEMUI, IID_IPrintOemUI2, plugin_.put()), S_OK);
  }
  void TearDown() override {
    plugin_.reset();
    if (module_ != nullptr) {
      EXPECT_EQ(module_->CanUnloadNow(), S_OK);
    }
  }
  std::unique_ptr<PluginModule> module_;
  ComRef<IPrintOemUI2> plugin_;
};

struct ProfileCase {
  ULONG mode;
  bool with_buffer;
  ULONG size;
  HRESULT result;
  ULONG size_after;
  DWORD last_error;  // 0 when not set
};

TEST_F(UiPlugin, QueryColorProfileNamesTheShippedProfile) {
  // Sizes are in bytes. The answer takes 28, which is 14 WCHARs, while the name and its null fill
  // 13. A size of 27 or a null buffer therefore fails but still reports 28, and a source profile
  // request leaves the size at 64 and sets no error.
  const ProfileCase cases[] = {
      {QCP_DEVICEPROFILE, true, 28, S_OK, 28, 0},
      {QCP_DEVICEPROFILE, true, 64, S_OK, 28, 0},
      {QCP_DEVICEPROFILE, true, 27, E_FAIL, 28, ERROR_INSUFFICIENT_BUFFER},
      {QCP_DEVICEPROFILE, false, 64, E_FAIL, 28, ERROR_INSUFFICIENT_BUFFER},
      {QCP_SOURCEPROFILE, true, 64, E_FAIL, 64, 0},
  };
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", size " << c.size);
    BYTE data[64];
    std::memset(data, 0xCC, sizeof data);
    ULONG size = c.size;
    FLONG flags = 0;
    SetLastError(0);
    EXPECT_EQ(plugin_->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, c.mode, c.with_buffer ? data : nullptr,
                                         &size, &flags),
              c.result);
    EXPECT_EQ(size, c.size_after);
    EXPECT_EQ(GetLastError(), c.last_error);
    if (c.result == S_OK) {
      EXPECT_STREQ(reinterpret_cast<const wchar_t*>(data), L"ZEPLOR__.ICM");
      EXPECT_EQ(flags, QCP_PROFILEDISK);
      // Byte 28 is the first one past the reported size, so the fill must still be there even when
      // the caller offered 64.
      EXPECT_EQ(data[28], 0xCC) << "writes no more than it says";
    } else {
      EXPECT_EQ(data[0], 0xCC);
    }
  }
}

TEST_F(UiPlugin, CommonUIPropRefusesUnknownModes) {
  for (DWORD mode : {0u, 3u, 0x100u}) {
    // Cleared first, so an error left by an earlier call cannot pass for this one.
    SetLastError(0);
    EXPECT_EQ(plugin_->CommonUIProp(mode, nullptr), E_FAIL);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
}

TEST_F(UiPlugin, SlotsSitWhereTheHostCallsThem) {
  using GetInfoFn = HRESULT(STDMETHODCALLTYPE*)(void*, DWORD, PVOID, DWORD, PDWORD);
  using QueryColorProfileFn =
      HRESULT(STDMETHODCALLTYPE*)(void*, HANDLE, POEMUIOBJ, PDEVMODEW, PVOID, ULONG, VOID*, ULONG*, FLONG*);
  using CommonUIPropFn = HRESULT(STDMETHODCALLTYPE*)(void*, DWORD, POEMCUIPPARAM);
  DWORD value = 0;
  DWORD needed = 0;
  // Through the table the object itself is the first argument, which a C++ method call passes
  // implicitly.
  EXPECT_EQ(Slot<GetInfoFn>(plugin_.get(), 3)(plugin_.get(), OEMGI_GETSIGNATURE, &value, 4, &needed), S_OK);
  EXPECT_EQ(value, plugin_server::kSignature);
  SetLastError(0);
  // The error code helps to tell this slot from a neighbour that would also answer E_FAIL.
  EXPECT_EQ(Slot<CommonUIPropFn>(plugin_.get(), 6)(plugin_.get(), 9, nullptr), E_FAIL);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Exactly the 28 bytes the profile answer needs, so a larger demand would fail this call.
  WCHAR name[14] = {};
  ULONG size = sizeof name;
  FLONG flags = 0;
  EXPECT_EQ(Slot<QueryColorProfileFn>(plugin_.get(), 14)(plugin_.get(), nullptr, nullptr, nullptr, nullptr,
                                                         QCP_DEVICEPROFILE, name, &size, &flags),
            S_OK);
  EXPECT_STREQ(name, L"ZEPLOR__.ICM");
}

}  // namespace
