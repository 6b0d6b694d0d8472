// The rendering plug-in's page-feature writers called in this process, as
// the injection dispatcher calls them: the model's macro file and device
// description, a job's settings and PDEV record, and the host's helper
// writing into a spool file of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "common/devdesc/devdesc.h"
#include "host_device.h"
#include "host_driver_ps.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"
#include "spool_job.h"

// The model's description as the writers read it; tests may change it.
DEVDESC* TestDevDesc();

class WriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  // A fresh job, for tables of cases within one test.
  void Reset() {
    TearDown();
    SetUp();
  }

  PDEVOBJ devobj() { return &device_.devobj; }
  // The job as the writers take it, made afresh from the test's settings.
  render::RenderJob job() { return render::RenderJob(devobj()); }
  IPrintOemDriverPS* driver() { return driver_; }
  // What the writers sent so far.
  std::string Output();
  // Sends text of the test's own into the job.
  void Write(const std::string& text);
  // Keeps what was written as features_jobs/<name> for render_jobs.sh.
  void Keep(const char* name);

  OEMDEV& oem() { return *oem_; }
  RENDER_PDEV pdev_{};
  DEVMODEW devmode_{};
  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
  HostDevice device_;
  HostDriverPS* driver_ = nullptr;
  std::unique_ptr<SpoolJob> spool_;
  std::wstring path_;
};

// Occurrences of `needle` in `text`.
size_t CountOf(const std::string& text, const std::string& needle);
