// A job's tray that is none of the model's trays.
#pragma once

#include <cstdint>

#include "cps/umode/job/render_job.h"

// The job's settings asked for tray value `asked` (an application's tray id
// the DEVMODE handling takes, 261 or 1000), none of the model's trays, and
// their check gave it up for the model's tray: the job's owner hears it, and
// the public DEVMODE says the tray printed too. Nothing when the job prints
// from the tray asked.
void NoteTrayNotOfModel(render::RenderJob& job, int16_t asked);
