// The watermark's entry points that the injection dispatcher calls: the
// coordinate matrix and real clip operators at the end of the document
// set-up, the matrix again after a set-up-changing reset, and the watermark
// drawn as outlines at the end of a page.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// End of the document set-up: the `wmsetup` matrix, the real clip operators
// and a due start separator page.
void WriteWatermarkSetup(const render::RenderJob& job, IPrintOemDriverPS* driver);

// First page set-up after a reset that changed the set-up: the feature
// commands, the `wmsetup` matrix and a due start separator page.
void WriteWatermarkMatrix(const render::RenderJob& job, IPrintOemDriverPS* driver);

// End of a page that carries the watermark: the drawing set-up, the text as
// outline paths and the closing lines.
void WriteWatermarkPage(const render::RenderJob& job, IPrintOemDriverPS* driver);
