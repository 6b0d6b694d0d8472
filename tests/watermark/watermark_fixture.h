// The watermark writers of the plug-in compiled into this test, the model's
// device description, and the writers they call replaced by marker lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/host/oem_interfaces.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"
#include "../support/recording_driver_ps.h"

// What the replaced writers and queries answer, per test.
struct Neighbours {
  bool separator_enabled = false;
  bool soft_overlay_in_front = false;
};
Neighbours& Answers();

class WatermarkTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The job as the writers take it, made afresh from the test's settings.
  render::RenderJob Job() { return render::RenderJob(&devobj_); }
  // What one writer wrote, all calls joined.
  std::string Text() const;
  // The writes, each one DrvWriteSpoolBuf call.
  const std::vector<std::string>& Writes() const { return log_.writes; }
  void Clear() { log_.writes.clear(); }

  // The text of the watermark settings (a face of the free font the tests
  // rely on unless changed).
  void SetText(const wchar_t* text, const wchar_t* face = L"DejaVu Sans");
  // The outline text on an area of 4800 x 6600 device units (1200 dpi).
  int Outline(int width = 4800, int height = 6600);

  RecordingDriver log_;
  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
  std::unique_ptr<RENDER_PDEV> pdev_ = std::make_unique<RENDER_PDEV>();
  DEVMODEW devmode_{};
  DEVOBJ devobj_{};
  HDC screen_ = nullptr;

  void TearDown() override;
};

// How often `line` occurs as a whole write.
size_t CountWrites(const std::vector<std::string>& writes, std::string_view line);
// The writes that start with `head`.
std::vector<std::string> WritesStarting(const std::vector<std::string>& writes, std::string_view head);
