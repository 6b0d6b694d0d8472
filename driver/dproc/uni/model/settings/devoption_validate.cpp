/*
 * Turns outside bytes into a DEVOPTION that fits the option list: AcceptDevOptionRecord copies
 * only after the size check and then sanitises, while rejected input yields the defaults without
 * sanitising.
 */
#include "dproc/uni/model/settings/devoption_validate.h"

#include <cstring>

#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev_text.h"

void SanitizeDevOption(DEVOPTION* opt, const DEVOPTITEM* list, const DEVOPTION& defaults) {
  // The count is limited first because the loop indexes both Option and list with it.
  opt->OptionCount = UsableDevOptionCount(opt, list);
  for (int row = 0; row < opt->OptionCount; ++row) {
    const int choices = CountDevOptChoices(list[row].pChoices);
    if (opt->Option[row] >= 0 && opt->Option[row] < choices) continue;
    // With 3 choices, a stored 5 and a default of 1 give 1; a default of 7 gives 0.
    const int fallback = defaults.Option[row];
    opt->Option[row] = fallback >= 0 && fallback < choices ? fallback : 0;
  }
  for (DEVOPTTRAY& t : opt->Tray) TerminateField(t.szKey);
  TerminateField(opt->IPAddress);
  if (opt->nKeyLength < 0) opt->nKeyLength = 0;
  if (opt->nKeyLength > static_cast<int16_t>(sizeof opt->szDeviceKey)) {
    opt->nKeyLength = static_cast<int16_t>(sizeof opt->szDeviceKey);
  }
}

bool AcceptDevOptionRecord(const void* data, size_t size, const DEVOPTITEM* list, const DEVOPTION& defaults,
                           DEVOPTION* out) {
  if (data == nullptr || size != kDevOptionSize) {
    *out = defaults;
    return false;
  }
  std::memcpy(out, data, kDevOptionSize);
  SanitizeDevOption(out, list, defaults);
  return true;
}
