// The deliverable DLLs load as a host loads them: by file name, with their
// exports found by undecorated name.
#include <gtest/gtest.h>
#include <windows.h>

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

}  // namespace
