// The values a placeholder of a template line asks for, by name: from the
// job's settings, the device description, the job's record, the printer's
// data, the system, or the entries the user confirmed for the job. Values
// that come from outside (an application, a user, the device) never carry a
// byte that could end a quoted PJL value or start a new command; secrets
// are never altered, only refused; a ciphertext is never cut.
#pragma once

#include <cstddef>

#include "cps/umode/macro/macro_job.h"

// The value of the placeholder at `placeholder` (its "%") into `value`
// (`size` bytes, zero-filled by the caller; at most size - 1 bytes used),
// its length and the placeholder's cipher kind. 1 when produced (it may be
// empty: also for a name no value has), 0 when the placeholder is invalid,
// of the wrong kind, or its value is refused. Text that does not open a
// placeholder gives an empty value and 1.
int FillMacroValue(MacroJob* job, const char* placeholder, char* value, size_t size, size_t* length, int* cipher);
