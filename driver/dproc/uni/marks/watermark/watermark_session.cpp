#include "dproc/uni/marks/watermark/watermark_session.h"

#include <algorithm>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/handles/held_handle.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

constexpr int kOrderRows = kSessionWatermarkOrder;

struct PrinterNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
  HANDLE handle = nullptr;
};

bool NamesOf(PAGECONTEXT* context, PrinterNames* names) {
  names->handle = GetCurPrinter(context);
  return names->handle != nullptr && QueryPrinterName(names->handle, names->printer, 260) &&
         QueryDriverName(names->handle, names->driver);
}

template <typename Row>
Row* NewRows(int capacity) {
  return static_cast<Row*>(LocalAlloc(LPTR, sizeof(Row) * static_cast<size_t>(capacity + 1)));
}

// The list into a session array of `capacity` rows, each face checked.
WMKINFO* TakeList(const std::vector<WMKINFO>& list, int capacity, int32_t* count) {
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

}  // namespace

void LoadSessionWatermarks(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  if (work == nullptr || !NamesOf(context, &names)) return;
  if (work->sharedWatermarks == nullptr) {
    std::vector<WMKINFO> list;
    if (GetPrinterWatermarks(names.handle, &list) == ListLoad::Failed) work->watermarkListsUnread |= kWatermarkListShared;
    work->sharedWatermarks = TakeList(list, kSessionSharedWatermarks, &work->sharedWatermarkCount);
  }
  if (work->personalWatermarks == nullptr) {
    std::vector<WMKINFO> list;
    if (GetUserWatermarks(names.printer, names.driver, &list) == ListLoad::Failed)
      work->watermarkListsUnread |= kWatermarkListPersonal;
    work->personalWatermarks = TakeList(list, kSessionPersonalWatermarks, &work->personalWatermarkCount);
  }
  if (work->watermarkOrder == nullptr) {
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

bool SaveSessionWatermarks(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  PrinterNames names;
  if (work == nullptr || !NamesOf(context, &names)) return true;
  bool saved = true;
  const bool jobOnConnection = IsJobSettingsMode(context) && IsPrinterKeyMissing(names.handle);
  if (work->sharedWatermarks != nullptr && !jobOnConnection && (work->watermarkListsUnread & kWatermarkListShared) == 0 &&
      HasPrinterAdminAccess(names.printer)) {
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(work->sharedWatermarkCount, 0, kSessionSharedWatermarks));
    if (!SetPrinterWatermarks(names.printer, work->sharedWatermarks, n)) {
      Trace(L"watermark store: the shared watermarks of \"%ls\" were not written", names.printer);
      saved = false;
    }
  }
  if (work->personalWatermarks != nullptr && (work->watermarkListsUnread & kWatermarkListPersonal) == 0) {
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(work->personalWatermarkCount, 0, kSessionPersonalWatermarks));
    if (!SetUserWatermarks(names.printer, names.driver, work->personalWatermarks, n)) {
      Trace(L"watermark store: the personal watermarks of \"%ls\" were not written", names.printer);
      saved = false;
    }
  }
  if (work->watermarkOrder != nullptr) {
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(work->watermarkOrderCount, 0, kOrderRows));
    if (!SetUserWatermarkOrder(names.printer, names.driver, work->watermarkOrder, n)) {
      Trace(L"watermark store: the watermark order of \"%ls\" was not written", names.printer);
      saved = false;
    }
  }
  return saved;
}

void FreeSessionWatermarks(SESSIONWORK* work) {
  if (work == nullptr) return;
  FreeHeld<LocalBlock>(work->sharedWatermarks);
  FreeHeld<LocalBlock>(work->personalWatermarks);
  FreeHeld<LocalBlock>(work->watermarkOrder);
  work->sharedWatermarkCount = work->personalWatermarkCount = work->watermarkOrderCount = 0;
  work->watermarkListsUnread = 0;
}
