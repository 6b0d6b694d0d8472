// The colour-adjust view as its pages and its host see it: the view state in
// the session's work area, the host's controls brought in step after every
// change, the host's object list, and the table of the view's pages that a
// host creates them from.
#pragma once

#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/session/ui_session.h"
#include "dproc/uni/quality/coladjust/colour_adjust_objects.h"

// The whole view (every group of page 147, the colour balance tab) shows
// outside the document sheets: the plug-in's printing preferences offer only
// the colour matching type there. An application's own sheet, with no
// document sheets behind it, shows everything.
bool IsColAdjFullView(PAGECONTEXT* context);

// The session's view state; null without a session work area.
ColAdjViewState* ColAdjViewOf(PAGECONTEXT* context);
// A page records its window (a page of another id is not recorded).
void RecordColAdjPage(PAGECONTEXT* context, int pageId, HWND page);

// The host's controls and the current page in step with the record, as every
// change of a page ends (nothing until a host is recorded).
void UpdateColAdjView(PAGECONTEXT* context);

// The object chosen in the host's list: the row value of its selected item,
// false when nothing is selected (or no host is recorded).
bool SelectedColAdjObject(PAGECONTEXT* context, int* object);

// The host's radio pair and object list set from the record.
void ShowColAdjObjectChoice(PAGECONTEXT* context);

// The view's pages (COLADJPAGEROW of the library's contract) in the order 147, 189, 148, 149, 162.
const COLADJPAGEROW* ColAdjViewPages(int32_t* count);
