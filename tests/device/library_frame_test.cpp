// ZEPLOR_D.DLL as its siblings load it: its export table, its attach in a
// folder of its own, and a query through the exports with the system's SNMP
// manager libraries missing.
#include "device_agents.h"  // Winsock before windows.h

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "../attach/process_memory.h"
#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/frame/library_state.h"
#include "support/agent_hosts.h"

namespace {

namespace fs = std::filesystem;

// The ordinal is the public one, with the table's Base already added. The address lies inside the
// mapped image, so two names that share one entry point compare equal.
struct ExportRow {
  WORD ordinal;
  const void* address;
};

// Reads the export directory straight from the loaded image. An HMODULE is the address the image
// is mapped at, so every relative address in the PE headers becomes a pointer by adding it to
// base.
std::map<std::string, ExportRow> Exports(HMODULE module) {
  auto base = reinterpret_cast<const uint8_t*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  auto names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  auto ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
  auto functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
  std::map<std::string, ExportRow> out;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    // The name-ordinal table holds zero-based indexes into the function table, not public
    // ordinals. With a Base of 1, index 22 would be published as ordinal 23, while its address is
    // still functions[22].
    WORD index = ordinals[i];
    out[reinterpret_cast<const char*>(base + names[i])] = {static_cast<WORD>(index + exports->Base),
                                                           base + functions[index]};
  }
  return out;
}

class LibraryFrameTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a test may return early without unloading. A test that
  // frees the library itself must set library_ back to null.
  void TearDown() override {
    if (library_ != nullptr) FreeLibrary(library_);
  }
  HMODULE library_ = nullptr;
};

TEST_F(LibraryFrameTest, ExportTableHasTheNamesOrdinalsAndSharedEntryPoints) {
  library_ = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(library_, nullptr);
  std::map<std::string, ExportRow> exports = Exports(library_);
  // The numbers have gaps at 9, 10 and 16 to 20. Callers may bind by ordinal, so a new export must
  // not shift the existing ones.
  const std::map<std::string, WORD> expected = {
      {"DrawPrinterView", 1},           {"DDProc_DeletePrinterStatus_USB", 2}, {"DDProc_GetPrinterStatus_USB", 3},
      {"DDProc_InputTrayStatus_USB", 4}, {"DDProc_IsCommunicateDevice", 5},    {"DDProc_IsEnableBdcLib", 6},
      {"DDProc_IsSupportModel_USB", 7}, {"DDProc_OptionRequest_USB", 8},       {"MIB_ModelCheckInfo", 11},
      {"MIB_OptionReqInfo", 12},        {"MIB_MrkSupReqInfo", 13},             {"MIB_OvlReqInfo", 14},
      {"MIB_CMProfReqInfo", 15},        {"MIB_IsAccessOK", 21},                {"MIB_IsModelOK", 22},
      {"MIB_OptionRequest", 23},        {"MIB_MrkSupRequest", 24},             {"MIB_OverlayRequest", 25},
      {"MIB_FreeOverlayInfo", 26},      {"MIB_ProfileRequest", 27},            {"MIB_FreeProfileInfo", 28},
      {"GET_MrkSupItemList", 29},       {"DrawLogoImage", 30},                 {"DrawLogoVersionTab", 31},
      {"DDProc_DeviceCapabilities", 32}, {"DDProc_DlgProc", 33},              {"DDProc_FeatureNameItemTable", 34},
      {"DDProc_FeatureNameValuePtr", 35}, {"DDProc_GetPrinterIPAddress", 36}, {"DDProc_OptionRequest", 37},
      {"DDProc_InputTrayStatus", 38}};
  // Equal sizes, together with each expected name being found below, rule out an extra named
  // export.
  ASSERT_EQ(exports.size(), expected.size());
  for (const auto& [name, ordinal] : expected) {
    // Checked before the lookup by operator[], which would otherwise insert an empty row for a
    // missing name.
    ASSERT_EQ(exports.count(name), 1u) << name;
    EXPECT_EQ(exports[name].ordinal, ordinal) << name;
  }
  // Every name of the contract lists is exported.
#define ZEPLOR_CHECK_EXPORT(name, ...) EXPECT_EQ(exports.count(#name), 1u) << #name;
  // Each contract list applies the macro to its entries. Only the name is used, turned into a
  // string, and the other arguments are dropped.
  ZEPLOR_DDPROC_ENTRIES(ZEPLOR_CHECK_EXPORT)
  ZEPLOR_DDPROC_INFO_EXPORTS(ZEPLOR_CHECK_EXPORT)
#undef ZEPLOR_CHECK_EXPORT
  EXPECT_EQ(exports["MIB_OptionRequest"].address, exports["DDProc_OptionRequest"].address);
  EXPECT_EQ(exports["MIB_FreeOverlayInfo"].address, exports["MIB_FreeProfileInfo"].address);
  EXPECT_EQ(exports["DDProc_FeatureNameItemTable"].address, exports["DDProc_FeatureNameValuePtr"].address);
  // The operator[] lookups above would have added a row for a missing name, so the count must
  // still be 31 here.
  EXPECT_EQ(exports.size(), 31u);
}

