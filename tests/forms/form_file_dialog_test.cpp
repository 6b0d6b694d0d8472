// Where the form file dialog opens: the folder of the form it was given, else
// the folder last chosen for the printer, else the drive root of the Windows
// folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/facts/printer_reg_path.h"
#include "common/handles/handles.h"
#include "dproc/uni/marks/forms/form_file_dialog.h"

namespace {

constexpr WCHAR kVendor[] = L"VELMORA";
constexpr WCHAR kDriver[] = L"Form Dialog Test Driver";
constexpr WCHAR kFormFileDialogPrinter[] = L"\\\\server\\Form Dialog Printer";

TEST(FormFileDialog, FolderOfAPath) {
  const struct {
    const WCHAR* path;
    const WCHAR* folder;
  } cases[] = {
      {L"C:\\Forms\\letter.vfo", L"C:\\Forms\\"},
      {L"\\\\server\\share\\forms\\a.vfo", L"\\\\server\\share\\forms\\"},
      {L"C:letter.vfo", L"C:"},
      {L"letter.vfo", L""},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << std::wstring(c.path).size();
  EXPECT_EQ(FolderOfPath(nullptr), L"");
}

TEST(FormFileDialog, OpensInTheGivenFormsFolderOrTheOneLastChosen) {
  RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\VELMORA\\") + kDriver).c_str());
  FORMFILEREQUEST request{};
  request.vendor = kVendor;
  request.printerName = kFormFileDialogPrinter;
  request.driverName = kDriver;
  // Nothing remembered: the drive root of the Windows folder.
  WCHAR windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  EXPECT_EQ(FormDialogStartFolder(request), std::wstring(windows, 3));
  WriteFormInitialDir(kVendor, kFormFileDialogPrinter, kDriver, L"D:\\Overlay forms\\");
  EXPECT_EQ(FormDialogStartFolder(request), L"D:\\Overlay forms\\");
  // Remembered per printer, under the printer's own key.
  RegKey key;
  ASSERT_EQ(OpenUserPrinterKey(kVendor, kDriver, kFormFileDialogPrinter, nullptr, false, key.out()), static_cast<DWORD>(ERROR_SUCCESS));
  WCHAR stored[64] = {};
  DWORD size = sizeof stored;
  ASSERT_EQ(RegQueryValueExW(key.get(), L"FormInitialDir", nullptr, nullptr, reinterpret_cast<BYTE*>(stored), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(stored, L"D:\\Overlay forms\\");
  // A form already chosen: its own folder.
  wcscpy(request.path, L"E:\\Letterheads\\blue.vfo");
  EXPECT_EQ(FormDialogStartFolder(request), L"E:\\Letterheads\\");
  RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\VELMORA\\") + kDriver).c_str());
}

}  // namespace
