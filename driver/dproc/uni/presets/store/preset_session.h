// Presets and the settings of a property-sheet session: the session's list
// (kept in its work area), which preset the settings come from, whether
// they still equal it, and applying one.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/presets/store/preset_list.h"

// Preset states of the settings (OEMDEV's nPresetKind).
inline constexpr uint8_t kPresetStateDefault = 0;
inline constexpr uint8_t kPresetStateShared = 1;
inline constexpr uint8_t kPresetStatePersonal = 2;
inline constexpr uint8_t kPresetStateUntitled = 3;

// The session's list, or null.
EasySetList* SessionEasySets(PAGECONTEXT* context);

// The printer's list for the session ("Default" from the printer's default
// settings), the current entry chosen by the settings (LoadEasySetList).
EasySetList* LoadEasySetList(PAGECONTEXT* context);

// The state and name a settings record carries for the entry (none: untitled).
uint8_t PresetStateOf(const EasySetEntry* entry);

// The list's current entry from the settings' state and name; with `check`
// a preset that the settings no longer equal is deselected, one they equal is
// applied again.
void SelectCurrentEasySet(PAGECONTEXT* context, EasySetList* list, bool check);

// The preset's [OEMDEV] read into `oem` under its restore flags, normalised
// for the session. FALSE when the text cannot be read (oem unchanged).
BOOL ReadEasySetOemDev(PAGECONTEXT* context, const EasySetEntry& entry, OEMDEV* oem);
// 1 when the session's settings equal what the preset gives.
BOOL IsEasySetMatching(PAGECONTEXT* context, const EasySetEntry& entry);

// Applies the preset to the session's settings: its [OEMDEV] under its
// restore flags (all or nothing), the preset state and name, the sheet's
// normalisers and the public DEVMODE. FALSE, the settings unchanged, when
// the preset's text cannot be read.
BOOL ApplyEasySet(const EasySetEntry& entry, PAGECONTEXT* context);
// The session's public settings brought in line with `oem`.
void RestorePublicSettings(PAGECONTEXT* context, OEMDEV* oem);