// GetProcAddress answers null for an unknown name and the callers below call the result at once,
// so name must be an exported one. The step through void* avoids a direct cast between unrelated
// function types.
template <typename T>
T Bind(HMODULE library, const char* name) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Alone in a folder, without ZEPLOR_S.DLL or ZEPLOR_D.XQF, every export
// gives its failure or empty answer.
TEST_F(LibraryFrameTest, AttachWithoutSiblingsAnswersEmpty) {
  fs::path folder = fs::temp_directory_path() / "zeplor_d_alone";
  fs::create_directories(folder);
  // The source is relative to the current directory, where the built library must be. Overwriting
  // lets the test run again when an earlier run left its copy behind.
  fs::copy_file("ZEPLOR_D.DLL", folder / "ZEPLOR_D.DLL", fs::copy_options::overwrite_existing);
  library_ = LoadLibraryW((folder / "ZEPLOR_D.DLL").c_str());
  ASSERT_NE(library_, nullptr);
  // This export answers true even with no sibling files present.
  EXPECT_TRUE(Bind<PFN_DDProc_IsEnableBdcLib>(library_, "DDProc_IsEnableBdcLib")());
  EXPECT_EQ(Bind<PFN_DDProc_FeatureNameItemTable>(library_, "DDProc_FeatureNameItemTable")("OpHDD", FALSE), nullptr);
  EXPECT_EQ(Bind<PFN_DDProc_FeatureNameValuePtr>(library_, "DDProc_FeatureNameValuePtr")("OpHDD", FALSE, nullptr,
                                                                                         nullptr, nullptr),
            nullptr);
  int32_t handled = 0;
  EXPECT_EQ(Bind<PFN_DDProc_DlgProc>(library_, "DDProc_DlgProc")(122, nullptr, WM_INITDIALOG, 0, 0, &handled), 0);
  EXPECT_EQ(handled, 0);
  // A value the call would hardly produce, so that the check below shows a refused query leaves
  // the caller's result as it was.
  DWORD result = 77;
  EXPECT_FALSE(Bind<PFN_DDProc_DeviceCapabilities>(library_, "DDProc_DeviceCapabilities")(
      nullptr, nullptr, nullptr, nullptr, DC_BINS, nullptr, &result));
  EXPECT_EQ(result, 77u);
  EXPECT_EQ(Bind<PFN_DDProc_GetPrinterStatus_USB>(library_, "DDProc_GetPrinterStatus_USB")(nullptr), nullptr);
  // Windows does not delete the file of a loaded library, so it is unloaded before the folder is
  // removed. The null keeps TearDown from freeing it a second time.
  FreeLibrary(library_);
  library_ = nullptr;
  // With an error code remove_all does not throw, so a folder that cannot be removed does not fail
  // the test.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

// Wine's SNMP manager is turned off for this run, so the library binds its
// own client, releases the manager library it did find, and asks the agent
// at its address on the SNMP port.
TEST_F(LibraryFrameTest, QueriesThroughTheExportsUseTheOwnClient) {
  const std::string host = AgentHost("full");
  ASSERT_FALSE(host.empty()) << "run through agent/run_with_agents.sh";
  library_ = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(library_, nullptr);
  // GetModuleHandleW neither loads a library nor adds a reference, so null means that the manager
  // library is not in the process once the attach is done.
  EXPECT_EQ(GetModuleHandleW(L"mgmtapi.dll"), nullptr);
  EXPECT_EQ(GetModuleHandleW(L"snmpapi.dll"), nullptr);
  int model = 0;
  ASSERT_TRUE(Bind<PFN_DDProc_IsCommunicateDevice>(library_, "DDProc_IsCommunicateDevice")(host.c_str(), &model));
  EXPECT_EQ(model, 1);
  // The keyword goes in and the answer comes back in the same row's value. The count passed below
  // must match the array.
  OPTIONREQ_ITEM items[2] = {{"OpHDD", ""}, {"OpMemory", ""}};
  ASSERT_TRUE(Bind<PFN_MIB_OptionRequest>(library_, "MIB_OptionRequest")(host.c_str(), 2, items));
  EXPECT_STREQ(items[0].value, "EnaOpHDD");
  EXPECT_STREQ(items[1].value, "1024MB");
}

}  // namespace

