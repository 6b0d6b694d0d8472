// The authentication entries the user confirmed for the job, which the
// user-interface plug-in stores under the user's printer key just before the
// job is spooled.
#pragma once

#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// Clears the job's entries, then reads "UserAuth" and "UserAuth_MiddleServer"
// when "UserAuthSet" is not 0; each value read marks the entries as read.
void ReadStoredAuthEntries(const render::RenderJob& job);
