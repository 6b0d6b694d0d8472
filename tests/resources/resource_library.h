// Helpers of the resource library tests: a library loaded for a test's
// life, the set's language, and the raw bytes of a resource.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <utility>
#include <vector>

namespace zeplor_test {

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);  // 0x411

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const wchar_t* file) : module_(LoadLibraryW(file)) {}
  ~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

// A test that holds the image library ZEPLOR_R loaded.
class WithImageLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(library_.get(), nullptr) << "error " << GetLastError(); }
  LoadedLibrary library_{L"ZEPLOR_R.DLL"};
};

// The bytes of resource (type, id) in language 0x411, or an empty span.
struct ResourceBytes {
  const BYTE* data = nullptr;
  DWORD size = 0;
};

inline ResourceBytes FindJapanese(HMODULE module, LPCWSTR type, int id) {
  HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), kJapanese);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, found)};
}

// Numeric ids of every resource of one type.
inline std::set<int> ResourceIds(HMODULE module, LPCWSTR type) {
  std::set<int> ids;
  EnumResourceNamesW(
      module, type,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) -> BOOL {
        if (IS_INTRESOURCE(name)) reinterpret_cast<std::set<int>*>(param)->insert(LOWORD(name));
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&ids));
  return ids;
}

// Ids from inclusive ranges.
inline std::set<int> IdsOf(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> ids;
  for (auto [first, last] : ranges)
    for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

}  // namespace zeplor_test
