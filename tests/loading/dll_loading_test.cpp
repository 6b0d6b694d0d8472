// The deliverable DLLs load as a host loads them: by file name, with their
// exports found by undecorated name.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace {

struct DllCase {
  const wchar_t* file;
  const char* exportName;
};

class DllLoading : public ::testing::TestWithParam<DllCase> {};

TEST_P(DllLoading, LoadsAndExportsByName) {
  HMODULE module = LoadLibraryW(GetParam().file);
  ASSERT_NE(module, nullptr) << "error " << GetLastError();
  EXPECT_NE(GetProcAddress(module, GetParam().exportName), nullptr);
  EXPECT_TRUE(FreeLibrary(module));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, DllLoading,
                         ::testing::Values(DllCase{L"ZEPLOR_U.DLL", "GetCompanyName"},
                                           DllCase{L"ZEPLOR_U.DLL", "FindOEMDevPtr"},
                                           DllCase{L"ZEPLOR_U.DLL", "SetUIAesKeyInfo"}));

TEST(DllLoading, IsPe32PlusForX64) {
  HANDLE file = CreateFileW(L"ZEPLOR_U.DLL", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  IMAGE_DOS_HEADER dos{};
  DWORD got = 0;
  ASSERT_TRUE(ReadFile(file, &dos, sizeof dos, &got, nullptr));
  ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
  IMAGE_NT_HEADERS64 nt{};
  SetFilePointer(file, dos.e_lfanew, nullptr, FILE_BEGIN);
  ASSERT_TRUE(ReadFile(file, &nt, sizeof nt, &got, nullptr));
  CloseHandle(file);
  EXPECT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
  EXPECT_EQ(nt.FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
  EXPECT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
  EXPECT_TRUE(nt.FileHeader.Characteristics & IMAGE_FILE_DLL);
}

// The libraries a library names in its import table, in lower case.
std::set<std::string> DirectImports(HMODULE module) {
  auto base = reinterpret_cast<const BYTE*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::set<std::string> names;
  if (imports.VirtualAddress == 0) return names;
  for (auto d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
    std::string name = reinterpret_cast<const char*>(base + d->Name);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    names.insert(name);
  }
  return names;
}

// A process that loads a library of the set only to attach and detach it
// (the host, the spooler) maps nothing more than the libraries every such
// process has: every other system library the code calls is delay-loaded, so
// a new call into one cannot make every load pay for mapping it.
TEST(DllLoading, ImportsDirectlyOnlyTheLibrariesEveryProcessHas) {
  const std::set<std::string> base = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll"};
  for (const wchar_t* file : {L"ZEPLOR_U.DLL", L"ZEPLOR_D.DLL"}) {
    HMODULE module = LoadLibraryExW(file, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    for (const std::string& name : DirectImports(module))
      EXPECT_EQ(base.count(name), 1u) << name << " is imported directly; add it to the library's delay-loaded list";
    FreeLibrary(module);
  }
}

}  // namespace
