// The constraint database of ZEPLOR_C.XQF held in memory: the header, the
// rules with their conditions, postfix tokens and actions, and the rules
// grouped by kind. Every count and token is checked when the file is read;
// a rule that does not fit is dropped, so the engine never reads past an
// array or its evaluation stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/xqf/xqf_format.h"

inline constexpr int32_t kRuleForced = 1022;
inline constexpr int32_t kRuleProhibit = 1023;
inline constexpr int32_t kRuleHint = 1024;
inline constexpr int32_t kRuleRelease = 1025;

inline constexpr int32_t kTokenAnd = 1003;
inline constexpr int32_t kTokenOr = 1004;
inline constexpr int32_t kTokenEnd = 1017;
inline constexpr int kEvalStackDepth = 20;

inline constexpr int32_t kActionDisable = 1028;
inline constexpr int32_t kActionQuestion = 1029;
inline constexpr int32_t kActionRefusal = 1030;
inline constexpr int32_t kActionTip = 1031;
inline constexpr int32_t kActionHint = 1032;

inline constexpr int kGroupForced = 0;
inline constexpr int kGroupProhibit = 1;
inline constexpr int kGroupHint = 2;
inline constexpr int kGroupRelease = 3;
inline constexpr int kGroupCount = 4;

// A keyword or option text of a condition record as a wide string.
inline const wchar_t* CondText(const uint16_t (&field)[32]) { return reinterpret_cast<const wchar_t*>(field); }

// One rule as the engine reads it: its own slices of the shared arrays.
struct CSTRULE {
  int32_t kind;
  const xqf::CstCondition* conditions;
  int conditionCount;
  const int32_t* tokens;
  int tokenCount;
  xqf::CstCondition target;        // keyword: target feature; option: its second name
  xqf::CstCondition targetOption;  // option: the target option
  const xqf::CstAction* actions;
  int actionCount;
};

struct CSTGROUP {
  int32_t kind;
  int first;
  int count;
};

struct CONSTRAINTDB {
  xqf::CstHeader header{};
  std::vector<xqf::CstCondition> conditions;
  std::vector<int32_t> tokens;
  std::vector<xqf::CstAction> actions;
  std::vector<CSTRULE> rules;  // grouped by kind, forced first
  CSTGROUP groups[kGroupCount] = {{kRuleForced, 0, 0}, {kRuleProhibit, 0, 0}, {kRuleHint, 0, 0}, {kRuleRelease, 0, 0}};
  std::vector<std::string> dropped;  // why rules of the file were left out, one line each

  int RuleCount() const { return static_cast<int>(rules.size()); }
};

// Reads a whole database image. Rules whose counts run past the header's
// arrays or past the file, whose tokens name conditions the rule lacks, whose
// expression would over- or underflow the 20-entry stack or leaves no result,
// and rules of an unknown kind are dropped (with a line in `dropped`); the
// others are grouped by kind in file order. A short or empty image gives the
// empty database.
void ParseConstraintDb(const uint8_t* data, size_t size, CONSTRAINTDB* db);

// Checks a postfix expression against a rule's condition count: "" when it
// is sound (ends with 1017 holding one result, names only the rule's
// conditions, never needs more than 20 entries nor pops an empty stack),
// else why not.
std::string CheckRuleTokens(const int32_t* tokens, int count, int conditionCount);

// The version text when the header's key is "Ver_Cst" (any case), else null.
const char* ConstraintVersionText(const CONSTRAINTDB& db);

// Group of a kind (0-3), or -1.
int RuleGroupOfKind(int32_t kind);
