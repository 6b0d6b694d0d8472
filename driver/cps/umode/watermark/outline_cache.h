// The watermark's text outlines, made once: the glyph outlines and their path
// text depend only on the watermark settings, the resolutions and the page's
// printable area, so later pages, of the same job or of later jobs in the
// process, write the text made for the first. The last few outlines made
// are kept.
#pragma once

#include <memory>
#include <string>

#include "common/render_pdev/render_pdev.h"

// The outline text kept for the watermark settings and resolutions `oem`
// holds on a printable area of `width` x `height` device units; null when
// none is kept.
std::shared_ptr<const std::string> KeptWatermarkOutline(const OEMDEV& oem, int width, int height);
// Keeps `text` as the outline for those settings; the oldest kept one goes
// when the cache is full.
void KeepWatermarkOutline(const OEMDEV& oem, int width, int height, std::string text);

// The outline a job defined once, at the end of its set-up, as the procedure
// its pages call (per PDEV, null when it defined none); forgotten when the
// PDEV goes. A PDEV made by a reset has none: its pages write the outline.
void NoteJobWatermarkProcedure(const RENDER_PDEV* pdev, std::shared_ptr<const std::string> text);
std::shared_ptr<const std::string> JobWatermarkProcedure(const RENDER_PDEV* pdev);
void ForgetJobWatermarkProcedure(const RENDER_PDEV* pdev);
