// The session's copies of the stored watermark lists: loaded when a page of
// the sheet opens, written back when the sheet applies, freed when the first
// page goes.
#pragma once

#include <string>

#include "common/session/ui_session.h"

// What a save of the session's lists did.
struct WatermarkSave {
  bool saved = true;        // false when a write failed (each failure is traced)
  std::wstring takenTitle;  // not empty: nothing was written, as another process
                            // stored a watermark of this title since the sheet
                            // read the lists, while the sheet gave it one of its own
};

// Loads the shared list, the personal list (each record's face checked) and
// the display order when they are not loaded yet. The arrays hold the lists'
// capacities (30, 20 and 50 rows).
void LoadSessionWatermarks(PAGECONTEXT* context);
// Writes the personal list and the order, and the shared list when the user
// administers the printer (not when one job's settings are edited on a
// printer connection, and not a list that could not be read). Nothing is
// written when a title of a watermark the sheet added was taken meanwhile.
WatermarkSave SaveSessionWatermarks(PAGECONTEXT* context);
void FreeSessionWatermarks(SESSIONWORK* work);
