// Storing a colour profile choice of one object into OEMDEV (the selection
// value and its partner entry, see common/profiles/profile_choice.h) from
// the model's option tables ("ColAdj_RGBProf", "ColAdj_DestinationProf",
// "ColAdj_SimulationProf") and the session's profile lists. A list value
// whose entry the list does not hold (a stored or imported value past the
// end of the list, or any list value on the empty session) copies nothing:
// the partner is cleared as for an unknown option.
#pragma once

#include <cstdint>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

// The objects of a choice (the values of ColorAdjustMFP.nMatchType).
enum class ColourObject : int { Text = 0, Image = 1, Graphics = 2 };

// `work` null: the empty session, which offers no list entries.
void SetRGBSourceChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value);
void SetDestinationChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value);
void SetSimulationChoice(OEMDEV* record, const SESSIONWORK* work, int32_t value);
