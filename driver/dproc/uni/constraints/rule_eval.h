// Whether one constraint rule holds for the settings the feature table is
// bound to in the current pass.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/constraints/constraint_engine.h"

// The changed control of a pass after a preset was chosen (the preset bar's
// list): many features may have changed at once, so every rule concerns it
// and the forced changes are asked about as after a change by hand.
inline constexpr int32_t kPresetChosenControl = 1132;

inline constexpr int kRuleEvaluated = 110;
inline constexpr int kRuleNotConcerned = 111;     // no condition on the changed control's feature
inline constexpr int kRuleNotEvaluable = 0xFFFF;  // missing row, option or feature
inline constexpr int kRuleNoOptions = 0xFFFE;     // a condition's feature has no option list

inline constexpr int32_t kOptionEmpty = 0xFFFD;
inline constexpr int32_t kOptionDefaultPaper = 0xFFEF;
inline constexpr int32_t kOptionUnknown = 0xFFFF;
inline constexpr int32_t kValueEmpty = 0xFFFC;
inline constexpr int32_t kValueNoOptions = 0xFFFE;

inline constexpr int32_t kCompareEqual = 1005;
inline constexpr int32_t kCompareNotEqual = 1006;
inline constexpr int32_t kCompareLess = 1009;
inline constexpr int32_t kCompareGreater = 1010;
inline constexpr int32_t kCompareNotGreater = 1011;
inline constexpr int32_t kCompareNotGreater2 = 1012;
inline constexpr int32_t kCompareNotLess = 1013;
inline constexpr int32_t kCompareNotLess2 = 1014;

// What a rule is evaluated against besides the tables.
struct EVALCONTEXT {
  const CSTENGINE* engine;
  int32_t pageId;          // PAGEID of the page, or the template id of a sub-dialog
  int32_t changedControl;  // 0 when nothing changed
  int devOptionIndex;      // -1 unless the pass is about a device option
  bool paperListsBuilt;    // the session's paper lists hang on the paper rows
};

int32_t GetOptionIndex(const WCHAR* text, const UIFEATURE& row);
int32_t GetOptionValue(const UIFEATURE& row, int32_t index, const OEMDEV* builtinDefault);
// Decimal number after leading blanks with an optional minus; saturates at
// the int32 range. A decimal point with one digit rounds half away from 0.
int32_t ParseOptionNumber(const WCHAR* text);
int32_t LoadFeatureValue(const void* bound, int32_t width);
// Writes by the row's width; false for unbound or read-only rows.
bool StoreFeatureValue(UIFEATURE& row, int32_t value);
int CompareByCode(int32_t current, int32_t expected, int32_t code);
// 0 or 1; -1 when the tokens are not a sound expression for the results.
int EvalRuleTokens(const CSTRULE& rule, const int* results);

// Both ids custom sizes (IsCustomPaperId; the user size 256 counts too) and the row is a paper-size row.
bool IsCustomPaperPair(const FEATURETABLE_RT& table, int row, int32_t a, int32_t b);
int CompareCustomPaperSize(const FEATURETABLE_RT& table, int row, int32_t value, int32_t code);

// Answers kRuleEvaluated with *result 0 or 1, or a not-evaluable code.
// `conditions` may be fewer than the rule has (the rest count false).
int EvaluateRule(const EVALCONTEXT& ctx, int ruleIndex, int conditions, bool changedCheck, int* firstRow, int* result);

// As EvaluateRule over all conditions, without the changed-control check,
// but a condition that cannot be evaluated (unknown feature or option,
// unbound setting, empty option text) counts as false.
int EvaluateRuleLenient(const EVALCONTEXT& ctx, int ruleIndex, int* result);
