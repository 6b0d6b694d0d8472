// Both resource libraries load as their consumers load them: their one
// export is the entry point, they import nothing, every resource is in
// language 0x411 and each carries a version resource.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resource_library.h"

namespace {

using zeplor_test::kJapanese;
using zeplor_test::LoadedLibrary;

using EntryPoint = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);

// Runs the same three tests for two libraries, named by the test parameter. The first loads the
// library and walks its headers in memory to compare the exported entry point with the header's,
// look for imports and call the entry directly. The second enumerates the resources and collects
// in one tally those in another language. The third reads the version block by file name and needs
// no module handle.
class ResourceLibrary : public ::testing::TestWithParam<const wchar_t*> {};

// A module handle is the address the image is mapped at, so offsets in its headers can be added to
// it directly. The 64-bit layout fits only a 64-bit library.
const IMAGE_NT_HEADERS64* NtHeaders(HMODULE module) {
  auto base = reinterpret_cast<const BYTE*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  return reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
}

TEST_P(ResourceLibrary, EntryPointIsTheOnlyExportAndNothingIsImported) {
  LoadedLibrary library(GetParam());
  ASSERT_NE(library.get(), nullptr) << "error " << GetLastError();
  auto base = reinterpret_cast<const BYTE*>(library.get());
  const IMAGE_NT_HEADERS64* nt = NtHeaders(library.get());

  auto entry = reinterpret_cast<EntryPoint>(reinterpret_cast<void*>(GetProcAddress(library.get(), "DllInitialize")));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(entry), base + nt->OptionalHeader.AddressOfEntryPoint);

  const IMAGE_DATA_DIRECTORY& exports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ASSERT_NE(exports.VirtualAddress, 0u);
  auto exportDir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + exports.VirtualAddress);
  // This counts exports by ordinal too, so one without a name would be noticed.
  EXPECT_EQ(exportDir->NumberOfFunctions, 1u);

  // Any imported library would run its own attach when ours loads.
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // A library without imports may have no directory at all or one holding just the zeroed end
  // entry, whose Name is 0.
  if (imports.VirtualAddress != 0 && imports.Size != 0) {
    auto first = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
    EXPECT_EQ(first->Name, 0u) << "imports " << reinterpret_cast<const char*>(base + first->Name);
  }

  // LoadLibraryW has already attached the library, so detaching comes first and the attach after
  // it precedes the real unload.
  for (DWORD reason : {DLL_PROCESS_DETACH, DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH}) {
    EXPECT_TRUE(entry(library.get(), reason, nullptr)) << "reason " << reason;
  }
}

TEST_P(ResourceLibrary, EveryResourceIsInLanguage0x411) {
  LoadedLibrary library(GetParam());
  ASSERT_NE(library.get(), nullptr);
  struct Tally {
    HMODULE module;
    int resources = 0;
    std::wstring others;
  } tally{library.get(), 0, {}};

  // The callbacks nest from types to names to languages; they capture nothing, as the API takes
  // plain function pointers, so the tally travels through param.
  EnumResourceTypesW(
      library.get(),
      [](HMODULE module, LPWSTR type, LONG_PTR param) -> BOOL {
        return EnumResourceNamesW(
            module, type,
            [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) -> BOOL {
              return EnumResourceLanguagesW(
                  module, type, name,
                  [](HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) -> BOOL {
                    auto* tally = reinterpret_cast<Tally*>(param);
                    ++tally->resources;
                    if (language != kJapanese) {
                      tally->others += L" type " + std::to_wstring(reinterpret_cast<UINT_PTR>(type)) + L" id " +
                                       std::to_wstring(reinterpret_cast<UINT_PTR>(name));
                    }
                    return TRUE;
                  },
                  param);
            },
            param);
      },
      reinterpret_cast<LONG_PTR>(&tally));

  // Without this, an enumeration that visited nothing would leave others empty and pass.
  EXPECT_GT(tally.resources, 1);
  EXPECT_TRUE(tally.others.empty()) << std::string(tally.others.begin(), tally.others.end());
}

TEST_P(ResourceLibrary, CarriesAVersionResourceInJapaneseUnicode) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(GetParam(), &handle);
  ASSERT_GT(size, 0u);
  // The pointers that VerQueryValueW returns below point into this buffer, so it must outlive
  // them.
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(GetParam(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1u);

  WORD* translation = nullptr;
  ASSERT_TRUE(
      VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, 4u);
  // The translation is a language and a code page; 1200 is 0x04B0, which with 0x0411 gives the
  // 041104B0 in the path below.
  EXPECT_EQ(translation[0], kJapanese);
  EXPECT_EQ(translation[1], 1200);

  wchar_t* original = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\041104B0\\OriginalFilename",
                             reinterpret_cast<void**>(&original), &length));
  EXPECT_STREQ(original, GetParam());
}

// Suffixes must be unique, and every index above 0 becomes Images, so a third library would need a
// name of its own here.
INSTANTIATE_TEST_SUITE_P(Both, ResourceLibrary, ::testing::Values(L"ZEPLOR_S.DLL", L"ZEPLOR_R.DLL"),
                         [](const auto& info) { return info.index == 0 ? "Dialogs" : "Images"; });

}  // namespace
