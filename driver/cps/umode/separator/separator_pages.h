// The banner sheets that the driver adds before and after a job: complete
// PostScript programs of the plug-in's own that print the title, the user,
// host and account of the job and, at the end, the sheets printed.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// The start banner, written by the watermark set-up when separator pages
// before the job are due.
void WriteSeparatorStartPage(const render::RenderJob& job, IPrintOemDriverPS* driver);

// The end banner, written at the end of the job.
void WriteSeparatorEndPage(const render::RenderJob& job, IPrintOemDriverPS* driver);
