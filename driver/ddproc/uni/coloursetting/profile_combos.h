// The combos of the Colour Setting dialog that offer, after their option
// rows, the colour profiles the printer holds: how each kind is filled,
// which item data tells an option from a profile, how the choice goes into
// OEMDEV (a value or mode and a profile entry) and back.
//
// RGB source: option rows, then RGB source profile i as 256 + i.
// Simulation: option rows, then simulation profile i as 128 + i.
// Destination: the automatic row, then destination profile i (128 + i),
// chosen by position; OEMDEV keeps mode 0 (automatic) or 128 and the entry.
//
// The entry, not the list position, is what survives a change of the
// printer's lists: a profile value is taken only while the list still holds
// a profile of the same download name at that place; otherwise the profile
// is looked up by its download name.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/features/option_item.h"
#include "common/oemdev/oemdev.h"
#include "common/profiles/profile_choice.h"
#include "common/session/ui_session.h"
#include "ddproc/uni/coloursetting/colour_view.h"

inline constexpr int16_t kDestinationProfileMode = 128;

// The printer's profiles of one kind, and how a profile is named in lists.
struct PROFILESOURCE {
  const PROFILEENTRYLIST* list;  // null or empty: none offered
  std::wstring (*displayName)(const PROFILEENTRY& profile);
};

// Empties the combo and appends the option rows (item data = the row's
// value), then each profile with item data base + i.
void FillProfileCombo(ColourView& view, int id, const OPTIONITEM144* rows, const PROFILESOURCE& profiles,
                      int32_t base);

// RGB source and simulation combos: selects the entry of `value`; a
// profile value whose entry no longer matches, or a value not offered, is
// looked up by the entry's download name; when nothing matches, entry 0 is
// selected and stored. `valueOnly` stores no profile entry.
void SelectValueProfileCombo(ColourView& view, int id, int16_t& value, PROFILEENTRY& entry, const OPTIONITEM144* rows,
                             const PROFILESOURCE& profiles, int32_t base, bool valueOnly);
// Stores the selection: the value, and the profile's copy as entry (or, for
// an option, a cleared entry holding the row's display text as its name).
// Nothing is stored while nothing is selected.
void StoreValueProfileCombo(const ColourView& view, int id, int16_t& value, PROFILEENTRY& entry,
                            const OPTIONITEM144* rows, const PROFILESOURCE& profiles, int32_t base, bool valueOnly);

// Destination combos: mode 0 selects the automatic row; otherwise the
// profile of the entry's download name, or entry 0 stored when gone.
void SelectDestinationCombo(ColourView& view, int id, int16_t& mode, PROFILEENTRY& entry,
                            const PROFILESOURCE& profiles);
void StoreDestinationCombo(const ColourView& view, int id, int16_t& mode, PROFILEENTRY& entry,
                           const PROFILESOURCE& profiles);

// The text and icon of one item of a combo, as its drawing shows them: the
// option row of that value (its warning icon while unavailable), else the
// profile whose item data it carries (no icon), else nothing.
struct COLOURITEMFACE {
  std::wstring text;
  int iconId = 0;
  bool found = false;
};
COLOURITEMFACE ColourItemFace(LPARAM data, const OPTIONITEM144* rows, const PROFILESOURCE& profiles, int32_t base);
