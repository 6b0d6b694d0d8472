// Trays the job's settings keep that the printer no longer has: chosen while
// the printer had them, then reported absent by the device (its installed
// options say "not installed"). The printing preferences show the automatic
// tray for the job's own tray, and the job prints as they show.
#pragma once

#include "common/devoption/tray_fitted.h"
#include "cps/umode/job/render_job.h"

// Lays the tray rule (common/devoption/tray_fitted.h) on the job's settings
// against the printer's stored installed options, the ones the printing
// preferences read, never a copy an earlier job left: the job's tray takes
// the automatic tray (its public DEVMODE too), a cover, separator or
// interleaf tray follows the document's. Each tray given up is noted for the
// job's owner. Answers what was dropped.
DROPPEDTRAYS FollowFittedTray(render::RenderJob& job);
