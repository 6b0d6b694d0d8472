// The Basic page's Authentication button on a printer whose device signs its
// users in through an intervening authentication server, driven as a user
// does through the host stand-in: the button opens the dialog of the
// server's fields, the user fills it and confirms, and the page's OK keeps
// the entries, enciphered, in the printer's settings.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/middleserver/middle_server_entries.h"
#include "page_drive.h"
#include "printer_commands.h"
#include "signin_job_fixture.h"
#include "signin_support.h"

namespace {

constexpr wchar_t kPrinter[] = L"Zeplor Signin Middle Page";

class MiddleServerPage : public SigninJobFixture {
 protected:
  static void SetUpTestSuite() {
    PrepareDriverFolder(L"middle_page", L"ZEPLOR_D_INTERIM.XQF", kPrinter);
    ASSERT_TRUE(LoadModelCipher());
    UseDevOptionsOf(L"ZEPLOR_D_INTERIM.XQF");
  }
  static void TearDownTestSuite() {
    RestoreDevOptions();
    // The printer-driver folder holds the model's own driver set again.
    CopyDriverSet(DriverFolder(), PrinterDriverFolder());
  }
};

TEST_F(MiddleServerPage, TheAuthenticationButtonOpensTheServersFieldsAndOkKeepsThem) {
  // The whole driver set: the model's presets beside the driver files.
  WIN32_FIND_DATAW found;
  HANDLE presets = FindFirstFileW((DriverFolder() + L"\\*.VSF").c_str(), &found);
  ASSERT_NE(presets, INVALID_HANDLE_VALUE);
  do {
    CopyFileW((DriverFolder() + L"\\" + found.cFileName).c_str(), (folder_ + L"\\" + found.cFileName).c_str(), FALSE);
  } while (FindNextFileW(presets, &found));
  FindClose(presets);
  std::wstring out;
  ASSERT_EQ(InstallCommand(kPrinter, folder_, &out), 0) << std::string(out.begin(), out.end());
  ASSERT_TRUE(CopyFileW((folder_ + L"\\ZEPLOR_O.DLL").c_str(), (PrinterDriverFolder() + L"\\ZEPLOR_O.DLL").c_str(),
                        FALSE));
  HANDLE printer = OpenPrinterFull(kPrinter);
  ASSERT_NE(printer, nullptr);
  DEVOPTION opt = optionDefaults_;
  ASSERT_TRUE(SetDevOptionValue(&opt, options_, "DevUserAuthentication", "DevUserAuthentic_InterSV"));
  opt.CustomAcquisition = kHostStored;
  wcscpy(opt.IPAddress, L"127.0.0.1");
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt),
                            sizeof opt),
            static_cast<DWORD>(ERROR_SUCCESS));
  std::ofstream("signin_out/device_state.json", std::ios::trunc) << R"({"auth": "MiddleServer", "stamp": 21,
      "middle": {"server": "auth-gate.example", "trailing": "SCR-2", "fields": [
        {"type": 1, "label": "User ID", "key": "userid", "rule": 3, "style": 1, "class": 2},
        {"type": 6, "label": "Project", "key": "project", "rule": 3,
         "options": [["p0", "General"], ["p1", "Catalogue"]]}]}})";

  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  DRIVEREQUEST request;
  request.printer = kPrinter;
  request.actions = {L"2170:dialog=999:check=0;1500:type=bob;3500:select=1;ok"};
  request.press = L"ok";
  request.oemDevFile = std::wstring(temp) + L"middle-page.oemdev";
  out.clear();
  EXPECT_EQ(DriveCommand(request, &out), 0) << std::string(out.begin(), out.end());
  EXPECT_NE(out.find(L"dialog pressed ok"), std::wstring::npos) << std::string(out.begin(), out.end());

  std::ifstream in(request.oemDevFile.c_str(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), sizeof(OEMDEV));
  auto oem = std::make_unique<OEMDEV>();
  std::memcpy(oem.get(), bytes.data(), sizeof(OEMDEV));
  const CUSTOMFIELDBLOCK& b = oem->CustomFields;
  EXPECT_EQ(oem->nUserAuthType, 1);
  ASSERT_EQ(b.nFieldCount, 2);
  EXPECT_STREQ(b.Fields[0].szControlId, "userid");
  EXPECT_EQ(ReadEntryValue(printer, &b.Fields[0], kCustomTextValue), "bob");
  EXPECT_STREQ(b.Fields[1].szControlId, "project");
  EXPECT_EQ(ReadEntryValue(printer, &b.Fields[1], kCustomKeyValue), "p1");
  EXPECT_EQ(bytes.find("bob"), std::string::npos) << "an entry in the clear";
  DeleteFileW(request.oemDevFile.c_str());
  ClosePrinter(printer);
}

}  // namespace
