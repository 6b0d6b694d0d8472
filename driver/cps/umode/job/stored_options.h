// A job goes by one record of the printer: its stored installed options
// ("DevOption", what the printer properties store). What the job's settings
// ask of a tray or a unit that record says is not installed gives way, as
// the model's rules give it way in the printing preferences against the same
// record: a tray chosen while the printer had it, a staple or two-sided job
// made while the preferences showed a device read the printer properties
// have not stored.
#pragma once

#include <cstdint>

#include "common/devoption/tray_fitted.h"
#include "cps/umode/job/render_job.h"

// What the job gave up.
struct DROPPEDOPTIONS {
  DROPPEDTRAYS trays;
  uint32_t units = 0;  // a bit (1 << JobUnit) per setting given up
};

// Lays the tray rule (common/devoption/tray_fitted.h) and the unit rule
// (common/devoption/unit_fitted.h) on the job's settings against the
// printer's stored installed options, never a copy an earlier job left: the
// job's tray takes the automatic tray (its public DEVMODE too), a cover,
// separator or interleaf tray follows the document's, a unit's setting is
// switched off. Each change is noted for the job's owner, naming the record
// the job went by. Answers what was given up.
DROPPEDOPTIONS FollowStoredOptions(render::RenderJob& job);
