/*
 * Copies chosen byte ranges of the default record over the current one and reports whether
 * anything differed.
 */
#include "dproc/uni/pages/protocol/page_defaults.h"

#include <cstring>

#include "dproc/uni/pages/protocol/setting_change.h"

bool CopyDefaultFields(OEMDEV& oem, const OEMDEV& defaults, std::initializer_list<FIELDSPAN> fields) {
  auto* to = reinterpret_cast<unsigned char*>(&oem);
  const auto* from = reinterpret_cast<const unsigned char*>(&defaults);
  bool changed = false;
  for (const FIELDSPAN& f : fields) {
    // A span reaching past the end of the record is skipped, and equal bytes do not count as a
    // change.
    if (f.offset + f.size > sizeof(OEMDEV) || std::memcmp(to + f.offset, from + f.offset, f.size) == 0) continue;
    std::memcpy(to + f.offset, from + f.offset, f.size);
    changed = true;
  }
  return changed;
}

void ReportDefaults(PAGEENV& env, bool changed) {
  if (!changed) return;
  // The rules run first so that the hints show their new marks.
  env.services.RunConstraints(0);
  env.services.ShowHints();
  ReportChange(env, true);
}
