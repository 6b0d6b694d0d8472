/*
 * Answers from the data passed in whether the device can collate and whether a job asks for it;
 * the two answers do not depend on each other. The installed options are looked at only when the
 * deciding collate row needs them.
 */
#include "common/plugin_devmode/collate_state.h"

#include <cstring>

#include "common/devoption/devoption_list.h"

namespace {

// The chosen choice of `option` is `choice`, keywords compared ignoring case,
// only options within the record's option count.
bool HasChoice(const DEVOPTITEM* list, const DEVOPTION* opt, const char* option, const char* choice) {
  int usable = UsableDevOptionCount(opt, list);
  for (int row = 0; row < usable; ++row) {
    // The first row with this keyword decides; a later duplicate is not looked at.
    if (_stricmp(list[row].head.keyword, option) != 0) continue;
    const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(opt, list, row);
    return chosen != nullptr && _stricmp(chosen->head.keyword, choice) == 0;
  }
  return false;
}

}  // namespace

DWORD GetDeviceCollateState(const DEVDESC& desc, const DEVOPTITEM* list, const DEVOPTION* opt) {
  if (desc.CollateRows == nullptr) return 0;
  for (const COLLATEROW* row = desc.CollateRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != 1) continue;
    // This row needs no option, so the answer holds even with a null list or record.
    if (row->need == -1) return 1;
    if (row->need == 1 && opt != nullptr && list != nullptr) {
      return HasChoice(list, opt, "OpHDD", "EnaOpHDD") || HasChoice(list, opt, "OpMemoryCard1", "EnaOpMemoryCard1COK")
                 ? 1
                 : 0;
    }
    return 0;
  }
  return 0;
}

bool CollationAsked(const DEVMODEW* publicDm, const OEMDEV& oem) {
  // Without a public DEVMODE the private setting alone decides.
  const short collate = publicDm != nullptr ? publicDm->dmCollate : DMCOLLATE_FALSE;
  return collate == DMCOLLATE_TRUE || (collate == DMCOLLATE_FALSE && oem.bCollate == 1);
}
