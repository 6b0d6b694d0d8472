/*
 * Holds one shared copy of the pass facts, replaced as a whole by each set, and collects the media
 * values that count as OHP.
 */
#include "dproc/uni/sheet/stopicons/pass_facts.h"

#include "common/devdesc/count_rows.h"
#include <windows.h>

#include "common/devdesc/devdesc.h"

namespace {

PASSFACTS g_facts;

}  // namespace

const PASSFACTS& CurrentPassFacts() { return g_facts; }

void SetPassFacts(const PASSFACTS& facts) { g_facts = facts; }

std::set<int> OhpMediaValues(const DEVDESC& desc) {
  std::set<int> values;
  const size_t n = CountRows(desc.MediaTypeRows);
  for (size_t i = 0; i < n; ++i) {
    const OPTIONITEM& head = desc.MediaTypeRows[i].head;
    // The comparison ignores case, and options that share a value become one entry of the set.
    if (lstrcmpiA(head.keyword, "OHP") == 0 || lstrcmpiA(head.keyword, "OHP2") == 0) {
      values.insert(head.value);
    }
  }
  return values;
}
