// A printer of the model on a network port whose address is the agent's:
// the user-interface plug-in's initialise event asks ZEPLOR_D, which asks
// the agent there, and the installed options it reports are stored in the
// printer's DevOption.
#include "device_agents.h"  // Winsock before windows.h

#include <gtest/gtest.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/plugin_devmode/plugin_model.h"
#include "common/plugin_devmode/printer_values.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "support/agent_hosts.h"
#include "support/machine_text.h"

namespace {

constexpr wchar_t kPrinterSetupPrinter[] = L"Zeplor Device Agent Test";
constexpr wchar_t kPort[] = L"IP_DeviceAgent";
constexpr wchar_t kPortKey[] = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\IP_DeviceAgent";
constexpr wchar_t kLocalPorts[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports";

class PrinterSetUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(AgentHost("full").empty()) << "run through agent/run_with_agents.sh";
    SetMachineText(kLocalPorts, kPort, L"");
    ASSERT_TRUE(EnsureModelPrinter(kPrinterSetupPrinter, kModelDriverName, nullptr));
    printer_ = OpenPrinterFull(kPrinterSetupPrinter);
    ASSERT_NE(printer_, nullptr);
    std::vector<BYTE> info(8192);
    DWORD needed = 0;
    ASSERT_TRUE(GetPrinterW(printer_, 2, info.data(), static_cast<DWORD>(info.size()), &needed));
    auto* p2 = reinterpret_cast<PRINTER_INFO_2W*>(info.data());
    p2->pPortName = const_cast<LPWSTR>(kPort);
    p2->pSecurityDescriptor = nullptr;
    ASSERT_TRUE(SetPrinterW(printer_, 2, info.data(), 0)) << GetLastError();
    LoadPluginModel(GetModuleHandleW(nullptr), &model_);
  }
  void TearDown() override {
    if (printer_ != nullptr) {
      DeletePrinter(printer_);
      ClosePrinter(printer_);
    }
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPortKey);
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kLocalPorts, kPort);
  }

  // With the printer's port naming the address of the agent of `state` (as
  // the TCP/IP port monitor keeps it): delivers the initialise event, or
  // opens the printer sheet as the host does; answers the stored choice
  // keyword of the option afterwards.
  std::string AskDevice(const char* state, const char* option, bool printerSheet) {
    SetMachineText(kPortKey, L"IPAddress", AgentHostW(state).c_str());
    std::wstring error;
    std::unique_ptr<PluginModule> module = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
    EXPECT_NE(module, nullptr) << error;
    std::unique_ptr<UiPluginHost> host;
    EXPECT_EQ(UiPluginHost::Open(*module, &host, &error), S_OK) << error;
    if (printerSheet) {
      HostDevMode dm;
      EXPECT_EQ(host->DefaultDevMode(printer_, kPrinterSetupPrinter, &dm), S_OK);
      HRESULT result = E_FAIL;
      std::unique_ptr<HostSheet> sheet =
          HostSheet::Open(host->plugin(), HostSheet::Kind::Printer, printer_, kPrinterSetupPrinter, &dm, 0, &result);
      EXPECT_EQ(result, S_OK);
    } else {
      EXPECT_EQ(host->plugin()->PrinterEvent(const_cast<PWSTR>(kPrinterSetupPrinter), PRINTER_EVENT_INITIALIZE, 0, 0), S_OK);
    }
    host.reset();
    module.reset();
    DEVOPTION opt{};
    EXPECT_TRUE(GetDevOptionPrinterData(&opt, printer_));
    int row = FindDevOption(model_.optionList, option);
    const DEVOPTCHOICE* choice = row >= 0 ? GetChosenDevOptChoice(&opt, model_.optionList, row) : nullptr;
    return choice != nullptr ? choice->head.keyword : "";
  }

  HANDLE printer_ = nullptr;
  PluginModel model_{};
};

TEST_F(PrinterSetUpTest, InitialiseStoresTheOptionsTheAgentReports) {
  struct Case {
    const char* state;
    std::vector<std::pair<const char*, const char*>> stored;
  } cases[] = {
      {"full",
       {{"OpHDD", "EnaOpHDD"}, {"OpMemoryCard1", "EnaOpMemoryCard1COK"}, {"OpInTray2", "EnaOpInTray2"},
        {"OpInTray3", "EnaOpInTray3"}, {"OpInTray4", "EnaOpInTray4"}, {"OpDuplex", "EnaOpDuplex"},
        {"OpOutTray1", "EnaOpOutTray1"}}},
      // A card that cannot hold forms has its own choice of the model.
      {"card",
       {{"OpHDD", "DisOpHDD"}, {"OpMemoryCard1", "EnaOpMemoryCard1CNG"}, {"OpInTray2", "DisOpInTray2"},
        {"OpInTray3", "EnaOpInTray3"}, {"OpInTray4", "DisOpInTray4"}, {"OpDuplex", "DisOpDuplex"}}},
  };
  for (const Case& c : cases) {
    for (const auto& [option, choice] : c.stored) {
      EXPECT_EQ(AskDevice(c.state, option, false), choice) << c.state << " " << option;
    }
  }
}

// Opening the printer sheet asks again and stores what the device has now.
TEST_F(PrinterSetUpTest, PrinterSheetStoresTheOptionsTheAgentReportsNow) {
  ASSERT_EQ(AskDevice("full", "OpInTray2", false), "EnaOpInTray2");
  struct Case {
    const char* state;
    const char* option;
    const char* choice;
  } cases[] = {{"card", "OpInTray2", "DisOpInTray2"}, {"card", "OpInTray3", "EnaOpInTray3"},
               {"full", "OpHDD", "EnaOpHDD"},         {"bare", "OpOutTray1", "DisOpOutTray1"},
               {"full", "OpOutTray1", "EnaOpOutTray1"}};
  for (const Case& c : cases) EXPECT_EQ(AskDevice(c.state, c.option, true), c.choice) << c.state << " " << c.option;
}

}  // namespace
