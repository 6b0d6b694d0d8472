/*
 * Keeps a sheet's working copies of the shared and personal watermarks and their display order in
 * the session's work area, and merges them back into the stored lists. Loading fills the work area
 * and also remembers each list as it was read, in a map keyed by the work area's address. Saving
 * takes the printer's store lock, reads the stored lists again, and merges three versions: as
 * read, as edited, and as stored now. The order is settled last, because it must name the
 * watermarks of the merged lists. Freeing the session drops both the arrays and the remembered
 * lists.
 */
#include "dproc/uni/marks/watermark/watermark_session.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/handles/held_handle.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/marks/watermark/watermark_merge.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/model/stores/printer_store_lock.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

constexpr int kOrderRows = kSessionWatermarkOrder;

struct PrinterNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
  HANDLE handle = nullptr;
};

// False when the page has no printer or one of the names cannot be read; load and save then do
// nothing. The handle is the page's current one and is not closed here.
bool NamesOf(PAGECONTEXT* context, PrinterNames* names) {
  names->handle = GetCurPrinter(context);
  return names->handle != nullptr && QueryPrinterName(names->handle, names->printer, 260) &&
         QueryDriverName(names->handle, names->driver);
}

template <typename Row>
Row* NewRows(int capacity) {
  // LPTR zero-fills the block, and one row more than the capacity is allocated, so even a full
  // list is followed by an empty row. FreeSessionWatermarks must release it as a local block.
  return static_cast<Row*>(LocalAlloc(LPTR, sizeof(Row) * static_cast<size_t>(capacity + 1)));
}

// The list into a session array of `capacity` rows, each face checked.
WMKINFO* TakeList(const std::vector<WMKINFO>& list, int capacity, int32_t* count) {
  // Even an empty list gets an array. As LoadSessionWatermarks takes a non-null pointer as
  // "loaded", a list that failed to read is not read again until the session is freed.
  WMKINFO* rows = NewRows<WMKINFO>(capacity);
  *count = 0;
  if (rows == nullptr) return nullptr;
  const int n = std::min(static_cast<int>(list.size()), capacity);
  for (int i = 0; i < n; ++i) {
    rows[i] = list[static_cast<size_t>(i)];
    ValidateWatermarkFont(&rows[i]);
  }
  *count = n;
  return rows;
}

// The stored lists as the session read them: a save merges what other
// processes stored since.
struct ListsAsRead {
  std::vector<WMKINFO> shared;
  std::vector<WMKINFO> personal;
};

// Each session's lists as read, by its work area (a session's work area
// lives from its first page to its last).
std::map<const SESSIONWORK*, ListsAsRead>& SessionsAsRead() {
  static std::map<const SESSIONWORK*, ListsAsRead> sessions;
  return sessions;
}
// Guards the map, not the lists in it. The pointers handed out stay valid after the lock is
// released, because std::map does not move its elements when others are added or erased; only the
// erase in FreeSessionWatermarks ends them.
std::mutex g_sessionsLock;

ListsAsRead* AsRead(const SESSIONWORK* work) {
  std::lock_guard<std::mutex> hold(g_sessionsLock);
  return &SessionsAsRead()[work];
}

// Unlike AsRead this adds no entry, so a save can tell a session without remembered lists (null)
// from one whose lists were empty.
ListsAsRead* FoundAsRead(const SESSIONWORK* work) {
  std::lock_guard<std::mutex> hold(g_sessionsLock);
  const auto found = SessionsAsRead().find(work);
  return found != SessionsAsRead().end() ? &found->second : nullptr;
}

std::vector<WMKINFO> Rows(const WMKINFO* rows, int32_t count, int capacity) {
  // The count comes from the work area and is held to the array's capacity before it is used as a
  // length: -1 gives no rows, and 35 in an array of 30 gives 30.
  const int n = std::clamp<int32_t>(count, 0, capacity);
  return rows != nullptr ? std::vector<WMKINFO>(rows, rows + n) : std::vector<WMKINFO>{};
}

