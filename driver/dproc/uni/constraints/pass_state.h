// The work state of one constraint pass, shared by the files that carry out
// its steps (the pass, the enables and marks, the built-in cases).
#pragma once

#include <cstdint>
#include <vector>

#include "dproc/uni/constraints/constraint_pass.h"
#include "dproc/uni/constraints/rule_eval.h"

inline constexpr size_t kPassTextChars = 1024;

// A setting a built-in case changes after the question, with its control.
struct FOLLOWUP {
  int32_t controlId;
  int row;  // feature row
  int32_t value;
};

struct FOLLOWUPLIST {
  std::vector<FOLLOWUP> records;
  // Security settings turned off only once the user agreed.
  bool securityOff = false;
  bool Empty() const { return records.empty() && !securityOff; }
};

struct Pass {
  CSTENGINE& e;
  ConstraintPlatform& ui;
  const PASSINPUT& in;
  EVALCONTEXT ctx{};
  PRINTERFACTS facts;
  WCHAR refusal[kPassTextChars] = {};
  WCHAR question[kPassTextChars] = {};
  std::vector<int> refusalRows;  // rows already in the refusal text
  std::vector<int> questionRows;
  std::vector<int> forced;  // per rule
  std::vector<int> pairRow, pairOption, pairHeld;
  FOLLOWUPLIST followUps;

  Pass(CSTENGINE& engine, ConstraintPlatform& platform, const PASSINPUT& input);

  const CSTRULE& Rule(int i) const { return e.db.rules[static_cast<size_t>(i)]; }
  UIFEATURE& Row(int i) { return e.table.rows[static_cast<size_t>(i)]; }
  const CSTGROUP& Group(int g) const { return e.db.groups[g]; }
  bool Changed() const { return in.changedControl != 0; }

  // Steps.
  int GetRuleTargetRow(int rule) const;
  int32_t TargetOptionIndex(int rule, int row) const;
  int CollectRefusalTexts();
  int RefuseConstrainedChoice(int row, int32_t option);
  int CollectForcedChanges();
  bool AskForcedChanges();
  int ApplyForcedValue(int row, int rule);
  void ShowValue(UIFEATURE& row, int index);
  int RunRuleActions(int rule, int row, int32_t option, int* holds, int* result, int* firstRow);
  void EnableFeatureControls(int row, int32_t option);
  void UpdateFeatureEnables();
  void UpdateAvailability();
  void FillHints();
  void UpdateStopIconTips();
  // Evaluation of a forced rule for enables and stop icons: without its last
  // condition when its target names a second name.
  int EvaluateForEnables(int rule, int* result);

  // Texts.
  void AddLine(WCHAR* text, std::vector<int>& added, MsgBlock block, int row, bool cutHeading);
  // The block's heading (row 1) as the first line of an empty text.
  void AddHeading(WCHAR* text, MsgBlock block, bool cutHeading);
  void ShowRefusal();

  // Built-in cases.
  int CheckSpoolLayoutChoice(bool checking);
  int CheckFinishingPosition();
  int CollectBuiltinFollowUps();
  void CollectBuiltinFollowUps2(FOLLOWUPLIST* list);
  int ApplyBuiltinFollowUps(const FOLLOWUPLIST& list);
  void AddFollowUp(FOLLOWUPLIST* list, int32_t controlId, int32_t value);

  // The option's mark was written by the rules' availability in this pass.
  bool MarkedByRules(const OPTIONITEM* option);

  // Combo and list items whose data is one of the row's own option rows.
  const OPTIONITEM* ItemOption(const UIFEATURE& row, int32_t controlId, bool list, int index);
};
