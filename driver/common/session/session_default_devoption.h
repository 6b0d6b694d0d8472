// The printer session's default DEVOPTION copy: the second record behind
// its DEVOPTION, taken when the sheet opens; Default of the Acquisition
// Setting dialog refills it from the printer's default device options.
#pragma once

#include "common/session/ui_session.h"

// The copy of a printer session (or an outside caller's sheet, which has the
// printer session's layout); null for every other session and without a
// context.
DEVOPTION* GetSessionDefaultDevOption(PAGECONTEXT* context);
