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

// Whether the job prints on both sides of its sheets: a two-sided or
// booklet setting on paper and media the duplex unit takes. A two-sided
// setting on paper it refuses (envelopes, labels) prints one side per sheet,
// so every count of sides and sheets, every back side and every blank side
// asks this, never the setting alone.
bool PrintsTwoSided(const render::RenderJob& job);

// The rules over the settings themselves; `publicDm` gives the size of a
// paper that is not the user size (may be null: no size).
BOOL DuplexPaperAllowed(int rule, const OEMDEV& oem, const DEVMODEW* publicDm);
