/*
 * Keeps presets in a doubly linked list and decides what may enter it. Entries join at the tail
 * only after their header passes the soundness check, and the links, both ends and the current
 * pointer are kept consistent as entries leave. Unlinking hands an entry back to the caller, while
 * clearing the list frees its entries. The limits are checked separately, so appending does not
 * enforce them.
 */
#include "dproc/uni/presets/store/preset_list.h"

#include <cstring>
#include <cwchar>

namespace {

template <size_t N>
bool Terminated(const WCHAR (&field)[N]) {
  return wmemchr(field, L'\0', N) != nullptr;
}

}  // namespace

bool IsSoundPresetHeader(const EASYSETHEADER& header) {
  if (memcmp(header.magic, kPresetMagic, sizeof header.magic) != 0 || header.versionnum != 1) return false;
  if (!Terminated(header.name) || header.name[0] == L'\0') return false;
  if (!Terminated(header.comment) || !Terminated(header.model) || !Terminated(header.version) ||
      !Terminated(header.system) || !Terminated(header.language))
    return false;
  // An odd byte count would cut a UTF-16 character in half.
  return header.textBytes % sizeof(WCHAR) == 0;
}

EasySetEntry* FindEasySet(const EasySetList* list, const WCHAR* name, uint32_t kind) {
  if (list == nullptr || name == nullptr) return nullptr;
  for (EasySetEntry* e = list->first; e != nullptr; e = e->next) {
    // Stored names end inside their field, so the comparison stops at that terminator at the
    // latest, and a longer name never matches on its first characters alone.
    if (e->kind == kind && wcsncmp(e->header.name, name, 32) == 0) return e;
  }
  return nullptr;
}

BOOL AppendEasySet(EasySetList* list, EasySetEntry* entry, uint32_t kind) {
  // On refusal the entry is not taken over; the caller still has to free it.
  if (list == nullptr || entry == nullptr || !IsSoundPresetHeader(entry->header)) return FALSE;
  entry->kind = kind;
  entry->next = nullptr;
  entry->previous = list->last;
  if (list->last != nullptr) {
    list->last->next = entry;
  } else {
    list->first = entry;
  }
  list->last = entry;
  return TRUE;
}

EasySetEntry* DuplicateEasySet(const EasySetEntry* entry) {
  if (entry == nullptr) return nullptr;
  EasySetEntry* copy = MakePresetEntry(entry->header, entry->text, entry->header.textBytes);
  if (copy == nullptr) return nullptr;
  copy->isDefault = entry->isDefault;
  copy->kind = entry->kind;
  return copy;
}

void UnlinkEasySet(EasySetList* list, EasySetEntry* entry) {
  if (list == nullptr || entry == nullptr) return;
  if (entry->previous != nullptr) {
    entry->previous->next = entry->next;
  } else if (list->first == entry) {
    list->first = entry->next;
  }
  if (entry->next != nullptr) {
    entry->next->previous = entry->previous;
  } else if (list->last == entry) {
    list->last = entry->previous;
  }
  // A caller that only moves the entry has to save and restore the current pointer itself.
  if (list->current == entry) list->current = nullptr;
  entry->previous = entry->next = nullptr;
}

void ClearEasySetList(EasySetList* list) {
  if (list == nullptr) return;
  for (EasySetEntry* e = list->first; e != nullptr;) {
    EasySetEntry* next = e->next;
    FreePresetEntry(e);
    e = next;
  }
  list->first = list->last = list->current = nullptr;
}

int CountEasySets(const EasySetList* list, uint32_t kind) {
  int n = 0;
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) {
    if (e->kind == kind) ++n;
  }
  return n;
}

bool CanAddEasySet(const EasySetList* list, uint32_t kind) {
  const int shared = CountEasySets(list, kPresetShared);
  const int personal = CountEasySets(list, kPresetPersonal);
  // The total can refuse where the kind's own limit would not: with 35 shared and 15 personal
  // presets loaded, another personal one is refused although 15 is below 20.
  if (shared + personal >= kMaxPresets) return false;
  return kind == kPresetShared ? shared < kMaxSharedPresets : personal < kMaxPersonalPresets;
}

bool IsAcceptablePresetName(const WCHAR* name) {
  if (name == nullptr) return false;
  bool shown = false;
  for (const WCHAR* c = name; *c != L'\0'; ++c) {
    if (*c < 0x20 || (*c >= 0x7F && *c <= 0x9F) || *c == 0x2028 || *c == 0x2029) return false;
    // Plain, no-break and ideographic spaces are allowed but do not count as visible, so a name
    // needs one other character.
    if (*c != L' ' && *c != 0x00A0 && *c != 0x3000) shown = true;
  }
  return shown;
}
