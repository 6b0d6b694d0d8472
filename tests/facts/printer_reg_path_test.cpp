// The printer sub-path of the per-user key, and USERPRINTERKEY opened under
// the user's SID for a local printer and for a connection name.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <string>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "test_printers.h"

namespace {

// Checks how a printer name turns into a registry sub-path and how that path is placed below
// vendor and driver in the user's key. The parameterized suite plants two queues under the machine
// hive, because names starting with CSR| are resolved through the driver value stored there, and
// removes them after its last case. Planting them needs write access to that hive. The later tests
// build the whole path as text, then open it and look for the key in the user's own hive.
const std::wstring kCsrServers =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Print\\Providers\\Client Side Rendering Print "
    L"Provider\\Servers\\zeplor-facts-srv";

// path is compared only when result is ERROR_SUCCESS, so failing cases leave it null.
struct RegPathCase {
  const WCHAR* name;
  const WCHAR* prefix;
  DWORD result;
  const WCHAR* path;
};

class PrinterRegPath : public ::testing::TestWithParam<RegPathCase> {
 protected:
  // Runs once before all the cases, which only read these keys.
  static void SetUpTestSuite() {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (kCsrServers + L"\\Printers\\Queue A").c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // For Queue A the expected path is the server followed by this driver name; the queue's own
    // name does not appear in it.
    static const WCHAR kDriver[] = L"VELMORA lumero M5X PS";
    RegSetValueExW(key, L"Printer Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(kDriver), sizeof kDriver);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (kCsrServers + L"\\Printers\\Long").c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // 270 characters are more than the lookup accepts. The case named Long expects
    // ERROR_INSUFFICIENT_BUFFER, not a shortened driver name.
    const std::wstring tooLong(270, L'D');
    RegSetValueExW(key, L"Printer Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(tooLong.c_str()),
                   static_cast<DWORD>((tooLong.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(key);
  }
  // Deletes the server's key with both queues and leaves the Servers key above it alone.
  static void TearDownTestSuite() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCsrServers.c_str()); }
};

TEST_P(PrinterRegPath, FollowsTheNameRules) {
  WCHAR path[kPrinterRegPathChars] = L"untouched";
  EXPECT_EQ(GetPrinterRegPath(GetParam().name, GetParam().prefix, path), GetParam().result);
  if (GetParam().result == ERROR_SUCCESS) {
    EXPECT_STREQ(path, GetParam().path);
  }
}

// Fills the whole path buffer with letters, leaving no place for the terminator. The case keeps
// only a pointer into this string, so it has to live as long as the tests run.
const std::wstring kLongName(kPrinterRegPathChars, L'p');

// One or two leading backslashes are dropped. A prefix is added unless the name already starts
// with it and a backslash: Pre\Office stays as it is, while PreOffice becomes Pre\PreOffice. A
// name resolved through CSR| gets no prefix, and it needs both a server and a backslash after the
// bar.
INSTANTIATE_TEST_SUITE_P(
    Names, PrinterRegPath,
    ::testing::Values(RegPathCase{L"Office", nullptr, ERROR_SUCCESS, L"Office"},
                      RegPathCase{L"\\\\server\\Office", nullptr, ERROR_SUCCESS, L"server\\Office"},
                      RegPathCase{L"\\server\\Office", nullptr, ERROR_SUCCESS, L"server\\Office"},
                      RegPathCase{L"Office", L"Pre", ERROR_SUCCESS, L"Pre\\Office"},
                      RegPathCase{L"Pre\\Office", L"Pre", ERROR_SUCCESS, L"Pre\\Office"},
                      RegPathCase{L"PreOffice", L"Pre", ERROR_SUCCESS, L"Pre\\PreOffice"},
                      RegPathCase{L"CSR|zeplor-facts-srv\\Queue A", nullptr, ERROR_SUCCESS,
                                  L"zeplor-facts-srv\\VELMORA lumero M5X PS"},
                      RegPathCase{L"\\\\CSR|zeplor-facts-srv\\Queue A", L"Pre", ERROR_SUCCESS,
                                  L"zeplor-facts-srv\\VELMORA lumero M5X PS"},
                      RegPathCase{L"CSR|zeplor-facts-srv\\Unknown", nullptr, ERROR_FILE_NOT_FOUND, nullptr},
                      RegPathCase{L"CSR|zeplor-facts-srv\\Long", nullptr, ERROR_INSUFFICIENT_BUFFER, nullptr},
                      RegPathCase{L"CSR|no-backslash", nullptr, ERROR_INVALID_PARAMETER, nullptr},
                      RegPathCase{L"CSR|\\Queue A", nullptr, ERROR_INVALID_PARAMETER, nullptr},
                      RegPathCase{kLongName.c_str(), nullptr, ERROR_INSUFFICIENT_BUFFER, nullptr},
                      RegPathCase{nullptr, nullptr, ERROR_INVALID_PARAMETER, nullptr}));

// A null last argument ends the path at the printer; otherwise it becomes one more level below.
TEST(UserPrinterKey, BuildsTheVendorDriverPrinterPath) {
  EXPECT_EQ(BuildUserPrinterKeyPath(L"VELMORA", L"Drv", L"server\\Office", nullptr),
            L"Software\\VELMORA\\Drv\\server\\Office");
  EXPECT_EQ(BuildUserPrinterKeyPath(L"VELMORA", L"Drv", L"Office", L"Authentication"),
            L"Software\\VELMORA\\Drv\\Office\\Authentication");
}

class UserPrinterKeyOpen : public ::testing::Test {
 protected:
  void TearDown() override { DeleteUserTree(L"Software\\ZeplorFactsVendor"); }
};

TEST_F(UserPrinterKeyOpen, OpensUnderTheUsersSidForALocalPrinter) {
  HANDLE printer = OpenTestPrinter(kLocalPrinter);
  ASSERT_NE(printer, nullptr);
  WCHAR driver[kDriverNameChars];
  WCHAR name[kDriverNameChars];
  ASSERT_TRUE(QueryDriverName(printer, driver));
  ASSERT_TRUE(QueryPrinterName(printer, name, kDriverNameChars));
  // Both names are already in local buffers, so the handle is not needed for opening the key.
  ClosePrinter(printer);

  HKEY key = nullptr;
  // The true argument lets the call create the missing key; the test for missing keys below passes
  // false.
  ASSERT_EQ(OpenUserPrinterKey(L"ZeplorFactsVendor", driver, name, nullptr, true, &key),
            static_cast<DWORD>(ERROR_SUCCESS));
  RegCloseKey(key);
  EXPECT_TRUE(UserKeyExists(std::wstring(L"Software\\ZeplorFactsVendor\\") + kTestDriver + L"\\" + kLocalPrinter));
}

// Only the name is used here, and no such printer is opened. Its leading backslashes go and the
// inner one stays, so print-server and Floor 2 become two key levels with SecurePrint below them.
TEST_F(UserPrinterKeyOpen, OpensUnderTheUsersSidForAConnectionName) {
  HKEY key = nullptr;
  ASSERT_EQ(
      OpenUserPrinterKey(L"ZeplorFactsVendor", kTestDriver, L"\\\\print-server\\Floor 2", L"SecurePrint", true, &key),
      static_cast<DWORD>(ERROR_SUCCESS));
  RegCloseKey(key);
  EXPECT_TRUE(UserKeyExists(std::wstring(L"Software\\ZeplorFactsVendor\\") + kTestDriver +
                            L"\\print-server\\Floor 2\\SecurePrint"));
}

TEST_F(UserPrinterKeyOpen, ReadingAMissingKeyCreatesNothing) {
  HKEY key = nullptr;
  // Without leave to create, a missing key is reported as not found, and not even the vendor level
  // may appear.
  EXPECT_EQ(OpenUserPrinterKey(L"ZeplorFactsVendor", kTestDriver, kLocalPrinter, nullptr, false, &key),
            static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(UserKeyExists(L"Software\\ZeplorFactsVendor"));
  // An empty driver would leave an empty level in the path, so it is refused even though creating
  // is allowed.
  EXPECT_EQ(OpenUserPrinterKey(L"ZeplorFactsVendor", L"", kLocalPrinter, nullptr, true, &key),
            static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // This name is two backslashes; once they are dropped no printer name is left.
  EXPECT_EQ(OpenUserPrinterKey(L"ZeplorFactsVendor", kTestDriver, L"\\\\", nullptr, true, &key),
            static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
