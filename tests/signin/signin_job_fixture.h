// A job printed from the application's side through both plug-ins, with the
// real ZEPLOR_U and the device-speaking ZEPLOR_O beside them in a driver
// folder of the test's own, on a printer whose device wants its users'
// entries at every job and is reached at 127.0.0.1.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <cstdio>
#include <string>
#include <vector>

#include "app_print.h"
#include "common/devoption/devoption.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"

class SigninJobFixture : public ::testing::Test {
 protected:
  // The driver set copied into `<test folder>\<folderName>` with
  // `deviceData` as its ZEPLOR_D.XQF, and the printer installed.
  static void PrepareDriverFolder(const wchar_t* folderName, const wchar_t* deviceData, const wchar_t* printer) {
    folder_ = DriverFolder() + L"\\" + folderName;
    CreateDirectoryW(folder_.c_str(), nullptr);
    const std::pair<const wchar_t*, const wchar_t*> files[] = {
        {L"ZEPLOR_C.DLL", L"ZEPLOR_C.DLL"}, {L"ZEPLOR_G.DLL", L"ZEPLOR_G.DLL"}, {L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"},
        {L"ZEPLOR_S.DLL", L"ZEPLOR_S.DLL"}, {L"ZEPLOR_R.DLL", L"ZEPLOR_R.DLL"}, {L"ZEPLOR_D.DLL", L"ZEPLOR_D.DLL"},
        {deviceData, L"ZEPLOR_D.XQF"},      {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"}, {L"ZEPLOR_M.XQF", L"ZEPLOR_M.XQF"},
        {L"ZEPLOR_C.XQF", L"ZEPLOR_C.XQF"}, {L"ZEPLOR__.CHM", L"ZEPLOR__.CHM"},
        {L"zeplor_o_stub\\device\\ZEPLOR_O.DLL", L"ZEPLOR_O.DLL"}};
    for (const auto& [from, to] : files)
      ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\" + from).c_str(), (folder_ + L"\\" + to).c_str(), FALSE)) << from;
    ASSERT_TRUE(EnsureModelPrinter(printer, kModelDriverName, nullptr));
  }

  // The device option list of `deviceData` (a file of the test folder)
  // becomes the library's for the suite, so choices are set by its keywords;
  // RestoreDevOptions puts the library's own list back.
  static void UseDevOptionsOf(const wchar_t* deviceData) {
    XQFHANDLE* h = XqfOpen(deviceData);
    ASSERT_NE(h, nullptr);
    int count = 0;
    options_ = BuildDevOptionList(h, true, &optionDefaults_, &count);
    XqfClose(h);
    ASSERT_NE(options_, nullptr);
    libraryOptions_ = const_cast<DEVOPTITEM*>(GetLibraryDevOptionList());
    SetLibraryDevOptionList(options_);
  }
  static void RestoreDevOptions() {
    SetLibraryDevOptionList(libraryOptions_);
    FreeDevOptionList(options_);
    options_ = nullptr;
  }

  // Opens the printer with `opt` as its device options (the prompt at every
  // job, the device checked, its host stored as 127.0.0.1) and both plug-ins.
  void OpenJob(const wchar_t* printer, DEVOPTION opt) {
    printer_ = printer;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(printer), &admin_, &all));
    PRINTER_DEFAULTSW use{nullptr, nullptr, PRINTER_ACCESS_USE};
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(printer), &user_, &use));
    opt.AuthPromptOnPrint = 1;
    opt.AuthVerifyDevice = 1;
    opt.CustomAcquisition = kHostStored;
    wcscpy(opt.IPAddress, L"127.0.0.1");
    ASSERT_EQ(SetPrinterDataW(admin_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt),
                              sizeof opt),
              static_cast<DWORD>(ERROR_SUCCESS));
    std::wstring error;
    uiModule_ = PluginModule::Load(folder_, L"ZEPLOR_C.DLL", &error);
    ASSERT_NE(uiModule_, nullptr) << error;
    ASSERT_TRUE(RouteDocumentEscapes(*uiModule_));
    ASSERT_EQ(UiPluginHost::Open(*uiModule_, &ui_, &error), S_OK);
    renderModule_ = PluginModule::Load(folder_, L"ZEPLOR_G.DLL", &error);
    ASSERT_NE(renderModule_, nullptr) << error;
    ASSERT_EQ(RenderPluginHost::Open(*renderModule_, &render_, &error), S_OK);
    ASSERT_EQ(ui_->DefaultDevMode(admin_, printer, &dm_), S_OK);
    WCHAR temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    spool_ = std::wstring(temp) + printer + L".prn";
    DeleteFileW(spool_.c_str());
  }

  void TearDown() override {
    render_.reset();
    ui_.reset();
    if (user_ != nullptr) ClosePrinter(user_);
    if (admin_ != nullptr) ClosePrinter(admin_);
    DeleteFileW(spool_.c_str());
  }

  // Prints `pages` pages whose bodies read "%page-body"; the spool file.
  std::string Print(int pages, AppPrintResult* result) {
    DscDocument doc;
    doc.version_line = "%!PS-Adobe-3.0";
    for (int i = 1; i <= pages; ++i) {
      DscPage page;
      page.label = " " + std::to_string(i) + " " + std::to_string(i);
      page.body = "%page-body\n";
      doc.pages.push_back(page);
    }
    EXPECT_TRUE(PrintFromApplication(*ui_, *render_, user_, printer_, kModelDriverName, dm_, doc, spool_, result));
    std::ifstream in(spool_.c_str(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // The job stopped with nothing printed, the user shown `message` (the
  // start of the one message box's text) or nothing when it is null.
  static void ExpectStopped(const char* name, const std::string& spool, const AppPrintResult& run,
                            const std::vector<std::wstring>& messages, const wchar_t* message) {
    EXPECT_EQ(spool.find("%page-body"), std::string::npos) << name;
    EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL)) << name;
    if (message == nullptr) {
      EXPECT_TRUE(messages.empty()) << name;
      return;
    }
    ASSERT_EQ(messages.size(), 1u) << name;
    EXPECT_EQ(messages[0].rfind(message, 0), 0u) << name;
    std::printf("[ refused  ] %-16s \"%ls\"\n", name, messages[0].c_str());
  }

  static inline std::wstring folder_;
  static inline DEVOPTITEM* options_ = nullptr;
  static inline DEVOPTITEM* libraryOptions_ = nullptr;
  static inline DEVOPTION optionDefaults_{};
  const wchar_t* printer_ = nullptr;
  std::unique_ptr<PluginModule> uiModule_;
  std::unique_ptr<UiPluginHost> ui_;
  std::unique_ptr<PluginModule> renderModule_;
  std::unique_ptr<RenderPluginHost> render_;
  HANDLE admin_ = nullptr;
  HANDLE user_ = nullptr;
  HostDevMode dm_;
  std::wstring spool_;
};
