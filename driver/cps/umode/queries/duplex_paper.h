// Whether the job's output paper and media can be printed on both sides.
// The device description's colour-setting dialog type names the model's
// paper-handling generation, and with it the rule.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "cps/umode/job/render_job.h"

// By the rule of the device's type (1 or 3); every other type allows it.
BOOL IsPaperEligibleForKind(const render::RenderJob& job);
BOOL IsDuplexPaperRule1(const render::RenderJob& job);
BOOL IsDuplexPaperRule3(const render::RenderJob& job);

// The rules over the settings themselves; `publicDm` gives the size of a
// paper that is not the user size (may be null: no size).
BOOL DuplexPaperAllowed(int rule, const OEMDEV& oem, const DEVMODEW* publicDm);
