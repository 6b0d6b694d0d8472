/*
 * Loads the user's lists into the session work area on first request and hands out that same copy
 * until it is freed. Replacing a list with a different one raises a flag, and saving does nothing
 * while the flag is down. The work area owns the copy, so FreeSessionPerPageLists has to run
 * before the work area is dropped.
 */
#include "dproc/uni/pages/perpage/per_page_session.h"

#include <memory>

#include "common/facts/printer_facts.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"

namespace {

struct PrinterNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
};

bool NamesOf(PAGECONTEXT* context, PrinterNames* names) {
  const HANDLE handle = GetCurPrinter(context);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && QueryPrinterName(handle, names->printer, 260) &&
         QueryDriverName(handle, names->driver);
}

}  // namespace

SessionPerPageLists* HeldPerPageLists(const SESSIONWORK* work) {
  return work != nullptr ? static_cast<SessionPerPageLists*>(work->perPageLists) : nullptr;
}

SessionPerPageLists* SessionPerPageListsOf(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr) return nullptr;
  if (work->perPageLists != nullptr) return HeldPerPageLists(work);
  PrinterNames names;
  if (!NamesOf(context, &names)) return nullptr;
  // Held locally until all ten lists are loaded. A failure part way frees them and leaves the
  // session without lists, so the next call tries again.
  auto held = std::make_unique<SessionPerPageLists>();
  for (int n = 1; n <= kPerPageLists; ++n) {
    held->lists[n - 1].reset(LoadInterSheetList(names.printer, names.driver, n));
    if (held->lists[n - 1] == nullptr) return nullptr;
    // Filling in defaults does not raise `changed`, so defaults alone are not written to the
    // store.
    SetPerPageListDefault(held->lists[n - 1].get(), n);
  }
  work->perPageLists = held.release();
  return HeldPerPageLists(work);
}

void ReplaceSessionPerPageList(SessionPerPageLists& session, int n, InterSheetPtr list) {
  if (n < 1 || n > kPerPageLists || list == nullptr) return;
  InterSheetPtr& slot = session.lists[n - 1];
  // The comparison must precede the move, which destroys the old list. An equal list leaves the
  // flag as it was.
  if (slot == nullptr || !SameInterSheetList(*slot, *list)) session.changed = true;
  slot = std::move(list);
}

bool SaveSessionPerPageLists(PAGECONTEXT* context) {
  SessionPerPageLists* held = HeldPerPageLists(GetSessionWork(context));
  if (held == nullptr || !held->changed) return true;
  PrinterNames names;
  if (!NamesOf(context, &names)) return false;
  bool saved = true;
  for (int n = 1; n <= kPerPageLists; ++n) {
    const INTERSHEETLIST* list = held->lists[n - 1].get();
    if (list == nullptr || SaveInterSheetList(names.printer, names.driver, n, list)) continue;
    Trace(L"per-page lists: list %d of \"%ls\" was not written", n, names.printer);
    saved = false;
  }
  // One failed list does not stop the others, but the flag stays up, so the next save writes all
  // held lists again.
  held->changed = !saved;
  return saved;
}

void FreeSessionPerPageLists(SESSIONWORK* work) {
  if (work == nullptr) return;
  delete HeldPerPageLists(work);
  // Cleared so that a second call deletes nothing and a later request loads afresh.
  work->perPageLists = nullptr;
}
