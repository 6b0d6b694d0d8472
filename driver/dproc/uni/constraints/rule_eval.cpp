// Evaluating a rule: option texts to values, comparisons, the postfix
// expression and the second chance for custom paper sizes.
#include "dproc/uni/constraints/rule_eval.h"

#include <climits>
#include <cstring>
#include <cwchar>

#include "common/oemdev/oemdev.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/constraints/feature_binding.h"
#include "dproc/uni/model/settings/page_paper_list.h"

namespace {

// The option text of a condition as an ANSI keyword; false when it holds a
// character outside ASCII (no option keyword does).
bool NarrowKeyword(const WCHAR* text, char (&out)[33]) {
  // Any non-ASCII character fails the whole text rather than being replaced, so a damaged text
  // cannot match a keyword by chance. At most 32 characters are copied, which leaves the last of
  // the 33 bytes for the terminator.
  size_t i = 0;
  for (; i < 32 && text[i] != 0; ++i) {
    if (text[i] > 127) return false;
    out[i] = static_cast<char>(text[i]);
  }
  out[i] = '\0';
  return true;
}

}  // namespace

// Reads at most 32 characters, so a text field filled to the end needs no terminator. The sign is
// applied last, which makes the rounding symmetric: "2.5" gives 3, "-2.5" gives -3, and "2.49"
// gives 2 because only the first decimal is looked at.
int32_t ParseOptionNumber(const WCHAR* text) {
  size_t i = 0;
  while (i < 32 && text[i] == L' ') ++i;
  bool negative = false;
  if (i < 32 && text[i] == L'-') {
    negative = true;
    ++i;
  }
  int64_t value = 0;
  for (; i < 32 && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    if (value > INT32_MAX) value = INT32_MAX;  // saturate; later digits keep it there
  }
  if (i + 1 < 32 && text[i] == L'.' && text[i + 1] >= L'5' && text[i + 1] <= L'9' && value < INT32_MAX) ++value;
  return static_cast<int32_t>(negative ? -value : value);
}

// For an edit row the answer is the number itself, not a position, and GetOptionValue passes it
// through unchanged. For other rows it is the position of the first option whose keyword matches
// regardless of case, or one of the kOption codes.
int32_t GetOptionIndex(const WCHAR* text, const UIFEATURE& row) {
  if (text[0] == 0) return kOptionEmpty;
  if (row.kind == kEdit) return ParseOptionNumber(text);
  if (wcsncmp(text, L"DefaultPaper", 32) == 0) return kOptionDefaultPaper;
  if (row.options == nullptr) return kOptionUnknown;
  char keyword[33];
  if (!NarrowKeyword(text, keyword)) return kOptionUnknown;
  int n = CountRowOptions(row.options);
  for (int i = 0; i < n; ++i) {
    if (_stricmp(RowOption(row.options, i)->keyword, keyword) == 0) return i;
  }
  return kOptionUnknown;
}

// Second half of the translation begun by GetOptionIndex. The kOption codes are handled before the
// range check, which would otherwise turn them into kValueNoOptions. Without a built-in default
// the default paper has the value 0.
int32_t GetOptionValue(const UIFEATURE& row, int32_t index, const OEMDEV* builtinDefault) {
  if (row.kind == kEdit) return index;
  if (index == kOptionEmpty) return kValueEmpty;
  if (index == kOptionDefaultPaper) return builtinDefault == nullptr ? 0 : builtinDefault->nPaperSize;
  if (row.options == nullptr) return kValueNoOptions;
  if (index < 0 || index >= CountRowOptions(row.options)) return kValueNoOptions;
  return RowOption(row.options, index)->value;
}

