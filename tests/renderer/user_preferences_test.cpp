// The user's printing preferences as the host keeps them: what the printing
// preferences' OK returned is what a later print on the printer starts
// from; without a display the sheet is not shown and the command says so.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include <regex>
#include <string>

#include "../support/temp_files.h"
#include "common/oemdev/oemdev_checksum.h"
#include "host_command.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "render_print.h"
#include "render_settings.h"
#include "sheet_rules.h"
#include "user_preferences.h"

namespace {

constexpr wchar_t kUserPreferencesPrinter[] = L"Preferences M5X";

const char kDocument[] =
    "%!PS-Adobe-3.0\n%%Pages: 3\n%%EndComments\n%%Page: 1 1\n(one) pop\n%%Page: 2 2\n(two) pop\n"
    "%%Page: 3 3\n(three) pop\n%%Trailer\n%%EOF\n";

std::string Normalized(const std::string& spool) {
  static const std::regex kVarying(R"((@JOBID=|@DATE=|@TIME=|JOBATTR="@JOBTIME=)[^"\r\n]*)");
  return std::regex_replace(spool, kVarying, "$1*");
}

// The job printed on the printer with `settings` on top of what it starts from.
std::string PrintOnPrinter(const std::vector<std::wstring>& settings) {
  const std::wstring input = TempPath(L"preferences.ps");
  const std::wstring spool = TempPath(L"preferences.prn");
  EXPECT_TRUE(WriteText(input, kDocument));
  PrintRequest request;
  request.input = input;
  request.spool_path = spool;
  request.printer = kUserPreferencesPrinter;
  request.settings = settings;
  std::wstring error;
  EXPECT_TRUE(PrintWithSettings(request, &error)) << std::string(error.begin(), error.end());
  const std::string job = Normalized(ReadAll(spool));
  DeleteFileW(spool.c_str());
  DeleteFileW(input.c_str());
  return job;
}

class UserPreferencesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::wstring out;
    ASSERT_EQ(RunHostCommand({L"install", kUserPreferencesPrinter}, &out), 0) << std::string(out.begin(), out.end());
    // The printer's defaults kept as the user's preferences: what an earlier
    // run kept is gone.
    std::wstring error;
    auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &error);
    ASSERT_TRUE(module);
    std::unique_ptr<UiPluginHost> ui;
    ASSERT_EQ(UiPluginHost::Open(*module, &ui, &error), S_OK);
    HANDLE printer = OpenPrinterFull(kUserPreferencesPrinter);
    ASSERT_NE(printer, nullptr);
    HostDevMode dm;
    ASSERT_EQ(ui->DefaultDevMode(printer, kUserPreferencesPrinter, &dm), S_OK);
    EXPECT_TRUE(KeepUserPreferences(printer, &dm, &error)) << std::string(error.begin(), error.end());
    ClosePrinter(printer);
  }
};

TEST_F(UserPreferencesTest, WhatOkKeptIsWhatTheNextPrintOnThePrinterStartsFrom) {
  const std::string defaults = PrintOnPrinter({});
  const std::string chosen = PrintOnPrinter({L"copies=3", L"nup=2", L"duplex=2"});
  ASSERT_FALSE(defaults.empty());
  ASSERT_NE(chosen, defaults);

  // The DEVMODE the sheet's OK hands back, kept as the host keeps it.
  std::wstring error;
  auto module = PluginModule::Load(PrinterDriverFolder(), L"ZEPLOR_C.DLL", &error);
  ASSERT_TRUE(module);
  std::unique_ptr<UiPluginHost> ui;
  ASSERT_EQ(UiPluginHost::Open(*module, &ui, &error), S_OK);
  HANDLE printer = OpenPrinterFull(kUserPreferencesPrinter);
  ASSERT_NE(printer, nullptr);
  HostDevMode dm;
  ASSERT_EQ(UserDevMode(*ui, printer, kUserPreferencesPrinter, &dm), S_OK);
  const std::vector<std::wstring> settings = {L"copies=3", L"nup=2", L"duplex=2"};
  for (const std::wstring& setting : settings) ASSERT_TRUE(ApplyPrintSetting(setting, dm.dm(), dm.oem(), &error));
  UpdateOEMDevChecksum(dm.oem());
  std::wstring report;
  ASSERT_TRUE(ResolveSettingsAsTheSheet(*ui, printer, kUserPreferencesPrinter, settings, {}, &dm, &report))
      << std::string(report.begin(), report.end());
  EXPECT_TRUE(KeepUserPreferences(printer, &dm, &error)) << std::string(error.begin(), error.end());

  // A fresh start of the settings reads them back.
  HostDevMode again;
  ASSERT_EQ(UserDevMode(*ui, printer, kUserPreferencesPrinter, &again), S_OK);
  EXPECT_EQ(again.dm()->dmCopies, 3);
  EXPECT_EQ(again.oem()->bNup, 1);
  ClosePrinter(printer);
  ui.reset();

  EXPECT_EQ(PrintOnPrinter({}), chosen);
  // Settings given on the command line still go on top.
  EXPECT_EQ(PrintOnPrinter({L"copies=1", L"nup=1", L"duplex=1"}), defaults);
}

TEST_F(UserPreferencesTest, WithoutADisplayTheSheetIsNotShownAndTheCommandSaysSo) {
  for (const wchar_t* command : {L"preferences", L"properties"}) {
    std::wstring out;
    EXPECT_EQ(RunHostCommand({command, kUserPreferencesPrinter}, &out), 3);
    EXPECT_NE(out.find(L"no display"), std::wstring::npos) << std::string(out.begin(), out.end());
  }
}

}  // namespace
