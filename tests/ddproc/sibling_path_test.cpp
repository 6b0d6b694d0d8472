// Siblings are found by replacing the file-name part of the module's own
// path, whatever its length.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/loader/sibling_path.h"

namespace {

std::wstring OwnFolder() {
  wchar_t own[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring path(own, n);
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

TEST(SiblingPath, ReplacesTheWholeFileNameOfTheModule) {
  // The test program's own name is not twelve characters long.
  wchar_t path[MAX_PATH];
  ASSERT_TRUE(BuildSiblingPath(nullptr, L"ZEPLOR_D.DLL", path, MAX_PATH));
  EXPECT_EQ(std::wstring(path), OwnFolder() + L"ZEPLOR_D.DLL");
}

TEST(SiblingPath, TooSmallABufferGivesAnEmptyPath) {
  const size_t exact = OwnFolder().size() + wcslen(L"ZEPLOR_R.DLL") + 1;
  std::wstring buffer(exact, L'x');
  EXPECT_FALSE(BuildSiblingPath(nullptr, L"ZEPLOR_R.DLL", buffer.data(), exact - 1));
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_TRUE(BuildSiblingPath(nullptr, L"ZEPLOR_R.DLL", buffer.data(), exact));
  EXPECT_FALSE(BuildSiblingPath(nullptr, nullptr, buffer.data(), exact));
}

TEST(SiblingPath, LoadsByFullPathAndMissesAbsentFiles) {
  HMODULE library = LoadSiblingLibrary(nullptr, L"zeplor_d_stub\\partial\\ZEPLOR_D.DLL");
  ASSERT_NE(library, nullptr);
  FreeLibrary(library);
  EXPECT_EQ(LoadSiblingLibrary(nullptr, L"NO_SUCH_LIBRARY.DLL"), nullptr);
}

}  // namespace