namespace {

// Attach and detach, as the user-interface library's own loading repeats
// them, keep nothing behind.
TEST(LibraryLifetime, LoadAndUnloadInALoopDoesNotGrow) {
  // An ASSERT inside the lambda leaves only that cycle, not the whole test.
  auto cycle = [] {
    HMODULE library = LoadLibraryW(L"ZEPLOR_D.DLL");
    ASSERT_NE(library, nullptr);
    FreeLibrary(library);
  };
  // Warm-up cycles, so that memory allocated once by the first loads is not counted as growth.
  for (int i = 0; i < 3; ++i) cycle();
  SIZE_T least = SIZE_MAX;
  for (int round = 0; round < 3; ++round) {
    SIZE_T before = HeapBusyBytes();
    for (int i = 0; i < 20; ++i) cycle();
    SIZE_T after = HeapBusyBytes();
    // The smallest growth of the three rounds counts, because a real leak appears in each of them
    // and a stray allocation does not. Growths of 4096, 0 and 512 give 0. SIZE_T is unsigned, so a
    // shrinking heap is taken as 0 instead of wrapping round.
    least = std::min(least, after > before ? after - before : 0);
  }
  std::printf("heap growth over 20 cycles: %zu bytes\n", static_cast<size_t>(least));
  // Spread over 20 cycles, the limit lets 51 bytes a cycle pass (1020) and fails 52 (1040).
  EXPECT_LE(least, 1024u);
}

}  // namespace

namespace {

// ZEPLOR_U's path is this library's own with the file name replaced,
// whatever this library's file is called.
TEST(LibraryPaths, UiLibraryBesideTheLibrary) {
  WCHAR own[MAX_PATH];
  GetModuleFileNameW(nullptr, own, MAX_PATH);  // the test program: not twelve characters long
  std::wstring expected(own);
  // Keeps everything up to and including the last backslash, so C:\t\tests.exe gives
  // C:\t\ZEPLOR_U.DLL.
  expected = expected.substr(0, expected.rfind(L'\\') + 1) + L"ZEPLOR_U.DLL";
  WCHAR path[MAX_PATH];
  DDProc_GetUiLibPath(path);
  EXPECT_EQ(std::wstring(path), expected);
}

}  // namespace
