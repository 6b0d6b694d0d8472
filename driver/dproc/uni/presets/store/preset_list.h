// EasySetList: the presets a session offers, in display order, and the one
// the bar shows as chosen. The list owns its entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/presets/exchange/entries/preset_entry.h"

inline constexpr uint32_t kPresetShared = 0;
inline constexpr uint32_t kPresetPersonal = 1;

// What the bar and the dialogs let a list hold: shared presets (the built-in
// "Default" among them), personal presets, both together.
inline constexpr int kMaxSharedPresets = 30;
inline constexpr int kMaxPersonalPresets = 20;
inline constexpr int kMaxPresets = 50;
// Characters of a preset name a user may type (the field holds one more).
inline constexpr int kPresetNameChars = 30;

struct EasySetTipState;

struct EasySetList {
  EasySetEntry* first = nullptr;
  EasySetEntry* last = nullptr;
  EasySetEntry* current = nullptr;  // null: the untitled state
  EasySetTipState* tips = nullptr;  // the bar's combo tooltip, owned by the bar
};

// First entry of that exact name (case counts) and kind; null when none.
EasySetEntry* FindEasySet(const EasySetList* list, const WCHAR* name, uint32_t kind);
// The entry at the end of the list with that kind. FALSE for a missing list
// or entry, a magic other than "QVES", a version number other than 1 or a
// name that is empty or not terminated inside its field.
BOOL AppendEasySet(EasySetList* list, EasySetEntry* entry, uint32_t kind);
// A copy of the entry, its record and text, not chained; null when memory
// runs out.
EasySetEntry* DuplicateEasySet(const EasySetEntry* entry);
// Takes the entry out of the list (current is cleared when it was the one)
// without freeing it.
void UnlinkEasySet(EasySetList* list, EasySetEntry* entry);
// Frees every entry; first, last and current become null.
void ClearEasySetList(EasySetList* list);
// Entries of that kind (the built-in "Default" counts as shared).
int CountEasySets(const EasySetList* list, uint32_t kind);
// Whether one more preset of that kind fits the limits.
bool CanAddEasySet(const EasySetList* list, uint32_t kind);
// The header a stored or appended preset must carry: magic, version number,
// a name that is not empty and ends inside its field, terminated texts.
bool IsSoundPresetHeader(const EASYSETHEADER& header);
// Whether a name may be given to a new or renamed preset: not empty, not
// blanks only, and no line break or other control character (a preset file
// could otherwise carry a line of its own into the name).
bool IsAcceptablePresetName(const WCHAR* name);

struct EasySetListFree {
  void operator()(EasySetList* list) const {
    ClearEasySetList(list);
    delete list;
  }
};