// Signed and unsigned widths are loaded separately, so a stored byte 0xFF reads as 255 or as -1
// depending on the row's width. An unbound setting and an unknown width both read as 0, so callers
// that must tell these from a real 0 check the binding first.
int32_t LoadFeatureValue(const void* bound, int32_t width) {
  if (bound == nullptr) return 0;
  switch (width) {
    case 1:
    case 2:
    case 3:
    case 7:
    case kWidthI32:
    case kWidthI32ReadOnly: {
      int32_t v;
      std::memcpy(&v, bound, sizeof(v));
      return v;
    }
    case kWidthU8:
      return *static_cast<const uint8_t*>(bound);
    case kWidthI16: {
      int16_t v;
      std::memcpy(&v, bound, sizeof(v));
      return v;
    }
    case kWidthU16: {
      uint16_t v;
      std::memcpy(&v, bound, sizeof(v));
      return v;
    }
    case kWidthI8:
      return *static_cast<const int8_t*>(bound);
    default:
      return 0;
  }
}

// The narrow widths keep only the low bits, for example 300 stored in a byte becomes 44. Signed
// and unsigned rows share a case because the bits written are the same. The read-only width falls
// to the default and is left untouched, although LoadFeatureValue reads it.
bool StoreFeatureValue(UIFEATURE& row, int32_t value) {
  if (row.bound == nullptr) return false;
  switch (row.width) {
    case 1:
    case 2:
    case 3:
    case 7:
    case kWidthI32:
      std::memcpy(row.bound, &value, sizeof(value));
      return true;
    case kWidthU8:
    case kWidthI8:
      *static_cast<uint8_t*>(row.bound) = static_cast<uint8_t>(value);
      return true;
    case kWidthI16:
    case kWidthU16: {
      uint16_t v = static_cast<uint16_t>(value);
      std::memcpy(row.bound, &v, sizeof(v));
      return true;
    }
    default:
      return false;
  }
}

// The current setting is the left operand, so kCompareLess asks whether the setting is below the
// rule's value. A code not listed here makes the condition false instead of failing the rule.
int CompareByCode(int32_t current, int32_t expected, int32_t code) {
  switch (code) {
    case kCompareEqual:
      return current == expected;
    case kCompareNotEqual:
      return current != expected;
    case kCompareLess:
      return current < expected;
    case kCompareGreater:
      return current > expected;
    case kCompareNotGreater:
    case kCompareNotGreater2:
      return current <= expected;
    case kCompareNotLess:
    case kCompareNotLess2:
      return current >= expected;
    default:
      return 0;
  }
}

// Operands are indexes into `results`. With results 1, 0, 1 the tokens 0, 1, And, 2, Or push 1 and
// 0, reduce them to 0, push 1 and end with 1. An operator short of operands, an index outside the
// rule's conditions or a full stack gives -1, while an empty expression or one without an end
// token counts as 0.
int EvalRuleTokens(const CSTRULE& rule, const int* results) {
  int stack[kEvalStackDepth];
  int depth = 0;
  for (int i = 0; i < rule.tokenCount; ++i) {
    int32_t t = rule.tokens[i];
    if (t == kTokenEnd) return depth == 0 ? 0 : stack[depth - 1];
    if (t == kTokenAnd || t == kTokenOr) {
      if (depth < 2) return -1;
      int b = stack[--depth];
      int a = stack[--depth];
      stack[depth++] = t == kTokenAnd ? (a & b) : (a | b);
    } else {
      if (t < 0 || t >= rule.conditionCount || depth == kEvalStackDepth) return -1;
      stack[depth++] = results[t];
    }
  }
  return 0;
}

// A negative row is turned away first, since it could otherwise equal a role that is itself
// negative.
bool IsCustomPaperPair(const FEATURETABLE_RT& table, int row, int32_t a, int32_t b) {
  if (row < 0 || (row != table.roles.paperSize && row != table.roles.outPaperSize)) return false;
  auto custom = [](int32_t id) { return IsCustomPaperId(id) || id == kPaperUserSize; };
  return custom(a) && custom(b);
}

