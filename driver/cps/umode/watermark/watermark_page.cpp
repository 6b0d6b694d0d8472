// The watermark at the end of a page: its set-up, the text as outlines and
// the lines that close what the set-up opened.
#include <memory>
#include <string>
#include <utility>

#include "cps/umode/spool/spool_text.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/watermark/watermark_draw.h"
#include "cps/umode/watermark/outline_cache.h"
#include "cps/umode/watermark/watermark_writers.h"

std::shared_ptr<const std::string> WatermarkOutline(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  // Without resolutions there is no matrix to draw in.
  if (oem == nullptr || pdev == nullptr || !HasResolutions(*oem)) return nullptr;
  // The page as the watermark matrix places it; a paper the data lacks
  // takes the host's page, turned with the settings.
  int width = 0;
  int height = 0;
  if (!WatermarkPageArea(job, *oem, &width, &height)) {
    width = pdev->cxPhys - 2 * pdev->xPhysOffset;
    height = pdev->cyPhys - 2 * pdev->yPhysOffset;
    if (oem->nOrientation != 1) std::swap(width, height);
  }
  std::shared_ptr<const std::string> kept = KeptWatermarkOutline(*oem, width, height);
  if (kept != nullptr) return kept;
  // Glyph outlines come from the screen's fonts; without a screen there is
  // no watermark.
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return nullptr;
  SpoolBatch outline(job.pdevobj, driver, true);
  WriteOutlineText(job, driver, screen, *oem, width, height);
  ReleaseDC(nullptr, screen);
  std::string made = outline.Take();
  KeepWatermarkOutline(*oem, width, height, made);
  return std::make_shared<const std::string>(std::move(made));
}

void WriteWatermarkPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  std::shared_ptr<const std::string> kept = WatermarkOutline(job, driver);
  if (kept == nullptr) return;
  WriteWatermarkDrawSetup(job, driver, *job.oem);
  // The job's procedure when its set-up defined this very outline; else the
  // outline itself.
  const std::shared_ptr<const std::string> defined = JobWatermarkProcedure(job.pdev);
  if (defined != nullptr && *defined == *kept)
    SpoolText(job, driver, kWatermarkProcedureCall);
  else
    SpoolText(job, driver, *kept);
  SpoolText(job, driver, ";\r\n");
  SpoolText(job, driver, "\r\n");
}
