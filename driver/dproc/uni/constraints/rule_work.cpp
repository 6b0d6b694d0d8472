// The work table that ties each rule to rows of the feature table.
#include "dproc/uni/constraints/constraint_engine.h"

#include <cwchar>
#include <new>

namespace {

// The cast relies on the 16-bit wchar_t of Windows. Comparing at most 32 characters keeps the read
// within a field that is filled without a terminator.
bool KeywordIs(const uint16_t* field, const wchar_t* text) {
  return wcsncmp(reinterpret_cast<const wchar_t*>(field), text, 32) == 0;
}

}  // namespace

// Feature and option must belong together: the output option under the source feature, or the
// reverse, does not count.
bool IsUserPaperCondition(const xqf::CstCondition& c) {
  return (KeywordIs(c.feature, L"PaperSize") && KeywordIs(c.option, L"UserPaper")) ||
         (KeywordIs(c.feature, L"OutPaperSize") && KeywordIs(c.option, L"OutUserPaper"));
}

bool IsUserPaperSizeCondition(const xqf::CstCondition& c) {
  return KeywordIs(c.feature, L"UserPaper_Width") || KeywordIs(c.feature, L"UserPaper_Length") ||
         KeywordIs(c.feature, L"OutUserPaper_Width") || KeywordIs(c.feature, L"OutUserPaper_Length");
}

// Rules are parallel to work entries, so entry i always describes rule i. The table has to be
// rebuilt whenever rules or feature rows change, since it stores row numbers.
bool BuildConstraintWorkTable(CSTENGINE* e) {
  e->work.clear();
  if (e->db.rules.empty() || e->table.rows.empty()) return false;
  try {
    e->work.resize(e->db.rules.size());
    for (size_t i = 0; i < e->db.rules.size(); ++i) {
      const CSTRULE& rule = e->db.rules[i];
      CSTRULEWORK& w = e->work[i];
      // -1 remains for a condition that names no feature, and the evaluation treats a negative row
      // as one it cannot evaluate.
      w.conditionRows.assign(static_cast<size_t>(rule.conditionCount), -1);
      for (int c = 0; c < rule.conditionCount; ++c) {
        const xqf::CstCondition& cond = rule.conditions[c];
        if (cond.feature[0] != 0) {
          w.conditionRows[static_cast<size_t>(c)] =
              FindFeatureRow(e->table, CondText(cond.feature), CondText(cond.option), e->Desc());
        }
        if (IsUserPaperCondition(cond) || IsUserPaperSizeCondition(cond)) w.customPaper = true;
      }
      // A rule that only targets a paper size is flagged too, although none of its conditions may
      // mention custom paper.
      if (KeywordIs(rule.target.feature, L"PaperSize") || KeywordIs(rule.target.feature, L"OutPaperSize")) {
        w.customPaper = true;
      }
      w.targetRow = rule.target.feature[0] == 0 ? -1
                                                : FindFeatureRow(e->table, CondText(rule.target.feature),
                                                                 CondText(rule.target.option), e->Desc());
      w.targetOptionRow =
          rule.targetOption.feature[0] == 0
              ? -1
              : FindFeatureRow(e->table, CondText(rule.targetOption.feature), CondText(rule.target.option), e->Desc());
    }
  } catch (const std::bad_alloc&) {
    // Dropping the partly filled table leaves each rule index out of range, so Evaluate answers
    // kRuleNotEvaluable instead of using incomplete rows.
    e->work.clear();
    return false;
  }
  return true;
}
