// Reading ZEPLOR_C.XQF into the in-memory database.
#include "dproc/uni/constraints/constraint_db.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies `count` records of type T from `offset`; what the image lacks stays
// zero (a short file reads as zeros). Counts are bounded by the image size
// first, so a huge or negative count never allocates beyond it.
template <typename T>
bool ReadArray(const uint8_t* data, size_t size, uint32_t offset, int32_t count, std::vector<T>* out) {
  out->clear();
  if (count <= 0) return true;
  // A count whose records could not even start inside the image is a lie.
  if (static_cast<uint64_t>(count) > size / sizeof(T) + 1) return false;
  out->assign(static_cast<size_t>(count), T{});
  if (offset >= size) return true;
  size_t bytes = std::min(static_cast<size_t>(count) * sizeof(T), size - offset);
  std::memcpy(out->data(), data + offset, bytes);
  return true;
}

std::string RuleLabel(size_t index) { return "rule " + std::to_string(index) + ": "; }

}  // namespace

int RuleGroupOfKind(int32_t kind) {
  switch (kind) {
    case kRuleForced:
      return kGroupForced;
    case kRuleProhibit:
      return kGroupProhibit;
    case kRuleHint:
      return kGroupHint;
    case kRuleRelease:
      return kGroupRelease;
    default:
      return -1;
  }
}

std::string CheckRuleTokens(const int32_t* tokens, int count, int conditionCount) {
  int depth = 0;
  for (int i = 0; i < count; ++i) {
    int32_t t = tokens[i];
    if (t == kTokenEnd) {
      return depth == 1 ? "" : "the expression ends with " + std::to_string(depth) + " results on the stack";
    }
    if (t == kTokenAnd || t == kTokenOr) {
      if (depth < 2) return "the expression combines results it does not have";
      --depth;
    } else if (t < 0 || t >= conditionCount) {
      return "the expression names condition " + std::to_string(t) + " of " + std::to_string(conditionCount);
    } else if (++depth > kEvalStackDepth) {
      return "the expression needs more than 20 stack entries";
    }
  }
  return "the expression has no end token";
}

void ParseConstraintDb(const uint8_t* data, size_t size, CONSTRAINTDB* db) {
  *db = CONSTRAINTDB{};
  if (data == nullptr || size == 0) return;
  std::memcpy(&db->header, data, std::min(size, sizeof(xqf::CstHeader)));
  db->header.versionKey[sizeof(db->header.versionKey) - 1] = '\0';
  db->header.versionText[sizeof(db->header.versionText) - 1] = '\0';
  const xqf::CstHeader& h = db->header;

  std::vector<xqf::CstRule> fileRules;
  if (!ReadArray(data, size, h.rules, h.ruleCount, &fileRules) ||
      !ReadArray(data, size, h.conditions, h.conditionCount, &db->conditions) ||
      !ReadArray(data, size, h.tokens, h.tokenCount, &db->tokens) ||
      !ReadArray(data, size, h.actions, h.actionCount, &db->actions)) {
    db->dropped.push_back("the header's counts exceed the file; no rule is used");
    db->conditions.clear();
    db->tokens.clear();
    db->actions.clear();
    return;
  }

  // Walk the rules in file order, each taking the next slice of every array.
  size_t nextCondition = 0, nextToken = 0, nextAction = 0;
  std::vector<CSTRULE> kept;
  for (size_t i = 0; i < fileRules.size(); ++i) {
    const xqf::CstRule& r = fileRules[i];
    size_t conditions = r.conditionCount, actions = r.actionCount;
    if (r.tokenCount < 0) {
      db->dropped.push_back(RuleLabel(i) + "negative token count; it and the rules after it are not used");
      break;
    }
    size_t tokens = static_cast<size_t>(r.tokenCount);
    if (conditions > db->conditions.size() - nextCondition || tokens > db->tokens.size() - nextToken ||
        actions > db->actions.size() - nextAction) {
      // The later rules' slices cannot be placed either.
      db->dropped.push_back(RuleLabel(i) + "its counts run past the arrays; it and the rules after it are not used");
      break;
    }
    CSTRULE rule{};
    rule.kind = r.kind;
    rule.conditions = db->conditions.data() + nextCondition;
    rule.conditionCount = static_cast<int>(conditions);
    rule.tokens = db->tokens.data() + nextToken;
    rule.tokenCount = static_cast<int>(tokens);
    rule.target = r.target;
    rule.targetOption = r.targetOption;
    rule.actions = db->actions.data() + nextAction;
    rule.actionCount = static_cast<int>(actions);
    nextCondition += conditions;
    nextToken += tokens;
    nextAction += actions;

    if (RuleGroupOfKind(r.kind) < 0) {
      db->dropped.push_back(RuleLabel(i) + "unknown kind " + std::to_string(r.kind));
      continue;
    }
    // Hint rules are read by their actions only when they hold; every kind
    // but release is evaluated, so every expression is checked.
    if (r.kind != kRuleRelease) {
      std::string why = CheckRuleTokens(rule.tokens, rule.tokenCount, rule.conditionCount);
      if (!why.empty()) {
        db->dropped.push_back(RuleLabel(i) + why);
        continue;
      }
    }
    kept.push_back(rule);
  }

  // Group by kind, keeping file order within a kind: a kind written in two
  // runs is joined, never cut to its last run.
  std::stable_sort(kept.begin(), kept.end(), [](const CSTRULE& a, const CSTRULE& b) {
    return RuleGroupOfKind(a.kind) < RuleGroupOfKind(b.kind);
  });
  db->rules = std::move(kept);
  for (int g = 0; g < kGroupCount; ++g) {
    db->groups[g].first = 0;
    db->groups[g].count = 0;
  }
  for (int i = 0; i < db->RuleCount(); ++i) {
    CSTGROUP& group = db->groups[RuleGroupOfKind(db->rules[i].kind)];
    if (group.count == 0) group.first = i;
    ++group.count;
  }
}

const char* ConstraintVersionText(const CONSTRAINTDB& db) {
  return _stricmp(db.header.versionKey, "Ver_Cst") == 0 ? db.header.versionText : nullptr;
}
