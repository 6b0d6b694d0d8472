// The profile download tool as the Color Setting dialog, the Watermarks/Forms
// page and the overlay dialog find and start it: through the registry's
// application paths of this Wine prefix, by its full path only.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/downloadtool/download_tool.h"

namespace {

TEST(DownloadToolPath, NameAndJoin) {
  EXPECT_EQ(DLManagerFileName(""), L"TZPROFDL.EXE") << "an empty setting looks for the default name";
  EXPECT_EQ(DLManagerFileName(nullptr), L"TZPROFDL.EXE");
  EXPECT_EQ(DLManagerFileName("PROFTOOL.EXE"), L"PROFTOOL.EXE");
  for (const char* refused : {"..\\PROFTOOL.EXE", "C:PROFTOOL.EXE", "sub/PROFTOOL.EXE", "*.EXE", ".."}) {
    EXPECT_EQ(DLManagerFileName(refused), L"") << refused << ": not a plain file name";
  }
  struct Case {
    const wchar_t* folder;
    const wchar_t* expected;
  } cases[] = {
      {L"C:\\Tools", L"C:\\Tools\\T.EXE"},
      {L"C:\\Tools\\", L"C:\\Tools\\T.EXE"},  // no second backslash
      {L"C:\\Program Files\\Profile Tool", L"C:\\Program Files\\Profile Tool\\T.EXE"},
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinDLManagerPath(c.folder, L"T.EXE"), c.expected) << c.folder;
  // Folder, backslash and name must fit 520 units with the terminator.
  const std::wstring fits(kDLManagerPathChars - 1 - 6, L'a');
  EXPECT_EQ(JoinDLManagerPath(fits, L"T.EXE").size(), kDLManagerPathChars - 1);
  EXPECT_EQ(JoinDLManagerPath(fits + L"a", L"T.EXE"), L"") << "one unit too long: not built, not installed";
}

// The application path of `name` in this prefix's registry, and the tool.
class DownloadToolInstall : public ::testing::Test {
 protected:
  const std::wstring folder_ = L"C:\\Program Files\\Zeplor Profile Tool";

  void SetUp() override {
    UiLibrary().consumables.dlFileName[0] = '\0';
    CreateDirectoryW(L"C:\\Program Files", nullptr);
    CreateDirectoryW(folder_.c_str(), nullptr);
    RemoveTools();
  }
  void TearDown() override {
    RemoveTools();
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, (std::wstring(kDLManagerAppPaths) + L"TZPROFDL.EXE").c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, (std::wstring(kDLManagerAppPaths) + L"PROFTOOL.EXE").c_str());
    UiLibrary().consumables.dlFileName[0] = '\0';
  }
  // The started tool may still be running for a moment.
  void RemoveTools() {
    for (const wchar_t* name : {L"\\TZPROFDL.EXE", L"\\PROFTOOL.EXE"}) {
      const std::wstring path = folder_ + name;
      for (int i = 0; i < 100 && !DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND; ++i) Sleep(50);
    }
  }
  void Register(const std::wstring& name, const std::wstring& path) {
    const std::wstring key = std::wstring(kDLManagerAppPaths) + name;
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Path", REG_SZ, path.c_str(),
                              static_cast<DWORD>((path.size() + 1) * sizeof(WCHAR))),
              ERROR_SUCCESS);
  }
  // A real program that ends at once, as the tool.
  void Install(const std::wstring& name) {
    WCHAR system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_TRUE(CopyFileW((std::wstring(system) + L"\\hostname.exe").c_str(), (folder_ + L"\\" + name).c_str(), FALSE));
  }
};

TEST_F(DownloadToolInstall, FoundThroughTheApplicationPathAndStartedThere) {
  WCHAR path[kDLManagerPathChars];
  EXPECT_EQ(GetDLManagerPath(path), ERROR_FILE_NOT_FOUND) << "no key yet";
  EXPECT_STREQ(path, L"");
  EXPECT_EQ(IsInstalledDLManager(), 0);
  EXPECT_EQ(RunDLManager(), 0);

  Register(L"TZPROFDL.EXE", folder_ + L"\\");
  EXPECT_EQ(GetDLManagerPath(path), ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(path), folder_ + L"\\TZPROFDL.EXE");
  EXPECT_EQ(IsInstalledDLManager(), 0) << "registered but no file there";

  Install(L"TZPROFDL.EXE");
  EXPECT_EQ(IsInstalledDLManager(), 1);
  EXPECT_NE(RunDLManager(), 0) << "started by its full path, blanks and all";

}

TEST_F(DownloadToolInstall, AFolderOfThatNameIsNotTheTool) {
  strcpy_s(UiLibrary().consumables.dlFileName, "FOLDER.EXE");
  ASSERT_TRUE(CreateDirectoryW((folder_ + L"\\FOLDER.EXE").c_str(), nullptr));
  Register(L"FOLDER.EXE", folder_);
  EXPECT_EQ(IsInstalledDLManager(), 0);
  EXPECT_EQ(RunDLManager(), 0);
  RemoveDirectoryW((folder_ + L"\\FOLDER.EXE").c_str());
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, (std::wstring(kDLManagerAppPaths) + L"FOLDER.EXE").c_str());
}

TEST_F(DownloadToolInstall, TheModelsFileNameAndUnusableValues) {
  strcpy_s(UiLibrary().consumables.dlFileName, "PROFTOOL.EXE");
  Register(L"TZPROFDL.EXE", folder_);
  EXPECT_EQ(IsInstalledDLManager(), 0) << "the model names another tool";
  Install(L"PROFTOOL.EXE");
  Register(L"PROFTOOL.EXE", folder_);
  EXPECT_EQ(IsInstalledDLManager(), 1);

  // A value longer than the 1040 bytes read, and a wildcard in the folder,
  // find nothing.
  Register(L"PROFTOOL.EXE", std::wstring(600, L'x'));
  EXPECT_EQ(IsInstalledDLManager(), 0);
  Register(L"PROFTOOL.EXE", L"C:\\Program Files\\Zeplor*");
  EXPECT_EQ(IsInstalledDLManager(), 0);
  strcpy_s(UiLibrary().consumables.dlFileName, "..\\PROFTOOL.EXE");
  WCHAR path[kDLManagerPathChars];
  EXPECT_NE(GetDLManagerPath(path), ERROR_SUCCESS);
  EXPECT_STREQ(path, L"");
}

}  // namespace
