// ZEPLOR_D's 26 entry points bind by name from the real library; a missing
// export (the stand-in built without some) leaves only its own entry null.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <set>
#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "common/loader/sibling_path.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

namespace {

// Treats the table as a flat run of pointer-sized slots, so slot i must belong to the name
// DDProcEntryName(i) gives. With 8-byte pointers, i = 9 reads at offset 72. Nothing checks the
// range here, so callers keep i below kDDProcEntryCount.
FARPROC EntryAt(const DDPROCFUNCS& funcs, size_t i) {
  FARPROC entry;
  std::memcpy(&entry, reinterpret_cast<const unsigned char*>(&funcs) + i * sizeof(void*), sizeof entry);
  return entry;
}

// Holds one library handle per test. TearDown also runs after a fatal assertion, so the handle is
// freed on every exit; a second Load in the same test would overwrite the first handle and leak
// it.
class DeviceLibraryBinding : public ::testing::Test {
 protected:
  void Load(const wchar_t* variantPath) {
    library_ = LoadSiblingLibrary(nullptr, variantPath);
    ASSERT_NE(library_, nullptr) << "error " << GetLastError();
  }
  void TearDown() override {
    if (library_ != nullptr) {
      FreeLibrary(library_);
    }
  }
  HMODULE library_ = nullptr;
};

TEST(DDProcNames, AreTheBindingOrderWithoutTheInformationTables) {
  EXPECT_STREQ(DDProcEntryName(0), "DrawPrinterView");
  EXPECT_STREQ(DDProcEntryName(9), "GET_MrkSupItemList");
  EXPECT_STREQ(DDProcEntryName(12), "DDProc_DeviceCapabilities");
  EXPECT_STREQ(DDProcEntryName(25), "DDProc_InputTrayStatus_USB");
  EXPECT_EQ(DDProcEntryName(26), nullptr);
  // The set drops duplicates, so its size equals the entry count only if all names differ.
  std::set<std::string> names;
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    names.insert(DDProcEntryName(i));
  }
  EXPECT_EQ(names.size(), kDDProcEntryCount);
  for (const char* unbound :
       {"MIB_ModelCheckInfo", "MIB_OptionReqInfo", "MIB_MrkSupReqInfo", "MIB_OvlReqInfo", "MIB_CMProfReqInfo"}) {
    EXPECT_EQ(names.count(unbound), 0u) << unbound;
  }
}

TEST_F(DeviceLibraryBinding, BindsAllEntriesOfTheLibrary) {
  Load(L"ZEPLOR_D.DLL");
  DDPROCFUNCS funcs;
  // The fill makes every slot non-null beforehand, so a slot the binder never writes holds a wrong
  // address instead of passing for a null entry.
  std::memset(&funcs, 0xAB, sizeof funcs);
  BindDDProcFuncs(library_, &funcs);
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), kDDProcEntryCount);
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    EXPECT_EQ(EntryAt(funcs, i), GetProcAddress(library_, DDProcEntryName(i))) << DDProcEntryName(i);
  }
  // Fatal, because the next line calls through this pointer.
  ASSERT_NE(funcs.DDProc_IsEnableBdcLib, nullptr);
  EXPECT_TRUE(funcs.DDProc_IsEnableBdcLib());
  int32_t handled = 0;
  ASSERT_NE(funcs.DDProc_DlgProc, nullptr);
  EXPECT_EQ(funcs.DDProc_DlgProc(100, nullptr, WM_INITDIALOG, 0, 0, &handled), 0);
  EXPECT_EQ(handled, 0);
  // The Media Type Setting button of a page of template 156 opens its dialog
  // only from a window that holds a page context; these are declined.
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // Starting from 7 makes a write of either 0 or 1 visible; one check after the loop covers all
  // four calls.
  handled = 7;
  for (UINT message : {static_cast<UINT>(WM_COMMAND), static_cast<UINT>(WM_INITDIALOG)}) {
    EXPECT_EQ(funcs.DDProc_DlgProc(156, window, message, 1847, 0, &handled), 0);
    EXPECT_EQ(funcs.DDProc_DlgProc(102, window, message, 1847, 0, &handled), 0);
  }
  EXPECT_EQ(handled, 7) << "a declined message leaves the flag as it was";
  DestroyWindow(window);
}

TEST_F(DeviceLibraryBinding, MissingExportsLeaveOnlyTheirEntriesNull) {
  Load(L"zeplor_d_stub\\partial\\ZEPLOR_D.DLL");
  DDPROCFUNCS funcs;
  std::memset(&funcs, 0xAB, sizeof funcs);
  BindDDProcFuncs(library_, &funcs);
  const std::set<std::string> missing = {"MIB_OverlayRequest", "MIB_FreeOverlayInfo", "DrawLogoVersionTab",
                                         "DDProc_DlgProc", "DDProc_InputTrayStatus_USB"};
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    const bool isMissing = missing.count(DDProcEntryName(i)) != 0;
    // Compares both ways: a listed export must give null, and an unlisted one must not.
    EXPECT_EQ(EntryAt(funcs, i) == nullptr, isMissing) << DDProcEntryName(i);
  }
  // Five names are listed, so 26 - 5 = 21 entries stay bound. A listed name that matches no entry
  // would also fail here.
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), kDDProcEntryCount - missing.size());
}

TEST(DDProcBinding, NoLibraryAndClearLeaveEveryEntryNull) {
  DDPROCFUNCS funcs;
  std::memset(&funcs, 0xAB, sizeof funcs);
  BindDDProcFuncs(nullptr, &funcs);
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), 0u);
  // Binding without a library has just emptied the table, so it is filled again to show that the
  // clearing itself writes every slot.
  std::memset(&funcs, 0xAB, sizeof funcs);
  ClearDDProcFuncs(&funcs);
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), 0u);
  BindDDProcFuncs(nullptr, nullptr);  // tolerated
}

}  // namespace
