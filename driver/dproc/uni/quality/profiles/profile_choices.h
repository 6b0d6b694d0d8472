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

// The object a value of ColorAdjustMFP.nMatchType names: 1 the image, 2
// the graphics, any other value the text.
ColourObject ColourObjectOf(int matchType);

// `work` null: the empty session, which offers no list entries.
void SetRGBSourceChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value);
void SetDestinationChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value);
void SetSimulationChoice(OEMDEV* record, const SESSIONWORK* work, int32_t value);

// The three choices of a profile, each a selection and its partner entry
// in the record: the RGB source and the destination of one object, and
// the simulation of the whole job (the same fields for every object).
enum class ProfileChoice : int { RgbSource, Destination, Simulation };

// The choice's selection and partner fields for `object`.
int16_t& ProfileChoiceValue(OEMDEV& record, ProfileChoice choice, ColourObject object);
PROFILEENTRY& ProfileChoicePartner(OEMDEV& record, ProfileChoice choice, ColourObject object);
// Stores `value` through the choice's own setter above.
void SetProfileChoice(OEMDEV* record, const SESSIONWORK* work, ProfileChoice choice, ColourObject object,
                      int32_t value);
// The session's list a choice offers (null without a session work area).
const PROFILEENTRYLIST* ProfileChoiceList(const SESSIONWORK* work, ProfileChoice choice);
// The value from which the choice's values name list entries (256 or 128).
int32_t ProfileChoiceBase(ProfileChoice choice);
