/*
 * Maps a profile choice, given by its kind and object, to the pair of OEMDEV fields that keep it,
 * and stores values through that mapping. Each setter gathers the field pair, the session's list,
 * the base value and the option's display text, then leaves the storing itself to
 * StoreProfileChoice. The read accessors go through the same field mapping, so a value set for one
 * kind and object is found again under them.
 */
#include "dproc/uni/quality/profiles/profile_choices.h"

#include "common/features/option_tables.h"
#include "common/profiles/profile_choice.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

namespace {

// The display text of the table's row of `value`; null when none has it.
template <size_t N>
const WCHAR* OptionName(const OPTIONITEM241 (&rows)[N], int32_t value) {
  for (const OPTIONITEM241& row : rows) {
    // A row with an empty keyword ends the table early; the array bound ends the scan when there
    // is no such row.
    if (row.head.keyword[0] == '\0') break;
    if (row.head.value == value) return row.name;
  }
  return nullptr;
}

// Pointers to members rather than addresses, so one mapping serves whichever record it is applied
// to with `record->*f.selection`.
struct ObjectFields {
  int16_t OEMDEV::*selection;
  PROFILEENTRY OEMDEV::*partner;
};

// Graphics is answered after the switch, so a value outside the enum also gets the graphics fields
// and the pointers returned are usable in every case.
ObjectFields RgbFields(ColourObject object) {
  switch (object) {
    case ColourObject::Text:
      return {&OEMDEV::nCharRGBColor, &OEMDEV::CharRGBSc};
    case ColourObject::Image:
      return {&OEMDEV::nImageRGBColor, &OEMDEV::ImageRGBSc};
    case ColourObject::Graphics:
      break;
  }
  return {&OEMDEV::nGraphicsRGBColor, &OEMDEV::GraphRGBSc};
}

ObjectFields DestinationFields(ColourObject object) {
  switch (object) {
    case ColourObject::Text:
      return {&OEMDEV::nCharDestColor, &OEMDEV::CharDestSc};
    case ColourObject::Image:
      return {&OEMDEV::nImageDestColor, &OEMDEV::ImageDestSc};
    case ColourObject::Graphics:
      break;
  }
  return {&OEMDEV::nGraphDestColor, &OEMDEV::GraphDestSc};
}

const PROFILEENTRYLIST* ListOf(const SESSIONWORK* work, ProfileList list) { return SessionProfileList(work, list); }

// A choice outside the enum gets the simulation's fields here, whereas SetProfileChoice stores
// nothing for one.
ObjectFields FieldsOf(ProfileChoice choice, ColourObject object) {
  switch (choice) {
    case ProfileChoice::RgbSource:
      return RgbFields(object);
    case ProfileChoice::Destination:
      return DestinationFields(object);
    case ProfileChoice::Simulation:
      break;
  }
  return {&OEMDEV::nSimProfileMode, &OEMDEV::SimProfile};
}

}  // namespace

ColourObject ColourObjectOf(int matchType) {
  return matchType == 1 ? ColourObject::Image : matchType == 2 ? ColourObject::Graphics : ColourObject::Text;
}

void SetRGBSourceChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value) {
  if (record == nullptr) return;
  const ObjectFields f = RgbFields(object);
  // The display text is looked up for list values too. With the base 256 a value of 258 means
  // entry 2 of the list; a null `work` passes a null list.
  StoreProfileChoice(value, kRgbProfileBase, ListOf(work, ProfileList::RgbSource),
                     OptionName(g_opt_ColAdj_RGBProf, value), &(record->*f.selection), &(record->*f.partner));
}

void SetDestinationChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value) {
  if (record == nullptr) return;
  const ObjectFields f = DestinationFields(object);
  StoreProfileChoice(value, kProfileBase, ListOf(work, ProfileList::Destination),
                     OptionName(g_opt_ColAdj_DestinationProf, value), &(record->*f.selection),
                     &(record->*f.partner));
}

void SetSimulationChoice(OEMDEV* record, const SESSIONWORK* work, int32_t value) {
  if (record == nullptr) return;
  StoreProfileChoice(value, kProfileBase, ListOf(work, ProfileList::Simulation),
                     OptionName(g_opt_ColAdj_SimulationProf, value), &record->nSimProfileMode, &record->SimProfile);
}

int16_t& ProfileChoiceValue(OEMDEV& record, ProfileChoice choice, ColourObject object) {
  return record.*(FieldsOf(choice, object).selection);
}

PROFILEENTRY& ProfileChoicePartner(OEMDEV& record, ProfileChoice choice, ColourObject object) {
  return record.*(FieldsOf(choice, object).partner);
}

void SetProfileChoice(OEMDEV* record, const SESSIONWORK* work, ProfileChoice choice, ColourObject object,
                      int32_t value) {
  switch (choice) {
    case ProfileChoice::RgbSource:
      SetRGBSourceChoice(record, work, object, value);
      return;
    case ProfileChoice::Destination:
      SetDestinationChoice(record, work, object, value);
      return;
    case ProfileChoice::Simulation:
      SetSimulationChoice(record, work, value);
      return;
  }
}

const PROFILEENTRYLIST* ProfileChoiceList(const SESSIONWORK* work, ProfileChoice choice) {
  switch (choice) {
    case ProfileChoice::RgbSource:
      return ListOf(work, ProfileList::RgbSource);
    case ProfileChoice::Destination:
      return ListOf(work, ProfileList::Destination);
    case ProfileChoice::Simulation:
      break;
  }
  return ListOf(work, ProfileList::Simulation);
}

// The same list index has different values by choice: entry 3 is 259 as an RGB source but 131 as a
// destination or simulation, so a value must not be carried from one kind to the other.
int32_t ProfileChoiceBase(ProfileChoice choice) {
  return choice == ProfileChoice::RgbSource ? kRgbProfileBase : kProfileBase;
}
