// The session's copies of the user's colour profile lists: read when a page
// of the sheet opens (each list that is not loaded yet), written back when
// the sheet applies, freed when the first page goes. The Colour Setting
// dialog offers their entries; the management dialog replaces them.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

// Bit i of a mask: list i (ProfileList).
inline constexpr uint32_t kAllProfileLists = 7;

// Answers the lists it read now (the mask of those that were not loaded).
uint32_t LoadSessionProfiles(PAGECONTEXT* context);
// Writes each loaded list (not one that could not be read); false when a
// write failed, each failure traced with its list.
bool SaveSessionProfiles(PAGECONTEXT* context);
// Frees the lists of `lists` (a mask as above).
void FreeSessionProfiles(SESSIONWORK* work, uint32_t lists = kAllProfileLists);

// Replaces the session's copy of `list` by `n` entries (at most 12); false
// without memory (the copy is then as before).
bool ReplaceSessionProfileList(SESSIONWORK* work, ProfileList list, const PROFILEENTRY* entries, size_t n);
