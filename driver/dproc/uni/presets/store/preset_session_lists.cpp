/*
 * Copies a chosen preset's lists into the buffers an open session holds, and pulls list positions
 * of a settings record back into range. The buffers stay the session's own: watermark and order
 * rows are written in place up to fixed capacities, and a list whose pointer is null is skipped.
 * Watermark rows go in before the order rows, because the order step looks up each row in the
 * session's lists as they stand at that moment. The clamps read the session's counts and change
 * only the record.
 */
#include "dproc/uni/presets/store/preset_session_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/marks/watermark/wmorder.h"

namespace {

// Rows into a session buffer of `capacity` rows, each font checked.
void ReplaceRows(const std::vector<WMKINFO>& rows, WMKINFO* buffer, int32_t* count, int capacity) {
  // Rows beyond the capacity are dropped. Entries past the new count keep their old contents, so
  // readers must go by the count.
  const int n = std::min(static_cast<int>(rows.size()), capacity);
  for (int i = 0; i < n; ++i) {
    buffer[i] = rows[i];
    ValidateWatermarkFont(&buffer[i]);
  }
  *count = n;
}

// The shared or personal side must agree too: a shared row does not stand for a personal watermark
// that otherwise matches.
bool Named(const WMORDER* rows, int count, const WMKINFO& record, uint32_t publicList) {
  for (int i = 0; i < count; ++i) {
    if ((rows[i].bPublic != 0) == (publicList != 0) && IsSameWatermark(rows[i], record)) return true;
  }
  return false;
}

}  // namespace

// With no entries the position becomes 0 and the result is 1, even if it was 0 already.
int ClampWatermarkPosition(int entries, OEMDEV* record) {
  if (record->wWmkListPos < entries) return 0;
  record->wWmkListPos = 0;
  return 1;
}

void ApplyEasySetWatermarks(const SettingsWorkRecord& preset, SESSIONWORK* session, bool admin) {
  if (session == nullptr || preset.header.restoreFlags[5] == 0) return;
  if (preset.header.restoreFlags[6] != 0 && admin && session->sharedWatermarks != nullptr)
    ReplaceRows(preset.sharedWatermarks, session->sharedWatermarks, &session->sharedWatermarkCount,
                kSessionSharedWatermarks);
  if (session->personalWatermarks != nullptr)
    ReplaceRows(preset.personalWatermarks, session->personalWatermarks, &session->personalWatermarkCount,
                kSessionPersonalWatermarks);
  // Runs even when the shared rows were held back; order rows naming a shared watermark the
  // session lacks then find no match and are left out.
  ApplyEasySetWatermarkOrder(preset.watermarkOrder.data(), static_cast<int>(preset.watermarkOrder.size()), session);
}

void ApplyEasySetPerPageLists(SettingsWorkRecord& preset, SessionPerPageLists* session) {
  if (session == nullptr) return;
  for (int n = 1; n <= kPerPageLists; ++n) {
    // Lists are numbered from 1, the preset's array from 0. A null slot leaves the session's list
    // of that number as it is.
    if (preset.perPage[n - 1] != nullptr) ReplaceSessionPerPageList(*session, n, std::move(preset.perPage[n - 1]));
  }
}

void ApplyEasySetOverlayList(const SettingsWorkRecord& preset, SESSIONWORK* session) {
  auto* forms = session != nullptr ? static_cast<SessionForms*>(session->overlayRecord) : nullptr;
  if (forms == nullptr || preset.header.restoreFlags[kRestoreOverlays] == 0) return;
  if (forms->paths != nullptr) FillFormList(*forms->paths, preset.overlays);
  if (forms->infos != nullptr) FillFormInfoList(*forms->infos, preset.overlays);
}

void ApplyEasySetWatermarkOrder(const WMORDER* rows, int count, SESSIONWORK* session) {
  if (session == nullptr || session->watermarkOrder == nullptr) return;
  WMORDER* order = session->watermarkOrder;
  int kept = 0;
  // With shared A and B, personal C and the rows C, X, A, the unknown X is dropped and C, A are
  // kept; 2 is not 3, so B is added below, giving C, A, B.
  for (int r = 0; r < count && kept < kSessionWatermarkOrder; ++r) {
    const bool shared = rows[r].bPublic != 0;
    const WMKINFO* list = shared ? session->sharedWatermarks : session->personalWatermarks;
    const int entries = shared ? session->sharedWatermarkCount : session->personalWatermarkCount;
    for (int i = 0; list != nullptr && i < entries; ++i) {
      if (IsSameWatermark(rows[r], list[i])) {
        order[kept++] = rows[r];
        break;
      }
    }
  }
  const int shared = session->sharedWatermarks != nullptr ? session->sharedWatermarkCount : 0;
  const int personal = session->personalWatermarks != nullptr ? session->personalWatermarkCount : 0;
  if (kept != shared + personal) {
    // Watermarks no kept row names follow, shared first.
    const int named = kept;
    // Only the first `named` rows are searched, since the rows added here come from the lists
    // themselves.
    for (int i = 0; i < shared && kept < kSessionWatermarkOrder; ++i) {
      if (!Named(order, named, session->sharedWatermarks[i], 1))
        CopyWatermarkName(&order[kept++], session->sharedWatermarks[i], 1);
    }
    for (int i = 0; i < personal && kept < kSessionWatermarkOrder; ++i) {
      if (!Named(order, named, session->personalWatermarks[i], 0))
        CopyWatermarkName(&order[kept++], session->personalWatermarks[i], 0);
    }
  }
  session->watermarkOrderCount = kept;
}

int ClampListPositions(int forms, int shared, int personal, OEMDEV* record) {
  if (record == nullptr) return 0;
  if (forms > 0) {
    // With 3 forms, position 5 becomes 0 and position 2 stays. This reset is not reported: the
    // result speaks of the watermark position alone.
    if (record->nFormListPos < 0 || record->nFormListPos >= forms) record->nFormListPos = 0;
  } else {
    record->nFormListPos = -1;
    record->bOverlay = 0;
  }
  return ClampWatermarkPosition(shared + personal, record);
}

int ClampSessionListPositions(PAGECONTEXT* context, OEMDEV* record) {
  const SESSIONWORK* work = GetSessionWork(context);
  if (record == nullptr || work == nullptr) return 0;
  const int shared = work->sharedWatermarks != nullptr ? work->sharedWatermarkCount : 0;
  const int personal = work->personalWatermarks != nullptr ? work->personalWatermarkCount : 0;
  // Positions are kept inside the lists the session has read; a list it has
  // not read leaves its position alone.
  if (const SessionForms* forms = GetSessionForms(context)) {
    return ClampListPositions(forms->Count(), shared, personal, record);
  }
  if (work->sharedWatermarks == nullptr && work->personalWatermarks == nullptr) return 0;
  return ClampWatermarkPosition(shared + personal, record);
}
