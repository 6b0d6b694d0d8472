/*
 * Keeps one heap copy of each user profile list in the session work, from loading through
 * replacement and saving to freeing. A null rows pointer means a list is not loaded, and a bit in
 * profileListsUnread means its read failed. Loading fills only the lists that are missing, and
 * saving passes over those that are missing or unread. Replacing or freeing a list clears its
 * unread bit.
 */
#include "dproc/uni/quality/profiles/profile_session.h"

#include <algorithm>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/handles/held_handle.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"

namespace {

constexpr ProfileList kLists[] = {ProfileList::RgbSource, ProfileList::Simulation, ProfileList::Destination};

// List value 2 gives mask 4; the three lists together make kAllProfileLists, 7.
uint32_t Bit(ProfileList list) { return 1u << static_cast<int>(list); }

struct PrinterNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
};

// Both names are needed to find the stored lists, so a missing printer handle or one failed query
// fails the whole lookup.
bool NamesOf(PAGECONTEXT* context, PrinterNames* names) {
  HANDLE printer = GetCurPrinter(context);
  return printer != nullptr && printer != INVALID_HANDLE_VALUE && QueryPrinterName(printer, names->printer, 260) &&
         QueryDriverName(printer, names->driver);
}

}  // namespace

uint32_t LoadSessionProfiles(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  if (work == nullptr || !NamesOf(context, &names)) return 0;
  uint32_t loaded = 0;
  for (ProfileList list : kLists) {
    PROFILEENTRYLIST* copy = SessionProfileList(work, list);
    // A loaded list may hold replacements that are not saved yet, so it is not read again.
    if (copy->rows != nullptr) continue;
    loaded |= Bit(list);
    std::vector<PROFILEENTRY> read;
    if (LoadUserProfileList(names.printer, names.driver, list, &read) == ProfileLoad::Failed) {
      work->profileListsUnread |= Bit(list);
    }
    copy->rows = NewProfileBuffer(read.data(), read.size());
    // Without a buffer the count is 0, and the null rows let a later call try this list again.
    copy->count = copy->rows != nullptr ? static_cast<int32_t>(read.size()) : 0;
  }
  return loaded;
}

bool SaveSessionProfiles(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  // With no session or printer names nothing is attempted, and that does not count as a failed
  // write.
  if (work == nullptr || !NamesOf(context, &names)) return true;
  bool saved = true;
  for (ProfileList list : kLists) {
    const PROFILEENTRYLIST* copy = SessionProfileList(work, list);
    if (copy->rows == nullptr || (work->profileListsUnread & Bit(list)) != 0) continue;
    // The count is forced into 0 to kProfileListCapacity before it becomes a size, so a negative
    // one writes no entries. A failed write does not stop the loop, and the remaining lists still
    // get their turn.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(copy->count, 0, kProfileListCapacity));
    if (!SaveUserProfileList(names.printer, names.driver, list, copy->rows, n)) {
      Trace(L"profile lists: list %d of \"%ls\" was not written", static_cast<int>(list), names.printer);
      saved = false;
    }
  }
  return saved;
}

void FreeSessionProfiles(SESSIONWORK* work, uint32_t lists) {
  if (work == nullptr) return;
  for (ProfileList list : kLists) {
    if ((lists & Bit(list)) == 0) continue;
    PROFILEENTRYLIST* copy = SessionProfileList(work, list);
    FreeHeld<LocalBlock>(copy->rows);
    copy->count = 0;
    work->profileListsUnread &= ~Bit(list);
  }
}

bool ReplaceSessionProfileList(SESSIONWORK* work, ProfileList list, const PROFILEENTRY* entries, size_t n) {
  PROFILEENTRYLIST* copy = SessionProfileList(work, list);
  if (copy == nullptr) return false;
  n = std::min<size_t>(n, kProfileListCapacity);
  // The new buffer is made before the old one is freed, which leaves the old copy whole if memory
  // runs out.
  PROFILEENTRY* rows = NewProfileBuffer(entries, n);
  if (rows == nullptr) return false;
  FreeHeld<LocalBlock>(copy->rows);
  copy->rows = rows;
  copy->count = static_cast<int32_t>(n);
  // The user's own list now: it is written back like any other.
  work->profileListsUnread &= ~Bit(list);
  return true;
}
