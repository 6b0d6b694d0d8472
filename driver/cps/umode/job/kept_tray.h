// A tray the job's settings keep that the printer no longer has: chosen
// while the printer had it, then reported absent by the device (its
// installed options say "not installed"). The printing preferences show the
// automatic tray for it, and the job prints as they show.
#pragma once

#include "cps/umode/job/render_job.h"

// When the job's tray is not fitted to the printer, the job's settings and
// its public DEVMODE take the automatic tray and a trace line says which
// tray was given up; true then.
bool FollowFittedTray(render::RenderJob& job);
