// What a chosen preset brings into the session's own lists besides the
// settings record: its per-page lists (restore flag 4), its overlay forms
// (restore flag 3), its watermarks and their order (restore flag 5, the
// shared ones only with flag 6 for those who administer the printer), and
// the list positions of the record kept inside the lists the session holds.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

// The preset's per-page lists replace the session's, list by list (the
// preset's lists are taken over); nothing without session lists.
void ApplyEasySetPerPageLists(SettingsWorkRecord& preset, SessionPerPageLists* session);
// The preset's overlay forms replace the session's list (those it can take:
// form files that are there, device forms once each); nothing when the
// session has no list open.
void ApplyEasySetOverlayList(const SettingsWorkRecord& preset, SESSIONWORK* session);
// The preset's watermark rows replace the rows the session holds (a list
// the session has not loaded stays as it is), then its order rows are
// placed over them.
void ApplyEasySetWatermarks(const SettingsWorkRecord& preset, SESSIONWORK* session, bool admin);
// The order rows that name a watermark of the session's lists, in their
// order, then every watermark no kept row names (shared first); nothing
// without an order buffer.
void ApplyEasySetWatermarkOrder(const WMORDER* rows, int count, SESSIONWORK* session);

// Keeps the record's watermark position inside `entries` watermarks (the
// first one when outside); 1 when it was reset.
int ClampWatermarkPosition(int entries, OEMDEV* record);
// Keeps the record's overlay form position inside `forms` entries (none:
// -1 and overlays off) and its watermark position inside shared + personal
// entries; 1 when the watermark position was reset.
int ClampListPositions(int forms, int shared, int personal, OEMDEV* record);
// The same over the lists the session holds; a list it has not loaded
// leaves its position alone, so that a record is not changed by lists that
// were never read.
int ClampSessionListPositions(PAGECONTEXT* context, OEMDEV* record);
