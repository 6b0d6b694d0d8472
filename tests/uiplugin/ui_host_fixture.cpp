/*
 * Readies a model printer, the plug-in module and its host for each test, and shares one lazily
 * read model.
 */
#include "ui_host_fixture.h"

#include <winspool.h>

#include "printer_install.h"

const PluginModel& TestModel() {
  static PluginModel* model = [] {
    auto* m = new PluginModel();
    LoadPluginModel(GetModuleHandleW(nullptr), m);
    return m;
  }();
  return *model;
}

void UiHostTest::SetUp() {
  ASSERT_TRUE(EnsureModelPrinter(kTestPrinter, kModelDriverName, nullptr)) << GetLastError();
  printer_ = OpenPrinterFull(kTestPrinter);
  ASSERT_NE(printer_, nullptr);
  std::wstring error;
  module_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  ASSERT_NE(module_, nullptr);
  ASSERT_EQ(UiPluginHost::Open(*module_, &host_, &error), S_OK);
}

void UiHostTest::TearDown() {
  // Released before the unload check, so S_OK shows no plug-in object outlived the host.
  host_.reset();
  // TearDown also runs after a failed SetUp assertion, so this may be null.
  if (module_ != nullptr) {
    EXPECT_EQ(module_->CanUnloadNow(), S_OK);
  }
  if (printer_ != nullptr) ClosePrinter(printer_);
}
