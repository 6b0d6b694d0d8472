// The PJL job header that opens every job and the end of job that closes it,
// written from the PJL templates of the macro file. The plug-in holds no PJL
// text of its own: a job without the templates gets neither.
#pragma once

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// The header, at the start of the stream (not while a job records a form).
void WritePJLJobStart(const render::RenderJob& job, IPrintOemDriverPS* driver);

// The end of job, at the end of the stream.
void WritePJLJobEnd(const render::RenderJob& job, IPrintOemDriverPS* driver);