// Compares against the size stored with the chosen custom paper in the session's list, not against
// the width or length setting. The row decides both which paper row is consulted and which side is
// measured. Anything that leaves the size unknown, including a stored size of 0, makes the
// condition false.
int CompareCustomPaperSize(const FEATURETABLE_RT& table, int row, int32_t value, int32_t code) {
  const FEATUREROLES& r = table.roles;
  int paperRow = -1;
  bool width = false;
  if (row >= 0 && (row == r.userPaperWidth || row == r.userPaperLength)) {
    paperRow = r.paperSize;
    width = row == r.userPaperWidth;
  } else if (row >= 0 && (row == r.outUserPaperWidth || row == r.outUserPaperLength)) {
    paperRow = r.outPaperSize;
    width = row == r.outUserPaperWidth;
  }
  if (paperRow < 0 || paperRow >= table.Count()) return 0;
  const UIFEATURE& paper = table.rows[static_cast<size_t>(paperRow)];
  if (paper.bound == nullptr || paper.options == nullptr) return 0;
  int32_t id = static_cast<int16_t>(LoadFeatureValue(paper.bound, kWidthI16));
  if (!IsCustomPaperId(id)) return 0;
  // Only the session's paper list (rows of PAPERENTRY) carries sizes.
  if (paper.options->rowSize != static_cast<int32_t>(sizeof(PAPERENTRY))) return 0;
  int n = CountRowOptions(paper.options);
  for (int i = 0; i < n; ++i) {
    const auto* entry = reinterpret_cast<const PAPERENTRY*>(RowOption(paper.options, i));
    if (entry->row.head.value != id) continue;
    int32_t size = width ? entry->width : entry->length;
    return size == 0 ? 0 : CompareByCode(size, value, code);
  }
  return 0;
}

