#include "dproc/uni/quality/profiles/profile_choices.h"

#include "common/features/option_tables.h"
#include "common/profiles/profile_choice.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

namespace {

// The display text of the table's row of `value`; null when none has it.
template <size_t N>
const WCHAR* OptionName(const OPTIONITEM241 (&rows)[N], int32_t value) {
  for (const OPTIONITEM241& row : rows) {
    if (row.head.keyword[0] == '\0') break;
    if (row.head.value == value) return row.name;
  }
  return nullptr;
}

struct ObjectFields {
  int16_t OEMDEV::*selection;
  PROFILEENTRY OEMDEV::*partner;
};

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

}  // namespace

void SetRGBSourceChoice(OEMDEV* record, const SESSIONWORK* work, ColourObject object, int32_t value) {
  if (record == nullptr) return;
  const ObjectFields f = RgbFields(object);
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
