// The device library ZEPLOR_D that the build makes exports every entry of
// the contract list its siblings bind.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/contracts/ddproc_funcs.h"

namespace {

TEST(DdprocContract, TheBuiltLibraryHasEveryBoundEntry) {
  HMODULE module = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(module, nullptr) << GetLastError();
  DDPROCFUNCS funcs;
  BindDDProcFuncs(module, &funcs);
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), kDDProcEntryCount);
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    EXPECT_NE(GetProcAddress(module, DDProcEntryName(i)), nullptr) << DDProcEntryName(i);
  }
  FreeLibrary(module);
}

}  // namespace
