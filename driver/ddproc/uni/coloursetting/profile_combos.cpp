/*
 * Fills the combos that offer option rows followed by colour profiles, and translates between
 * their selection and the stored value with its profile entry. RGB source and simulation combos
 * identify a choice by item data: a row's own value, or the base plus the profile's index.
 * Destination combos go by position instead, counting the profiles from the end of the list.
 * Profiles are recognised by download name, since their index can differ from the one stored; a
 * choice that cannot be found falls back to the first entry and is stored at once.
 */
#include "ddproc/uni/coloursetting/profile_combos.h"

#include "common/profiles/profile_choice.h"

#include <cstring>
#include <cwchar>

namespace {

// A missing list, missing rows or a negative count all give 0, so loops over the profiles need no
// checks of their own.
int ProfileCount(const PROFILESOURCE& p) {
  return p.list != nullptr && p.list->rows != nullptr && p.list->count > 0 ? p.list->count : 0;
}

const PROFILEENTRY* ProfileAt(const PROFILESOURCE& p, int32_t i) { return ProfileListEntry(p.list, i); }

// Two empty names do not match; otherwise a cleared entry would pass for any profile without a
// name.
bool SameDownloadName(const PROFILEENTRY& a, const PROFILEENTRY& b) {
  return a.szDownloadName[0] != L'\0' &&
         _wcsnicmp(a.szDownloadName, b.szDownloadName, std::size(a.szDownloadName)) == 0;
}

// The first profile of the list with the entry's download name; -1 when none.
int32_t FindByDownloadName(const PROFILESOURCE& p, const PROFILEENTRY& entry) {
  for (int32_t i = 0; i < ProfileCount(p); ++i) {
    if (SameDownloadName(p.list->rows[i], entry)) return i;
  }
  return -1;
}

int IndexOfData(const ColourView& view, int id, LPARAM data) {
  for (int i = 0, n = view.Count(id); i < n; ++i) {
    if (view.Data(id, i) == data) return i;
  }
  return -1;
}

const OPTIONITEM144* RowOfValue(const OPTIONITEM144* rows, int32_t value) {
  for (const OPTIONITEM144* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return row;
  }
  return nullptr;
}

}  // namespace

void FillProfileCombo(ColourView& view, int id, const OPTIONITEM144* rows, const PROFILESOURCE& profiles,
                      int32_t base) {
  view.Reset(id);
  // The rows end at the first empty keyword, and null rows give an empty first part.
  for (const OPTIONITEM144* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    view.Append(id, std::wstring(row->name, wcsnlen(row->name, std::size(row->name))), row->head.value);
  }
  for (int32_t i = 0; i < ProfileCount(profiles); ++i) {
    const std::wstring text = profiles.displayName != nullptr ? profiles.displayName(profiles.list->rows[i]) : L"";
    view.Append(id, text, base + i);
  }
}

void SelectValueProfileCombo(ColourView& view, int id, int16_t& value, PROFILEENTRY& entry, const OPTIONITEM144* rows,
                             const PROFILESOURCE& profiles, int32_t base, bool valueOnly) {
  int index = -1;
  const PROFILEENTRY* listed = ProfileAt(profiles, value - base);
  // The stored value is taken as it stands for an option row, for a value-only combo, or when the
  // profile at that index still has the entry's name.
  if (value < base || valueOnly || (listed != nullptr && SameDownloadName(*listed, entry))) {
    index = IndexOfData(view, id, value);
  }
  if (index < 0 && value >= base && !valueOnly) {
    // Suppose the value is base + 2 but the entry's profile now stands at index 4: the names at 2
    // differ, the search finds 4, and the value becomes base + 4.
    const int32_t found = FindByDownloadName(profiles, entry);
    if (found >= 0) index = IndexOfData(view, id, base + found);
  }
  if (index >= 0) {
    view.Select(id, index);
    // A profile found again at another place keeps its entry; its value follows.
    value = static_cast<int16_t>(view.Data(id, index));
    return;
  }
  if (view.Count(id) == 0) return;  // nothing to fall back to: the setting is kept
  view.Select(id, 0);
  // Stores the fallback, so that the record does not keep a profile the combo no longer shows.
  StoreValueProfileCombo(view, id, value, entry, rows, profiles, base, valueOnly);
}

void StoreValueProfileCombo(const ColourView& view, int id, int16_t& value, PROFILEENTRY& entry,
                            const OPTIONITEM144* rows, const PROFILESOURCE& profiles, int32_t base, bool valueOnly) {
  const int selected = view.Selected(id);
  if (selected < 0) return;
  const int16_t chosen = static_cast<int16_t>(view.Data(id, selected) & 0xFFFF);
  if (valueOnly) {
    value = chosen;
    return;
  }
  // Only values below the base can be option rows; a profile's value needs no row name.
  const OPTIONITEM144* row = chosen < base ? RowOfValue(rows, chosen) : nullptr;
  StoreProfileChoice(chosen, base, profiles.list, row != nullptr ? row->name : nullptr, &value, &entry);
}

void SelectDestinationCombo(ColourView& view, int id, int16_t& mode, PROFILEENTRY& entry,
                            const PROFILESOURCE& profiles) {
  if (view.Count(id) == 0) return;
  // Mode 0 means no profile, shown by the first entry; the stored entry is not looked at.
  if (mode == 0) {
    view.Select(id, 0);
    return;
  }
  const int32_t found = FindByDownloadName(profiles, entry);
  // With 5 entries and 3 profiles there are 2 option rows, so profile 1 stands at index 3.
  const int options = view.Count(id) - ProfileCount(profiles);
  if (found >= 0 && options + found < view.Count(id)) {
    view.Select(id, options + found);
    return;
  }
  view.Select(id, 0);
  StoreDestinationCombo(view, id, mode, entry, profiles);
}

void StoreDestinationCombo(const ColourView& view, int id, int16_t& mode, PROFILEENTRY& entry,
                           const PROFILESOURCE& profiles) {
  const int selected = view.Selected(id);
  const int options = view.Count(id) - ProfileCount(profiles);
  // The reverse step: index 3 less 2 option rows gives profile 1, while index 0 or 1 gives none
  // and clears the entry.
  const PROFILEENTRY* profile = selected >= options ? ProfileAt(profiles, selected - options) : nullptr;
  if (profile != nullptr) {
    mode = kDestinationProfileMode;
    entry = *profile;
  } else {
    mode = 0;
    std::memset(&entry, 0, sizeof entry);
  }
}

COLOURITEMFACE ColourItemFace(LPARAM data, const OPTIONITEM144* rows, const PROFILESOURCE& profiles, int32_t base) {
  COLOURITEMFACE face;
  // Rows are searched before profiles, so a row wins if both could answer to the same data.
  if (const OPTIONITEM144* row = RowOfValue(rows, static_cast<int32_t>(data))) {
    face.text.assign(row->name, wcsnlen(row->name, std::size(row->name)));
    // The icon is given only for a row marked as constrained; 0 means no icon.
    face.iconId = row->head.constrained != 0 ? row->head.iconId : 0;
    face.found = true;
    return face;
  }
  const PROFILEENTRY* profile = ProfileAt(profiles, static_cast<int32_t>(data) - base);
  if (profile != nullptr && profiles.displayName != nullptr) {
    face.text = profiles.displayName(*profile);
    face.found = true;
  }
  // With no match the face goes back with `found` not set here and no text assigned.
  return face;
}