// The session's list as it merges with the stored one; the session's copy
// becomes the merged list.
std::vector<WMKINFO> MergedList(const std::vector<WMKINFO>* asRead, ListLoad now, const std::vector<WMKINFO>& stored,
                                WMKINFO* rows, int32_t* count, int capacity) {
  std::vector<WMKINFO> list = Rows(rows, *count, capacity);
  // Without a remembered list, or without a readable stored one, there is nothing to merge
  // against, and the session's rows go out as they stand.
  if (asRead == nullptr || now == ListLoad::Failed) return list;
  list = MergeWatermarkEdits(*asRead, list, stored, static_cast<size_t>(capacity));
  // The caller must have checked that rows is not null. The merge gets the capacity as its limit,
  // since its result is copied back into the fixed array.
  std::copy(list.begin(), list.end(), rows);
  *count = static_cast<int32_t>(list.size());
  return list;
}

// Two lists as one, for what a title names in either.
std::vector<WMKINFO> Joined(const std::vector<WMKINFO>& a, const std::vector<WMKINFO>& b) {
  std::vector<WMKINFO> both(a);
  both.insert(both.end(), b.begin(), b.end());
  return both;
}

}  // namespace

// Each of the three parts is loaded only while its pointer is null, so every page can call this
// and edits made on an earlier page survive.
void LoadSessionWatermarks(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  if (work == nullptr || !NamesOf(context, &names)) return;
  if (work->sharedWatermarks == nullptr) {
    std::vector<WMKINFO> list;
    // The flag keeps SaveSessionWatermarks from writing this list: the session holds an empty one
    // only because the read failed, and saving it would wipe the stored watermarks.
    if (GetPrinterWatermarks(names.handle, &list) == ListLoad::Failed) work->watermarkListsUnread |= kWatermarkListShared;
    work->sharedWatermarks = TakeList(list, kSessionSharedWatermarks, &work->sharedWatermarkCount);
    // The remembered list is taken from the session's array after the font check, not from the raw
    // read, so the two start out equal and a face replaced by Arial is no difference between them.
    if (ListsAsRead* read = AsRead(work))
      read->shared = Rows(work->sharedWatermarks, work->sharedWatermarkCount, kSessionSharedWatermarks);
  }
  if (work->personalWatermarks == nullptr) {
    std::vector<WMKINFO> list;
    if (GetUserWatermarks(names.printer, names.driver, &list) == ListLoad::Failed)
      work->watermarkListsUnread |= kWatermarkListPersonal;
    work->personalWatermarks = TakeList(list, kSessionPersonalWatermarks, &work->personalWatermarkCount);
    if (ListsAsRead* read = AsRead(work))
      read->personal = Rows(work->personalWatermarks, work->personalWatermarkCount, kSessionPersonalWatermarks);
  }
  if (work->watermarkOrder == nullptr) {
    // Needs both lists above, since the stored order is matched against them and completed from
    // them.
    const std::vector<WMORDER> order =
        GetUserWatermarkOrder(names.printer, names.driver, work->sharedWatermarks, work->sharedWatermarkCount,
                              work->personalWatermarks, work->personalWatermarkCount);
    work->watermarkOrder = NewRows<WMORDER>(kOrderRows);
    work->watermarkOrderCount = 0;
    if (work->watermarkOrder != nullptr) {
      const int n = std::min(static_cast<int>(order.size()), kOrderRows);
      std::copy(order.begin(), order.begin() + n, work->watermarkOrder);
      work->watermarkOrderCount = n;
    }
  }
}

