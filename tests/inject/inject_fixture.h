// A job through the rendering plug-in, loaded by the host stand-in, with
// what the plug-in wrote at each injection point kept per point.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../support/numbered_pages.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "plugin_host.h"
#include "render_job.h"
#include "common/render_pdev/oem_escapes.h"

class InjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    module_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
    ASSERT_TRUE(module_);
    ASSERT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    earlier_hosts_.reserve(32);
    devmode_.dmSize = sizeof(DEVMODEW);
    devmode_.dmDriverExtra = sizeof(OEMDEV);
    devmode_.dmOrientation = DMORIENT_PORTRAIT;
    devmode_.dmPaperSize = DMPAPER_A4;
    devmode_.dmCopies = 1;
    InitBuiltinOEMDev(oem_.get());
  }

  // Loads the plug-in again, as a copy in a folder of its own beside the
  // model's data files with `device_data` as its device data. Call before
  // the test's first job.
  void UseDeviceData(const wchar_t* device_data) {
    WCHAR temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"inject_plugin";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring from = DriverFolder();
    const std::pair<const wchar_t*, const wchar_t*> files[] = {{L"ZEPLOR_G.DLL", L"INJECT_G.DLL"},
                                                               {L"ZEPLOR_M.XQF", L"ZEPLOR_M.XQF"},
                                                               {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"},
                                                               {device_data, L"ZEPLOR_D.XQF"}};
    for (const auto& [source, target] : files)
      ASSERT_TRUE(CopyFileW((from + L"\\" + source).c_str(), (folder + L"\\" + target).c_str(), FALSE)) << target;
    earlier_hosts_.clear();
    host_.reset();
    std::wstring error;
    module_ = PluginModule::Load(folder, L"INJECT_G.DLL", &error);
    ASSERT_TRUE(module_);
    ASSERT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
  }

  // An enabled job with the fixture's settings; its writes go nowhere. Each
  // job gets a plug-in object of its own, as the host makes one per driver
  // enable (the plug-in lets go of the host's helper when disabled).
  std::unique_ptr<RenderJob> Enable() {
    if (jobs_++ > 0) {
      std::wstring error;
      earlier_hosts_.push_back(std::move(host_));
      EXPECT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    }
    // The record carries a fresh checksum, as every DEVMODE that the
    // user-interface side hands back does.
    UpdateOEMDevChecksum(oem_.get());
    auto job = std::make_unique<RenderJob>(host_->plugin(), nullptr, &devmode_, oem_.get());
    EXPECT_TRUE(job->Enable());
    return job;
  }

  // A whole document of `pages` pages printed with the fixture's settings.
  std::unique_ptr<RenderJob> Print(int pages) {
    auto job = Enable();
    job->Print(Pages(pages), L"inject", 1);
    return job;
  }

  static DscDocument Pages(int count) { return NumberedPages(count); }

  // A three-page document whose settings are reset to `devmode` and `oem`
  // (which outlive the job) after its first page, as an application that
  // changes them within the document does.
  std::unique_ptr<RenderJob> PrintResetAfterFirstPage(DEVMODEW* devmode, OEMDEV* oem) {
    auto job = Enable();
    job->set_document(Pages(3));
    EXPECT_TRUE(job->StartDoc(L"reset", 1));
    job->PrintPage(0);
    EXPECT_TRUE(job->Reset(devmode, oem));
    job->PrintPage(1);
    job->PrintPage(2);
    job->EndDoc();
    return job;
  }

  // What the plug-in wrote at each call of `point`, in order.
  static std::vector<std::string> At(const RenderJob& job, DWORD point) {
    std::vector<std::string> texts;
    for (const auto& injection : job.injections())
      if (injection.point == point) texts.push_back(injection.text);
    return texts;
  }

  // Everything the plug-in wrote in the job.
  static std::string All(const RenderJob& job) {
    std::string text;
    for (const auto& injection : job.injections()) text += injection.text;
    return text;
  }

  void SetNup(int kind, int layout) {
    oem_->bNup = 1;
    oem_->nNup = static_cast<uint8_t>(kind);
    oem_->nPageLayout = static_cast<uint8_t>(layout);
  }

  std::unique_ptr<PluginModule> module_;
  std::unique_ptr<RenderPluginHost> host_;
  std::vector<std::unique_ptr<RenderPluginHost>> earlier_hosts_;  // kept while their jobs may live
  int jobs_ = 0;
  DEVMODEW devmode_{};
  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
};

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
inline bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
inline bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}
