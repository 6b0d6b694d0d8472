// What a page session's settings must give up for the way the job is
// spooled (posters and the driver's booklet need the host's EMF spooling and
// a queue that takes more than RAW data), and the normalisers the pages, the
// presets and the merge run after a change on a session's record.
#pragma once

#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/session/ui_session.h"
#include "common/settings/settings_model.h"

// Poster N-up values (7-9) of the document session's current record fall
// back to the factory N-up when the model makes no posters, the host's EMF
// spooling is off or the queue is RAW-only. 1 when it changed the record.
int FixLayoutForSpool(const SETTINGSMODEL& model, DOCSESSION* session);
// The same on the current record of the page's session, with the spooling
// facts of the sheet behind it; 0 for the empty session.
int FixSheetLayoutForSpool(const SETTINGSMODEL& model, PAGECONTEXT* context);
// The booklet (nDuplex 3) falls back to the factory double-sided setting
// when EMF spooling is off or the queue is RAW-only.
int FixSheetBookletForSpool(const SETTINGSMODEL& model, PAGECONTEXT* context);
// NormalizeBindingEdge on the session's current record, for models with
// four binding edges only.
int NormalizeSheetBindingEdge(const SETTINGSMODEL& model, PAGECONTEXT* context);

// Runs the spooling fixes and the normalisers on `record` (the session's
// current record when null) for the page's session; the monochrome driver
// also forces monochrome. 1 when a fix or normaliser changed something.
int NormalizeSheetSettings(const SETTINGSMODEL& model, PAGECONTEXT* context, OEMDEV* record);
