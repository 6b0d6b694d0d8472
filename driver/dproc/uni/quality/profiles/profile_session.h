// The session's copies of the user's colour profile lists: read when a page
// of the sheet opens (each list that is not loaded yet), written back when
// the sheet applies, freed when the first page goes. The Colour Setting
// dialog offers their entries; the management dialog replaces them.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

void LoadSessionProfiles(PAGECONTEXT* context);
// Writes each loaded list (not one that could not be read); false when a
// write failed, each failure traced with its list.
bool SaveSessionProfiles(PAGECONTEXT* context);
void FreeSessionProfiles(SESSIONWORK* work);

// Replaces the session's copy of `list` by `n` entries (at most 12); false
// without memory (the copy is then as before).
bool ReplaceSessionProfileList(SESSIONWORK* work, ProfileList list, const PROFILEENTRY* entries, size_t n);
