// The session's copies of the stored watermark lists: loaded when a page of
// the sheet opens, written back when the sheet applies, freed when the first
// page goes.
#pragma once

#include "common/session/ui_session.h"

// Loads the shared list, the personal list (each record's face checked) and
// the display order when they are not loaded yet. The arrays hold the lists'
// capacities (30, 20 and 50 rows).
void LoadSessionWatermarks(PAGECONTEXT* context);
// Writes the personal list and the order, and the shared list when the user
// administers the printer (not when one job's settings are edited on a
// printer connection, and not a list that could not be read). False when a
// write failed; each failure is traced with its list.
bool SaveSessionWatermarks(PAGECONTEXT* context);
void FreeSessionWatermarks(SESSIONWORK* work);
