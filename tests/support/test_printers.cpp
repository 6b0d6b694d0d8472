/*
 * Sets up printers around a Google Test run and gives tests short ways to read printer data and
 * the user's registry keys. Registering only queues an environment: the driver and printers are
 * made when the run starts, and the printers are deleted when it ends, so tests open them in
 * between. The registry helpers reach the user's keys through the process SID under HKEY_USERS
 * instead of HKEY_CURRENT_USER.
 */
#include "test_printers.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <sddl.h>
#include <winspool.h>

#include <memory>
#include <vector>

namespace {

class PrinterEnvironment : public ::testing::Environment {
 public:
  PrinterEnvironment(const WCHAR* driver, std::initializer_list<std::pair<const WCHAR*, DWORD>> printers)
      : driver_(driver), printers_(printers) {}

  // The driver goes in first, because AddPrinterW needs an installed driver of that name. When
  // this assertion fails, the method returns and tries no printer.
  void SetUp() override {
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<WCHAR*>(driver_);
    driver.pDriverPath = const_cast<WCHAR*>(L"wineps.drv");
    driver.pDataFile = const_cast<WCHAR*>(L"wineps.drv");
    driver.pConfigFile = const_cast<WCHAR*>(L"wineps.drv");
    ASSERT_TRUE(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
        << "AddPrinterDriverExW error " << GetLastError();
    for (const auto& [name, attributes] : printers_) AddTestPrinter(name, attributes, driver_);
  }

  // A printer that does not open is skipped, and the driver itself stays installed.
  void TearDown() override {
    for (const auto& [name, attributes] : printers_) {
      PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
      HANDLE printer = nullptr;
      if (OpenPrinterW(const_cast<WCHAR*>(name), &printer, &defaults)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
      }
    }
  }

 private:
  static void AddTestPrinter(const WCHAR* name, DWORD attributes, const WCHAR* driverName) {
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<WCHAR*>(name);
    info.pPortName = const_cast<WCHAR*>(L"FILE:");
    info.pDriverName = const_cast<WCHAR*>(driverName);
    info.pPrintProcessor = const_cast<WCHAR*>(L"winprint");
    info.pDatatype = const_cast<WCHAR*>(L"RAW");
    info.Attributes = attributes;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    // A printer left by an earlier run is accepted as it stands, with the attributes and driver it
    // already had; another error fails the set-up.
    if (printer == nullptr) {
      ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINTER_ALREADY_EXISTS)) << "AddPrinterW " << name;
      return;
    }
    ClosePrinter(printer);
  }

  const WCHAR* driver_;
  // Holds the name pointers, not copies, so the strings must live until tear-down, as literals do.
  std::vector<std::pair<const WCHAR*, DWORD>> printers_;
};

}  // namespace

// Google Test takes ownership of the environment and deletes it. The constant result only gives a
// namespace-scope initialiser a value to store.
bool RegisterTestPrinters(std::initializer_list<std::pair<const WCHAR*, DWORD>> printers) {
  ::testing::AddGlobalTestEnvironment(new PrinterEnvironment(kTestDriver, printers));
  return true;
}

bool RegisterTestPrintersOfDriver(const WCHAR* driver, std::initializer_list<std::pair<const WCHAR*, DWORD>> printers) {
  ::testing::AddGlobalTestEnvironment(new PrinterEnvironment(driver, printers));
  return true;
}

std::vector<BYTE> TestPrinterValue(const WCHAR* printerName, const WCHAR* value) {
  HANDLE printer = OpenTestPrinter(printerName);
  DWORD type = 0;
  DWORD needed = 0;
  // Without a buffer the call only reports the size, and the second call fills a vector of that
  // many bytes. A failed read gives an empty vector.
  GetPrinterDataW(printer, const_cast<WCHAR*>(value), &type, nullptr, 0, &needed);
  std::vector<BYTE> data(needed);
  if (needed == 0 || GetPrinterDataW(printer, const_cast<WCHAR*>(value), &type, data.data(), needed, &needed) != 0)
    data.clear();
  ClosePrinter(printer);
  return data;
}

HANDLE OpenTestPrinterForWrite(const WCHAR* name) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  EXPECT_TRUE(OpenPrinterW(const_cast<WCHAR*>(name), &printer, &defaults)) << "error " << GetLastError();
  return printer;
}

HANDLE OpenTestPrinter(const WCHAR* name) {
  HANDLE printer = nullptr;
  EXPECT_TRUE(OpenPrinterW(const_cast<WCHAR*>(name), &printer, nullptr)) << "error " << GetLastError();
  return printer;
}

std::wstring ProcessUserSidText() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  // A SID varies in length, so this first call is expected to fail and only sets `size` for the
  // buffer.
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::unique_ptr<BYTE[]> buffer(new BYTE[size]);
  std::wstring text;
  if (GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) {
    WCHAR* sidText = nullptr;
    if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &sidText)) {
      text = sidText;
      // ConvertSidToStringSidW allocates the text for its caller, who must release it with
      // LocalFree once it is copied.
      LocalFree(sidText);
    }
  }
  CloseHandle(token);
  return text;
}

void DeleteUserTree(const std::wstring& subPath) {
  RegDeleteTreeW(HKEY_USERS, (ProcessUserSidText() + L"\\" + subPath).c_str());
}

bool UserKeyExists(const std::wstring& subPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_USERS, (ProcessUserSidText() + L"\\" + subPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}
