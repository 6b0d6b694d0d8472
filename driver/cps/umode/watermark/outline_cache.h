// The watermark's text outlines of one PDEV, made once: the glyph outlines
// and their path text do not change from page to page, so each later page
// writes the text made for the first one.
#pragma once

#include <string>

#include "common/render_pdev/render_pdev.h"

// The outline text kept for `pdev` when it was made for the same watermark
// settings and resolutions `oem` holds now and the same page area; null
// otherwise.
const std::string* KeptWatermarkOutline(const RENDER_PDEV* pdev, const OEMDEV& oem);
// Keeps `text` as the outline of `pdev` for the watermark settings of `oem`.
void KeepWatermarkOutline(const RENDER_PDEV* pdev, const OEMDEV& oem, std::string text);
// Drops what `pdev` kept (when the PDEV goes).
void ReleaseWatermarkOutline(const RENDER_PDEV* pdev);
