// The session's copies of the user's ten per-page lists of the printer: read
// from the store the first time the sheet needs them (a preset saved or
// applied), replaced by a preset that carries its own, and written back when
// the sheet applies only when a preset changed them. They live in the session
// work area's per-page record and go when the first page goes.
#pragma once

#include <array>

#include "common/session/ui_session.h"
#include "dproc/uni/pages/perpage/inter_sheet_list.h"

struct SessionPerPageLists {
  std::array<InterSheetPtr, kPerPageLists> lists;  // slot n - 1: list n
  bool changed = false;                            // to be written at the next apply
};

// The session's lists, read at the first call (a list never saved gets the
// defaults of its number); null on the empty session, without a printer or
// when memory runs out.
SessionPerPageLists* SessionPerPageListsOf(PAGECONTEXT* context);
// The lists the session already holds, or null; reads nothing.
SessionPerPageLists* HeldPerPageLists(const SESSIONWORK* work);
// Puts `list` in slot n (1 to 10), marked for writing when it differs from
// the list there.
void ReplaceSessionPerPageList(SessionPerPageLists& session, int n, InterSheetPtr list);
// Writes the lists a preset changed; false when a write failed (traced).
bool SaveSessionPerPageLists(PAGECONTEXT* context);
void FreeSessionPerPageLists(SESSIONWORK* work);
