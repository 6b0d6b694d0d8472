// Exports of ZEPLOR_U that the user-interface plug-in binds by name behave
// like the common code they wrap.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_builtin.h"

namespace {

using FindOEMDevPtrFn = OEMDEV*(WINAPI*)(DEVMODEW*);

TEST(SiblingExports, FindOEMDevPtrLocatesTheRecordBehindThePublicPart) {
  HMODULE module = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(module, nullptr);
  auto find = reinterpret_cast<FindOEMDevPtrFn>(reinterpret_cast<void*>(GetProcAddress(module, "FindOEMDevPtr")));
  ASSERT_NE(find, nullptr);

  // Public part, then a host-private block of odd length, then our record.
  const size_t hostPart = 37;
  std::vector<BYTE> buffer(sizeof(DEVMODEW) + hostPart + sizeof(OEMDEV));
  auto* dm = reinterpret_cast<DEVMODEW*>(buffer.data());
  dm->dmSize = sizeof(DEVMODEW);
  dm->dmDriverExtra = static_cast<WORD>(hostPart + sizeof(OEMDEV));
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  std::memcpy(buffer.data() + sizeof(DEVMODEW) + hostPart, &oem, sizeof oem);
  EXPECT_EQ(reinterpret_cast<BYTE*>(find(dm)), buffer.data() + sizeof(DEVMODEW) + hostPart);

  // Without room for the whole record nothing is found.
  dm->dmDriverExtra = static_cast<WORD>(hostPart + sizeof(OEMDEV) - 1);
  SetLastError(0);
  EXPECT_EQ(find(dm), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));

  SetLastError(0);
  EXPECT_EQ(find(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  FreeLibrary(module);
}

}  // namespace