WatermarkSave SaveSessionWatermarks(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  if (work == nullptr || !NamesOf(context, &names)) return {};
  // Another process may save the lists at the same time: each merges with
  // what is stored at the moment it writes, one after the other. The check
  // of the titles and the writes stand under one lock, so a title two
  // sheets give a new watermark at once is kept for the first only.
  PrinterStoreLock lock(L"watermarks", names.printer);
  // When the lock is not held, asRead stays null: the title check and the merges are skipped, and
  // the session's own lists are written.
  ListsAsRead* asRead = lock.Held() ? FoundAsRead(work) : nullptr;
  std::vector<WMKINFO> storedShared, storedPersonal;
  const ListLoad sharedNow = GetPrinterWatermarks(names.handle, &storedShared);
  const ListLoad personalNow = GetUserWatermarks(names.printer, names.driver, &storedPersonal);
  std::vector<WMKINFO> shared = Rows(work->sharedWatermarks, work->sharedWatermarkCount, kSessionSharedWatermarks);
  std::vector<WMKINFO> personal =
      Rows(work->personalWatermarks, work->personalWatermarkCount, kSessionPersonalWatermarks);
  if (asRead != nullptr) {
    // Both lists are joined on each side, so a new shared title also collides with a personal one
    // stored meanwhile. This comes before the first write, so that a refusal leaves the store
    // untouched.
    const std::wstring taken = TitleTakenSince(Joined(asRead->shared, asRead->personal), Joined(shared, personal),
                                               Joined(storedShared, storedPersonal));
    if (!taken.empty()) {
      Trace(L"watermark store: \"%ls\" was stored by another process since the sheet read the lists", taken.c_str());
      return {false, taken};
    }
  }
  // One failed write does not stop the others; it only turns the result to false.
  bool saved = true;
  const bool jobOnConnection = IsJobSettingsMode(context) && IsPrinterKeyMissing(names.handle);
  if (work->sharedWatermarks != nullptr && !jobOnConnection && (work->watermarkListsUnread & kWatermarkListShared) == 0 &&
      HasPrinterAdminAccess(names.printer)) {
    // If this branch is skipped, shared still holds the session's rows, and the order below is
    // built from those.
    shared = MergedList(asRead != nullptr ? &asRead->shared : nullptr, sharedNow, storedShared,
                        work->sharedWatermarks, &work->sharedWatermarkCount, kSessionSharedWatermarks);
    if (!SetPrinterWatermarks(names.printer, shared.data(), shared.size())) {
      Trace(L"watermark store: the shared watermarks of \"%ls\" were not written", names.printer);
      saved = false;
    } else if (asRead != nullptr) {
      // The remembered list moves on only after a successful write. The next save in the same
      // session then merges against what was just stored, while after a failure it still starts
      // from the earlier state.
      asRead->shared = shared;
    }
  }
  if (work->personalWatermarks != nullptr && (work->watermarkListsUnread & kWatermarkListPersonal) == 0) {
    personal = MergedList(asRead != nullptr ? &asRead->personal : nullptr, personalNow, storedPersonal,
                          work->personalWatermarks, &work->personalWatermarkCount, kSessionPersonalWatermarks);
    if (!SetUserWatermarks(names.printer, names.driver, personal.data(), personal.size())) {
      Trace(L"watermark store: the personal watermarks of \"%ls\" were not written", names.printer);
      saved = false;
    } else if (asRead != nullptr) {
      asRead->personal = personal;
    }
  }
  if (work->watermarkOrder != nullptr) {
    // The session's order, less the watermarks no longer listed, then the
    // ones the merge added.
    const std::vector<WMORDER> placed(
        work->watermarkOrder, work->watermarkOrder + std::clamp<int32_t>(work->watermarkOrderCount, 0, kOrderRows));
    std::vector<WMORDER> order =
        MergeWatermarkOrder(placed, shared.data(), shared.size(), personal.data(), personal.size());
    // Cut to the session array's capacity before the copy back, which has no bound of its own.
    if (order.size() > static_cast<size_t>(kOrderRows)) order.resize(kOrderRows);
    std::copy(order.begin(), order.end(), work->watermarkOrder);
    work->watermarkOrderCount = static_cast<int32_t>(order.size());
    if (!SetUserWatermarkOrder(names.printer, names.driver, order.data(), order.size())) {
      Trace(L"watermark store: the watermark order of \"%ls\" was not written", names.printer);
      saved = false;
    }
  }
  return {saved, {}};
}

void FreeSessionWatermarks(SESSIONWORK* work) {
  if (work == nullptr) return;
  FreeHeld<LocalBlock>(work->sharedWatermarks);
  FreeHeld<LocalBlock>(work->personalWatermarks);
  FreeHeld<LocalBlock>(work->watermarkOrder);
  work->sharedWatermarkCount = work->personalWatermarkCount = work->watermarkOrderCount = 0;
  // With the flags cleared, a later load starts afresh and may save lists that could not be read
  // before.
  work->watermarkListsUnread = 0;
  std::lock_guard<std::mutex> hold(g_sessionsLock);
  // A later work area could be allocated at the same address and would otherwise inherit this
  // session's remembered lists.
  SessionsAsRead().erase(work);
}
