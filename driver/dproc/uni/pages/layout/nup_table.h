// The N-up option rows a page offers.
#pragma once

#include "common/features/option_item.h"
#include "common/session/ui_session.h"

// The "Nup_op" rows: null for a null context; the Layout page's second table
// for a real session on Windows NT 4.0; the feature table's rows otherwise
// (also for the empty session).
OPTIONITEM146* GetNupTable(PAGECONTEXT* context);

// The Layout page's copy of the N-up rows.
OPTIONITEM146* GetLayoutNupTable();
