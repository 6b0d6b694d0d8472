// What the PJL header's rules share: the job and device behind the
// header, the line choices, and the rows that tie an entry of the header to
// its rule. Each area's rules live in a file of their own
// (header_rules_<area>.cpp) and give their rows to ApplyHeaderRule.
#pragma once

#include <cstddef>

#include "cps/umode/pjl/header_rules.h"

using H = HeaderWriter&;

inline const OEMDEV& Oem(H h) { return *h.job.oem; }
inline int Switch(H h, DevSwitch s) { return h.job.desc->sw(s); }
inline bool PjlVersion1(H h) { return Switch(h, DevSwitch::QVPJLVer) == 1; }

inline const char* OnOff(bool on, const char* yes, const char* no) { return on ? yes : no; }

template <size_t N>
const char* Pick(const char* const (&lines)[N], int index, const char* otherwise) {
  return index >= 0 && static_cast<size_t>(index) < N && lines[index] != nullptr ? lines[index] : otherwise;
}

// Lines written as the entry names them.
inline void WriteEntryAsIs(H h, const char* entry) { h.Write(entry); }

// The rule of one entry: it writes the lines of its entry for the job
// behind `h`.
using RuleFn = void (*)(H h, const char* entry);
struct HeaderRule {
  const char* entry;
  RuleFn apply;
};
struct HeaderRuleList {
  const HeaderRule* rows;
  size_t count;
};

// The rows of each area.
HeaderRuleList IdentityHeaderRules();
HeaderRuleList ColourHeaderRules();
HeaderRuleList StampHeaderRules();
HeaderRuleList FinishingHeaderRules();
