// The watermark of one page: the lines that set up its coordinates and fill
// pattern, and its text drawn as outline paths.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"

#include <memory>
#include <string>
#include "cps/umode/job/render_job.h"

// Resolutions the matrix and the stamp sizes can divide by.
inline bool HasResolutions(const OEMDEV& oem) { return oem.nResoH > 0 && oem.nResoV > 0; }

// The printable part of the job's page, in device units and in the page's
// orientation (a landscape page lies along the paper's length): the paper
// of the settings less the margins the `wmsetup` matrix starts from. False
// for a paper the device data does not describe.
bool WatermarkPageArea(const render::RenderJob& job, const OEMDEV& oem, int* width, int* height);

// The outline path text for the job's watermark, kept or made now (null
// when there is none to draw).
std::shared_ptr<const std::string> WatermarkOutline(const render::RenderJob& job, IPrintOemDriverPS* driver);

// The procedure in userdict that a job's set-up defines to hold its outline
// once, and the line that draws it on a page.
inline constexpr char kWatermarkProcedureDefinition[] = "userdict /ZeplorWatermarkOutline {\r\n";
inline constexpr char kWatermarkProcedureEnd[] = "} put\r\n";
inline constexpr char kWatermarkProcedureCall[] = "ZeplorWatermarkOutline\r\n";

// The soft-overlay flag, the matrix, the N-up shift and reduction, the zoom,
// the pattern procedure `SetPt` and the colour line.
void WriteWatermarkDrawSetup(const render::RenderJob& job, IPrintOemDriverPS* driver, const OEMDEV& oem);

// The text of `oem.WmkInfo` as outline paths on a printable area of
// `width` x `height` device units, glyphs taken from `hdc`: 1 when drawn, 0
// when the face is missing or a font or metric could not be had.
int WriteOutlineText(const render::RenderJob& job, IPrintOemDriverPS* driver, HDC hdc, const OEMDEV& oem, int width,
                     int height);
