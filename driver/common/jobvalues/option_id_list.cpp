#include "common/jobvalues/option_id_list.h"

#include <algorithm>
#include <cstring>

#include "common/devoption/devoption_list.h"

BOOL StoreOptionIdList(HKEY key, const DEVOPTION& opt) {
  if (key == nullptr) return FALSE;
  OPTIONIDLIST list{};
  list.count = static_cast<uint32_t>(std::clamp(opt.OptionCount, 0, kMaxDevOptions));
  static_assert(sizeof list.choice == sizeof opt.Option);
  std::memcpy(list.choice, opt.Option, sizeof list.choice);
  return RegSetValueExW(key, kOptionIdListValue, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&list), sizeof list) ==
                 ERROR_SUCCESS
             ? TRUE
             : FALSE;
}

BOOL LoadOptionIdList(HKEY key, const DEVOPTITEM* list, DEVOPTION* opt) {
  if (key == nullptr || opt == nullptr) return FALSE;
  OPTIONIDLIST stored{};
  DWORD got = sizeof stored;
  if (RegQueryValueExW(key, kOptionIdListValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&stored), &got) !=
          ERROR_SUCCESS ||
      got < sizeof stored.count) {
    return FALSE;
  }
  // The value is the user's to write: its count never reaches past the
  // slots, the bytes stored or the model's options, and a choice an option
  // does not have leaves the printer's choice.
  uint32_t count = stored.count;
  const uint32_t slots = static_cast<uint32_t>(got - sizeof stored.count) / sizeof stored.choice[0];
  if (count > slots) count = slots;
  if (count > kMaxDevOptions) count = kMaxDevOptions;
  if (list != nullptr) count = std::min(count, static_cast<uint32_t>(CountDevOptionRows(list)));
  opt->OptionCount = static_cast<int32_t>(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (list == nullptr || stored.choice[i] < static_cast<uint32_t>(CountDevOptChoices(list[i].pChoices)))
      opt->Option[i] = static_cast<int32_t>(stored.choice[i]);
  }
  return TRUE;
}
