#include "cps/umode/pjl/header_rules.h"

#include <cstring>
#include <initializer_list>

#include "cps/umode/macro/macro_line.h"
#include "cps/umode/pjl/header_rule_kit.h"

void HeaderWriter::Write(const char* name) {
  if (name != nullptr && owner != nullptr) WriteMacroLine(*owner, driver, lines, name, &job);
}

namespace {

const HeaderRule* FindHeaderRule(const char* entry) {
  for (const HeaderRuleList area :
       {IdentityHeaderRules(), FinishingHeaderRules(), ColourHeaderRules(), StampHeaderRules()}) {
    for (size_t i = 0; i < area.count; ++i) {
      if (std::strcmp(area.rows[i].entry, entry) == 0) return &area.rows[i];
    }
  }
  return nullptr;
}

}  // namespace

void ApplyHeaderRule(HeaderWriter& header, const char* entry) {
  // Entries without a rule ("Embeded_*" hooks among them) write nothing.
  if (const HeaderRule* rule = FindHeaderRule(entry)) rule->apply(header, entry);
}

bool HasHeaderRule(const char* entry) { return entry != nullptr && FindHeaderRule(entry) != nullptr; }
