// A secure-print job is held at the printer until its password is entered
// there: a job without one could never be released. Such a job is refused
// when its document starts, with the model's message, before anything of it
// is written.
#pragma once

#include "cps/umode/job/render_job.h"

// True, with the refusal written to the trace, when `job` asks for secure
// print and the password it would carry (the user's stored one, which the
// start of the stream makes the job's own) is empty or cannot be read.
bool RefuseSecureJobWithoutPassword(render::RenderJob& job);