namespace {

// Shared core of the strict and the lenient evaluation. It checks that the rule is concerned,
// turns each condition into 0 or 1 and runs the expression over them. `*result` is written only
// when the answer is kRuleEvaluated, so callers must look at the returned code first.
int Evaluate(const EVALCONTEXT& ctx, int ruleIndex, int conditions, bool changedCheck, bool lenient, int* firstRow,
             int* result) {
  const CSTENGINE& e = *ctx.engine;
  // The work table can be shorter than the rule list, as it is empty after a failed build, so both
  // sizes are checked before indexing.
  if (ruleIndex < 0 || ruleIndex >= e.db.RuleCount() || static_cast<size_t>(ruleIndex) >= e.work.size()) {
    return kRuleNotEvaluable;
  }
  const CSTRULE& rule = e.db.rules[static_cast<size_t>(ruleIndex)];
  const CSTRULEWORK& w = e.work[static_cast<size_t>(ruleIndex)];
  if (conditions > rule.conditionCount) conditions = rule.conditionCount;
  if (conditions < 0) conditions = 0;
  // The second attempt needs the session's paper lists and a rule that BuildConstraintWorkTable
  // flagged as dealing with custom paper; passes about a device option never get one.
  bool retryAllowed = ctx.devOptionIndex < 0 && ctx.paperListsBuilt && w.customPaper;

  // Only the conditions that will be evaluated count here, so a feature named solely in a dropped
  // last condition does not make the rule concerned. A changed input tray also concerns the rules
  // on features that follow the tray.
  if (changedCheck && ctx.changedControl != kPresetChosenControl) {
    int changed = FindControlFeatureRow(e.table, ctx.pageId, ctx.changedControl, ctx.devOptionIndex, e.deviceOptions);
    if (changed == kNoFeatureRow) return kRuleNotEvaluable;
    const WCHAR* changedKeyword = e.table.rows[static_cast<size_t>(changed)].keyword;
    const bool trayChanged = wcsncmp(changedKeyword, L"InTray", 32) == 0;
    bool concerned = false;
    for (int c = 0; c < conditions && !concerned; ++c) {
      const WCHAR* feature = CondText(rule.conditions[c].feature);
      concerned = wcsncmp(feature, changedKeyword, 32) == 0 || (trayChanged && FollowsInputTray(feature));
    }
    if (!concerned) return kRuleNotConcerned;
  }

  int results[256];
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool retry = attempt == 1;
    // Conditions that are cut off or skipped stay 0. With two conditions joined by And and
    // `conditions` set to 1, the rule therefore cannot hold.
    std::memset(results, 0, sizeof(results));
    for (int c = 0; c < conditions; ++c) {
      if (static_cast<size_t>(c) >= w.conditionRows.size()) return kRuleNotEvaluable;
      int row = w.conditionRows[static_cast<size_t>(c)];
      if (row < 0 || row >= e.table.Count()) {
        if (lenient) continue;
        return kRuleNotEvaluable;
      }
      if (c == 0 && firstRow != nullptr) *firstRow = row;
      const UIFEATURE& f = e.table.rows[static_cast<size_t>(row)];
      const xqf::CstCondition& cond = rule.conditions[c];
      int32_t index = GetOptionIndex(CondText(cond.option), f);
      if (index == kOptionUnknown) {
        if (lenient) continue;
        return kRuleNotEvaluable;
      }
      int32_t expected = GetOptionValue(f, index, e.builtinDefault);
      if (expected == kValueNoOptions) {
        if (lenient) continue;
        return kRuleNoOptions;
      }
      // Strict evaluation goes on with kValueEmpty as an ordinary number to compare with; lenient
      // evaluation leaves the condition false.
      if (lenient && (f.bound == nullptr || expected == kValueEmpty)) continue;
      int holds;
      // On the second attempt a condition on the user paper holds for whichever custom paper is
      // selected, provided that its id is among the row's options. The first attempt accepted only
      // the exact value of the option named in the rule.
      if (retry && IsUserPaperCondition(cond)) {
        int32_t current = LoadFeatureValue(f.bound, f.width);
        holds = 0;
        if (f.bound != nullptr && IsCustomPaperId(current)) {
          int n = CountRowOptions(f.options);
          for (int i = 0; i < n && holds == 0; ++i) holds = RowOption(f.options, i)->value == current;
        }
      } else if (retry && IsUserPaperSizeCondition(cond)) {
        holds = CompareCustomPaperSize(e.table, row, index, cond.compare);
      } else {
        // The binding is tested here because an unbound setting loads as 0, which would wrongly
        // satisfy a comparison such as "not equal to 5".
        holds = f.bound == nullptr ? 0 : CompareByCode(LoadFeatureValue(f.bound, f.width), expected, cond.compare);
      }
      results[c] = holds;
    }
    int value = EvalRuleTokens(rule, results);
    if (value < 0) return kRuleNotEvaluable;
    // Only a rule that came out false is tried again; one that already holds keeps its first
    // answer.
    if (value == 0 && retryAllowed && !retry) continue;
    *result = value;
    return kRuleEvaluated;
  }
  *result = 0;
  return kRuleEvaluated;
}

}  // namespace

// Strict form: a single condition with a missing row or an unknown option makes the whole rule not
// evaluable, even if the other conditions would decide it.
int EvaluateRule(const EVALCONTEXT& ctx, int ruleIndex, int conditions, bool changedCheck, int* firstRow, int* result) {
  return Evaluate(ctx, ruleIndex, conditions, changedCheck, false, firstRow, result);
}

// The rule index is checked before the condition count is read; a bad index goes on with 0
// conditions and is answered as kRuleNotEvaluable. If condition 0 is unknown and condition 1
// holds, "0 or 1" gives 1 here, where EvaluateRule would refuse.
int EvaluateRuleLenient(const EVALCONTEXT& ctx, int ruleIndex, int* result) {
  int conditions = ruleIndex >= 0 && ruleIndex < ctx.engine->db.RuleCount()
                       ? ctx.engine->db.rules[static_cast<size_t>(ruleIndex)].conditionCount
                       : 0;
  return Evaluate(ctx, ruleIndex, conditions, false, true, nullptr, result);
}
