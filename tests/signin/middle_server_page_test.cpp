// The Basic page's Authentication button on a printer whose device signs its
// users in through an intervening authentication server, driven as a user
// does through the host stand-in: the button opens the dialog of the
// server's fields, the user fills it and confirms, and the page's OK keeps
// the entries, enciphered, in the printer's settings.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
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

constexpr wchar_t kMiddleServerPagePrinter[] = L"Zeplor Signin Middle Page";

class MiddleServerPage : public SigninJobFixture {
 protected:
  static void SetUpTestSuite() {
    PrepareDriverFolder(L"middle_page", L"ZEPLOR_D_INTERIM.XQF", kMiddleServerPagePrinter);
    ASSERT_TRUE(LoadModelCipher());
    UseDevOptionsOf(L"ZEPLOR_D_INTERIM.XQF");
  }
  static void TearDownTestSuite() {
    RestoreDevOptions();
    // The printer-driver folder holds the model's own driver set again.
    CopyDriverSet(DriverFolder(), PrinterDriverFolder());
  }
  // The printer installed from the interim variant's driver set, its device
  // signing users in through an intervening server at 127.0.0.1.
  void InstallPrinter() {
    // The whole driver set: the model's presets beside the driver files.
    WIN32_FIND_DATAW found;
    HANDLE presets = FindFirstFileW((DriverFolder() + L"\\*.VSF").c_str(), &found);
    ASSERT_NE(presets, INVALID_HANDLE_VALUE);
    do {
      CopyFileW((DriverFolder() + L"\\" + found.cFileName).c_str(), (folder_ + L"\\" + found.cFileName).c_str(), FALSE);
    } while (FindNextFileW(presets, &found));
    FindClose(presets);
    std::wstring out;
    ASSERT_EQ(InstallCommand(kMiddleServerPagePrinter, folder_, &out), 0) << std::string(out.begin(), out.end());
    ASSERT_TRUE(CopyFileW((folder_ + L"\\ZEPLOR_O.DLL").c_str(), (PrinterDriverFolder() + L"\\ZEPLOR_O.DLL").c_str(),
                          FALSE));
    printer_ = OpenPrinterFull(kMiddleServerPagePrinter);
    ASSERT_NE(printer_, nullptr);
    DEVOPTION opt = optionDefaults_;
    ASSERT_TRUE(SetDevOptionValue(&opt, options_, "DevUserAuthentication", "DevUserAuthentic_InterSV"));
    opt.CustomAcquisition = kHostStored;
    wcscpy(opt.IPAddress, L"127.0.0.1");
    ASSERT_EQ(SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt),
                              sizeof opt),
              static_cast<DWORD>(ERROR_SUCCESS));
  }
  void TearDown() override {
    if (printer_ != nullptr) ClosePrinter(printer_);
  }
  HANDLE printer_ = nullptr;
};

TEST_F(MiddleServerPage, TheAuthenticationButtonOpensTheServersFieldsAndOkKeepsThem) {
  ASSERT_NO_FATAL_FAILURE(InstallPrinter());
  HANDLE printer = printer_;
  std::wstring out;
  std::ofstream("signin_out/device_state.json", std::ios::trunc) << R"({"auth": "MiddleServer", "stamp": 21,
      "middle": {"server": "auth-gate.example", "trailing": "SCR-2", "fields": [
        {"type": 1, "label": "User ID", "key": "userid", "rule": 3, "style": 1, "class": 2},
        {"type": 6, "label": "Project", "key": "project", "rule": 3,
         "options": [["p0", "General"], ["p1", "Catalogue"]]}]}})";

  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  DRIVEREQUEST request;
  request.printer = kMiddleServerPagePrinter;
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
}

// The clip test of the dialog as a translator runs it (F1 with the keys
// held): a field of every kind, no text cut at the prefix's resolution (the
// sign-in dialogs' script runs this case at 96 and at 120 dpi).
TEST_F(MiddleServerPage, NoTextOfItsFieldsIsCut) {
  ASSERT_NO_FATAL_FAILURE(InstallPrinter());
  std::ofstream("signin_out/device_state.json", std::ios::trunc) << R"({"auth": "MiddleServer", "stamp": 22,
      "middle": {"server": "auth-gate.example", "trailing": "SCR-3", "fields": [
        {"type": 1, "label": "User ID", "key": "userid", "rule": 3},
        {"type": 2, "label": "Cost Centre", "key": "centre", "rule": 1},
        {"type": 3, "label": "Print in Colour", "key": "colour", "yes": "Colour", "no": "Black and White"},
        {"type": 4, "label": "Deliver By", "key": "date", "kind": 1},
        {"type": 5, "label": "Notice", "key": "notice", "text": "Jobs are kept for one day."},
        {"type": 6, "label": "Project", "key": "project", "rule": 3,
         "options": [["p0", "General"], ["p1", "Catalogue and Price Lists"]]}]}})";
  DRIVEREQUEST request;
  request.printer = kMiddleServerPagePrinter;
  request.actions = {L"dialog=cliptest=3;cancel", L"2170:click=1"};
  request.press = L"cancel";
  std::wstring out;
  EXPECT_EQ(DriveCommand(request, &out), 0) << std::string(out.begin(), out.end());
  int measured = 0;
  int cut = 0;
  for (size_t at = out.find(L"clip: "); at != std::wstring::npos; at = out.find(L"clip: ", at + 1)) {
    if (out.compare(at + 6, 2, L"**") == 0) continue;  // a banner
    ++measured;
    if (out.compare(at + 6, 7, L"Check!!") == 0) ++cut;
  }
  EXPECT_GE(measured, 8) << std::string(out.begin(), out.end());
  EXPECT_EQ(cut, 0) << std::string(out.begin(), out.end());
  std::printf("middle-server dialog: %d texts measured, %d cut\n", measured, cut);
}

}  // namespace
