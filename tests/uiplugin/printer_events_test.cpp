// Printer and driver events as the spooler delivers them: the first-time
// set-up writes the printer's data into Wine's spooler, the print processor
// is named only when its file is installed, and removed with the driver
// only when no printer uses it any more.
#include <windows.h>
#include <winspool.h>
#include <winddiui.h>

#include <string>
#include <vector>

#include "events_support.h"
#include "common/host/oem_records.h"
#include "import_patch.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/plugin_devmode/printer_values.h"
#include "printer_install.h"
#include "ui_host_fixture.h"

namespace {

constexpr wchar_t kLatePrinter[] = L"Zeplor UI Plugin Late Printer";
bool g_lateAdded = false;

// Another program adds a printer just after the plug-in asked how large the
// list of printers is.
BOOL WINAPI EnumPrintersWhileOneIsAdded(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD size,
                                        LPDWORD needed, LPDWORD returned) {
  BOOL listed = EnumPrintersW(flags, name, level, buffer, size, needed, returned);
  if (buffer == nullptr && !g_lateAdded) g_lateAdded = EnsureModelPrinter(kLatePrinter, kModelDriverName, nullptr);
  return listed;
}

class PrinterEventsTest : public UiHostTest {
 protected:
  void SetUp() override {
    UiHostTest::SetUp();
    SetPrintProcessor(printer_, L"winprint");
    // Wine's spooler cannot delete printer data: a new printer reads 0.
    WritePrinterDword(printer_, L"InitializeData", 0);
    WritePrinterDword(printer_, L"HF_PsCompatible", 7);
  }
  void TearDown() override {
    SetPrintProcessor(printer_, L"winprint");
    UiHostTest::TearDown();
  }
  HRESULT Initialise() {
    return plugin()->PrinterEvent(const_cast<PWSTR>(kTestPrinter), PRINTER_EVENT_INITIALIZE, 0, 0);
  }
};

TEST_F(PrinterEventsTest, InitialiseWritesThePrinterData) {
  RemoveInstalledPrintProcessor();
  ASSERT_EQ(Initialise(), S_OK);
  EXPECT_EQ(ReadPrinterDword(printer_, L"InitializeData", 9), 1u);
  EXPECT_EQ(ReadPrinterDword(printer_, L"HF_PsCompatible", 9), 0u);
  EXPECT_EQ(ReadPrinterDword(printer_, L"HF_ImageMode", 9), 0u);
  const PluginModel& model = TestModel();
  EXPECT_EQ(ReadPrinterDword(printer_, L"LDCol", 9),
            GetDeviceCollateState(*model.desc, model.optionList, &model.defaultDevOption));
  WCHAR driver[32] = {};
  DWORD type = 0, needed = 0;
  ASSERT_EQ(GetPrinterDataW(printer_, const_cast<LPWSTR>(L"SPLUserModePrinterDriver"), &type,
                            reinterpret_cast<BYTE*>(driver), sizeof driver, &needed),
            static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(needed, 26u);
  EXPECT_STREQ(driver, L"TARVEX_Y.dll");
  // Without a device library the device is not asked: the model's defaults stand.
  DEVOPTION stored{};
  ASSERT_TRUE(GetDevOptionPrinterData(&stored, printer_));
  EXPECT_EQ(memcmp(&stored, &model.defaultDevOption, sizeof stored), 0);
  // The print processor's file is not installed: the printer keeps its own.
  EXPECT_EQ(PrintProcessorOf(printer_), L"winprint");
}

TEST_F(PrinterEventsTest, PrintProcessorIsNamedOnlyWhenInstalledAndRemovedWhenUnused) {
  ASSERT_TRUE(InstallPrintProcessor(DriverFolder()));
  ASSERT_EQ(Initialise(), S_OK);
  EXPECT_EQ(PrintProcessorOf(printer_), L"ZEPLOR_P");
  // Still in use: the driver's deletion keeps it.
  EXPECT_EQ(plugin()->DriverEvent(DRIVER_EVENT_DELETE, 3, nullptr, 0), S_OK);
  EXPECT_TRUE(PrintProcessorFileExists());
  SetPrintProcessor(printer_, L"winprint");
  EXPECT_EQ(plugin()->DriverEvent(DRIVER_EVENT_DELETE, 3, nullptr, 0), S_OK);
  EXPECT_FALSE(PrintProcessorFileExists());
}

TEST_F(PrinterEventsTest, ProcessorIsRemovedWhenAPrinterIsAddedWhileThePrintersAreListed) {
  ASSERT_TRUE(InstallPrintProcessor(DriverFolder()));
  void* original = nullptr;
  ASSERT_TRUE(PatchImport(module_->library(), "winspool.drv", "EnumPrintersW",
                          reinterpret_cast<void*>(&EnumPrintersWhileOneIsAdded), &original));
  EXPECT_EQ(plugin()->DriverEvent(DRIVER_EVENT_DELETE, 3, nullptr, 0), S_OK);
  PatchImport(module_->library(), "winspool.drv", "EnumPrintersW", original, &original);
  EXPECT_TRUE(g_lateAdded);
  RemovePrinter(kLatePrinter);
  EXPECT_FALSE(PrintProcessorFileExists());
}

TEST_F(PrinterEventsTest, UpgradeNamesTheProcessorOnlyAtLevelTwo) {
  ASSERT_TRUE(InstallPrintProcessor(DriverFolder()));
  DRIVER_UPGRADE_INFO_1W info{const_cast<LPWSTR>(kTestPrinter), nullptr};
  EXPECT_EQ(plugin()->UpgradePrinter(1, reinterpret_cast<BYTE*>(&info)), E_NOTIMPL);
  EXPECT_EQ(PrintProcessorOf(printer_), L"winprint");
  EXPECT_EQ(plugin()->UpgradePrinter(2, reinterpret_cast<BYTE*>(&info)), S_OK);
  EXPECT_EQ(PrintProcessorOf(printer_), L"ZEPLOR_P");
  SetPrintProcessor(printer_, L"winprint");
  RemoveInstalledPrintProcessor();
}

TEST_F(PrinterEventsTest, OtherEvents) {
  EXPECT_EQ(plugin()->PrinterEvent(const_cast<PWSTR>(kTestPrinter), PRINTER_EVENT_DELETE, 0, 0), S_OK);
  EXPECT_EQ(plugin()->PrinterEvent(const_cast<PWSTR>(kTestPrinter), PRINTER_EVENT_ADD_CONNECTION, 0, 0), S_OK);
  EXPECT_EQ(ReadPrinterDword(printer_, L"HF_PsCompatible", 9), 0u);
  EXPECT_EQ(ReadPrinterDword(printer_, L"InitializeData", 9), 0u);  // no set-up for a connection
  EXPECT_EQ(plugin()->PrinterEvent(const_cast<PWSTR>(L"No Such Printer"), PRINTER_EVENT_INITIALIZE, 0, 0), E_NOTIMPL);
  EXPECT_EQ(plugin()->PrinterEvent(const_cast<PWSTR>(kTestPrinter), 99, 0, 0), E_NOTIMPL);
  EXPECT_EQ(plugin()->DriverEvent(DRIVER_EVENT_INITIALIZE, 3, nullptr, 0), E_NOTIMPL);
}

}  // namespace
