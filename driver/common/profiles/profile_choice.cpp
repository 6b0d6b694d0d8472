/*
 * Keeps a selection number and its partner record in step, so a new choice leaves no old profile
 * behind.
 */
#include "common/profiles/profile_choice.h"

#include <cstring>
#include <iterator>
#include <cwchar>

const PROFILEENTRY* ProfileListEntry(const PROFILEENTRYLIST* list, int32_t index) {
  if (list == nullptr || list->rows == nullptr || index < 0 || index >= list->count) return nullptr;
  return &list->rows[index];
}

void StoreProfileChoice(int32_t value, int32_t base, const PROFILEENTRYLIST* list, const WCHAR* optionName,
                        int16_t* selection, PROFILEENTRY* partner) {
  *selection = static_cast<int16_t>(value);
  // With base 128, value 130 looks up entry 2; 127 skips the list.
  const PROFILEENTRY* listed = value >= base ? ProfileListEntry(list, value - base) : nullptr;
  if (listed != nullptr) {
    *partner = *listed;
    return;
  }
  std::memset(partner, 0, sizeof *partner);
  // _TRUNCATE shortens a long name instead of invoking the invalid-parameter handler.
  if (optionName != nullptr) wcsncpy_s(partner->szProfileName, std::size(partner->szProfileName), optionName, _TRUNCATE);
}
