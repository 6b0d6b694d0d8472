// What a constraint pass leaves in the library's shared tables for the page
// it ran on: every page's hint rows, the rows of the page's own stop icons
// and the reasons of unavailable combo items. A copy is taken after a pass
// and put back in place of running the same pass again; with them the facts
// the page's built-in stop icons were drawn from.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/pass_facts.h"

struct KEPTPASSTABLES {
  struct HINTROWS {
    int32_t hasHints = 0;
    int32_t rowCount = 0;
    std::vector<int32_t> rows;  // kHintRowsPerPage, empty when the page has no block
  };
  struct ITEMREASONROW {
    int32_t controlId = 0;
    int32_t value = 0;
    std::wstring text;
  };
  // What a pass writes in a row of the page's stop icons.
  struct ICONROW {
    int index = 0;  // in the stop-icon table
    int32_t id = 0;
    int32_t shown = 0;
    uint32_t flags = 0;
    std::wstring reason;
  };
  std::vector<HINTROWS> hints;         // in the hint table's order
  std::vector<ICONROW> icons;          // the page's stop icons
  std::vector<ITEMREASONROW> reasons;  // newest first, as the list holds them
  PASSFACTS passFacts;
  bool ohpInterleaveAllowed = true;
};

// The tables as they are now, for the page `page` (its stop icons).
KEPTPASSTABLES KeepPassTables(HWND page);
// Puts the tables back as kept: every stop icon's reason and shown flag
// cleared as a pass starts, then the page's rows, the hint rows and the item
// reasons as they were. False (nothing changed) without memory.
bool PutBackPassTables(const KEPTPASSTABLES& kept);
