// The user-interface plug-in loaded by the host stand-in, a printer of the
// model in Wine's spooler, and the model as the plug-in reads it (the same
// data file, read in the test's own process).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "common/plugin_devmode/plugin_model.h"
#include "plugin_host.h"
#include "plugin_module.h"

inline constexpr wchar_t kTestPrinter[] = L"Zeplor UI Plugin Test";

// The model read once for the whole program.
const PluginModel& TestModel();

class UiHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  IPrintOemUI2* plugin() const { return host_->plugin(); }

  std::unique_ptr<PluginModule> module_;
  std::unique_ptr<UiPluginHost> host_;
  HANDLE printer_ = nullptr;  // the test printer, opened with full access
};
