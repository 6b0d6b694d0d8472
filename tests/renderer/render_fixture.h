// A rendering plug-in loaded by the host stand-in, with a job of the
// built-in default settings ready to be enabled.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/numbered_pages.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "plugin_host.h"
#include "render_job.h"
#include "common/render_pdev/oem_escapes.h"
#include "common/render_pdev/render_pdev.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    module_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
    ASSERT_TRUE(module_);
    ASSERT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    devmode_.dmSize = sizeof(DEVMODEW);
    devmode_.dmDriverExtra = sizeof(OEMDEV);
    devmode_.dmOrientation = DMORIENT_PORTRAIT;
    devmode_.dmPaperSize = DMPAPER_A4;
    InitBuiltinOEMDev(oem_.get());
  }

  // A job on `printer` (null: writes fail) with the fixture's settings.
  // The record carries a fresh checksum, as every DEVMODE that the
  // user-interface side hands back does.
  // `device`: the name the device is created for (the stand-in's printer
  // when null).
  std::unique_ptr<RenderJob> Enable(HANDLE printer = nullptr, const wchar_t* device = nullptr) {
    UpdateOEMDevChecksum(oem_.get());
    auto job = std::make_unique<RenderJob>(host_->plugin(), printer, &devmode_, oem_.get());
    if (device != nullptr) job->set_device_name(device);
    EXPECT_TRUE(job->Enable());
    return job;
  }

  static RENDER_PDEV Record(RenderJob& job) {
    RENDER_PDEV pdev{};
    EXPECT_EQ(job.Escape(OEMESC_GET_PDEV, 0, nullptr, sizeof(pdev), &pdev), 1u);
    return pdev;
  }

  static DscDocument Pages(int count) { return NumberedPages(count); }

  std::unique_ptr<PluginModule> module_;
  std::unique_ptr<RenderPluginHost> host_;
  DEVMODEW devmode_{};
  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
};

// A spooler job of the stand-in printer whose output goes to a file.
class SpoolFile {
 public:
  explicit SpoolFile(const wchar_t* name);
  ~SpoolFile();
  HANDLE printer() const { return printer_; }
  // Ends the job and reads what the spooler wrote.
  std::string Finish();

 private:
  HANDLE printer_ = nullptr;
  std::wstring path_;
  bool started_ = false;
};
