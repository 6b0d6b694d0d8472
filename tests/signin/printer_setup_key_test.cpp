// First-time set-up of printers by the user-interface plug-in, its device
// reached through the device-speaking ZEPLOR_O at the address of the
// printer's port: the device key the set-up stores reads back afterwards
// with the printer's own key material, and a second printer set up in the
// same process, whose device does not answer, stores no key of the first.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <memory>
#include <string>
#include <vector>

#include "common/cipher/device_key.h"
#include "common/devoption/devoption.h"
#include "common/plugin_devmode/printer_values.h"
#include "signin_job_fixture.h"
#include "signin_support.h"
#include "support/device_state.h"
#include "support/machine_text.h"

namespace {

constexpr wchar_t kFirstPrinter[] = L"Zeplor Setup Key 1";
constexpr wchar_t kSecondPrinter[] = L"Zeplor Setup Key 2";
constexpr wchar_t kSetupKeyPort[] = L"IP_SetupKey";
constexpr wchar_t kSetupKeyPortKey[] =
    L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\IP_SetupKey";
constexpr wchar_t kSetupKeyLocalPorts[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports";

// A printer of the model made afresh (no options, key material or key of an
// earlier run), on the network port whose device is the test's (127.0.0.1).
void FreshPrinterOnDevicePort(const wchar_t* printerName) {
  if (HANDLE old = OpenPrinterFull(printerName)) {
    DeletePrinter(old);
    ClosePrinter(old);
  }
  ASSERT_TRUE(EnsureModelPrinter(printerName, kModelDriverName, nullptr));
  HANDLE printer = OpenPrinterFull(printerName);
  ASSERT_NE(printer, nullptr);
  std::vector<BYTE> info(8192);
  DWORD needed = 0;
  ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), static_cast<DWORD>(info.size()), &needed));
  auto* p2 = reinterpret_cast<PRINTER_INFO_2W*>(info.data());
  p2->pPortName = const_cast<LPWSTR>(kSetupKeyPort);
  p2->pSecurityDescriptor = nullptr;
  EXPECT_TRUE(SetPrinterW(printer, 2, info.data(), 0)) << GetLastError();
  ClosePrinter(printer);
}

class PrinterSetUpKey : public SigninJobFixture {
 protected:
  void SetUp() override {
    ASSERT_GT(GetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_PORT", nullptr, 0), 0u)
        << "run through tests/signin/device/run_with_device.sh";
    ASSERT_TRUE(LoadModelCipher());
    SetMachineText(kSetupKeyLocalPorts, kSetupKeyPort, L"");
    SetMachineText(kSetupKeyPortKey, L"IPAddress", L"127.0.0.1");
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kSetupKeyPortKey);
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kSetupKeyLocalPorts, kSetupKeyPort);
    WriteDeviceState(R"({"auth": "None"})");
    SigninJobFixture::TearDown();
  }

  // The printer's stored options and the key they hold, deciphered.
  static std::string StoredKey(const wchar_t* printerName, int* keyState) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW use{nullptr, nullptr, PRINTER_ACCESS_USE};
    EXPECT_TRUE(OpenPrinterW(const_cast<LPWSTR>(printerName), &printer, &use));
    DEVOPTION opt{};
    EXPECT_TRUE(GetDevOptionPrinterData(&opt, printer));
    *keyState = opt.nKeyState;
    char key[kDeviceKeyField] = {};
    ReadStoredDeviceKey(printer, opt, key);
    ClosePrinter(printer);
    return key;
  }
};

TEST_F(PrinterSetUpKey, TheKeyStoredAtSetUpReadsBackAndStaysWithItsPrinter) {
  PrepareDriverFolder(L"setupkey", L"ZEPLOR_D.XQF", kFirstPrinter);
  FreshPrinterOnDevicePort(kFirstPrinter);
  FreshPrinterOnDevicePort(kSecondPrinter);

  std::wstring error;
  std::unique_ptr<PluginModule> module = PluginModule::Load(folder_, L"ZEPLOR_C.DLL", &error);
  ASSERT_NE(module, nullptr) << error;
  std::unique_ptr<UiPluginHost> host;
  ASSERT_EQ(UiPluginHost::Open(*module, &host, &error), S_OK) << error;
  WriteDeviceState(R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": "Setup-Key-7"}})");
  EXPECT_EQ(host->plugin()->PrinterEvent(const_cast<PWSTR>(kFirstPrinter), PRINTER_EVENT_INITIALIZE, 0, 0), S_OK);
  // The second printer's device takes the connection and never answers.
  WriteDeviceState(R"({"answer": false})");
  EXPECT_EQ(host->plugin()->PrinterEvent(const_cast<PWSTR>(kSecondPrinter), PRINTER_EVENT_INITIALIZE, 0, 0), S_OK);
  host.reset();
  module.reset();

  int state = -1;
  EXPECT_EQ(StoredKey(kFirstPrinter, &state), "Setup-Key-7");
  EXPECT_EQ(state, 1);
  EXPECT_EQ(StoredKey(kSecondPrinter, &state), "");
  EXPECT_EQ(state, 0);
}

}  // namespace
