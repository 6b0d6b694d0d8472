/*
 * Copies the session's form, watermark, order and per-page lists when constructed, and writes them
 * back over the live session in PutBack. Both steps work through the same session work pointer,
 * and neither does anything when it is null. Forms and watermarks are restored in place, while the
 * per-page lists are handed over as whole objects.
 */
#include "dproc/uni/presets/store/session_lists_kept.h"

#include <algorithm>
#include <utility>

#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/pages/perpage/per_page_session.h"

namespace {

template <typename Row>
std::vector<Row> RowsOf(const Row* rows, int32_t count) {
  return rows != nullptr && count > 0 ? std::vector<Row>(rows, rows + count) : std::vector<Row>();
}

template <typename Row>
void PutRows(const std::vector<Row>& kept, Row* rows, int32_t* count) {
  if (rows == nullptr) return;
  // The rows go into the session's own array, which must still have room for as many as it held at
  // construction.
  std::copy(kept.begin(), kept.end(), rows);
  *count = static_cast<int32_t>(kept.size());
}

}  // namespace

SessionListsKept::SessionListsKept(PAGECONTEXT* context) : work_(GetSessionWork(context)) {
  if (work_ == nullptr) return;
  if (const auto* forms = static_cast<const SessionForms*>(work_->overlayRecord)) {
    // The optional tells a list that was absent (left alone later) from one that was empty
    // (emptied again).
    if (forms->paths != nullptr) formPaths_ = forms->paths->entries;
    if (forms->infos != nullptr) formInfos_ = forms->infos->entries;
  }
  shared_ = RowsOf(work_->sharedWatermarks, work_->sharedWatermarkCount);
  personal_ = RowsOf(work_->personalWatermarks, work_->personalWatermarkCount);
  order_ = RowsOf(work_->watermarkOrder, work_->watermarkOrderCount);
  if (const SessionPerPageLists* held = HeldPerPageLists(work_)) {
    perPageHeld_ = true;
    perPageChanged_ = held->changed;
    for (int n = 0; n < kPerPageLists && perPageHeld_; ++n) {
      if (held->lists[n] == nullptr) continue;
      perPage_[n] = CopyInterSheetList(*held->lists[n]);
      // A list that fails to copy ends the loop and clears the flag, so PutBack never restores a
      // partial set.
      perPageHeld_ = perPage_[n] != nullptr;
    }
  }
}

void SessionListsKept::PutBack() {
  if (work_ == nullptr) return;
  if (auto* forms = static_cast<SessionForms*>(work_->overlayRecord)) {
    if (forms->paths != nullptr && formPaths_) forms->paths->entries = *formPaths_;
    if (forms->infos != nullptr && formInfos_) forms->infos->entries = *formInfos_;
  }
  PutRows(shared_, work_->sharedWatermarks, &work_->sharedWatermarkCount);
  PutRows(personal_, work_->personalWatermarks, &work_->personalWatermarkCount);
  PutRows(order_, work_->watermarkOrder, &work_->watermarkOrderCount);
  SessionPerPageLists* held = HeldPerPageLists(work_);
  if (held == nullptr) return;
  if (!perPageHeld_) {
    // Lists read for the preset (or not kept whole) go: the next use reads
    // the stored ones again.
    FreeSessionPerPageLists(work_);
    return;
  }
  // The copies are moved out, so PutBack can restore them only once.
  held->lists = std::move(perPage_);
  held->changed = perPageChanged_;
}
