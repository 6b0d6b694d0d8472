// At a job's start, the optional sections its data files lack: a job that
// needs what one of them holds is refused, naming the file and the section;
// any other is made without them, and the trace says what it lacks.
#pragma once

#include "cps/umode/job/render_job.h"

// True when the job is refused (its reason traced); false when it may go on.
bool RefuseJobWithoutItsData(render::RenderJob& job);
