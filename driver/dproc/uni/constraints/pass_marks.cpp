// The steps of a pass that recompute what the page shows: enabled controls,
// unavailable options, hint lines and the reasons of the stop icons.
#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "common/settings/paper_geometry.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/pass_state.h"

namespace {

// Tells option codes with a special meaning from real positions in an option list; callers check
// the list's bounds separately.
bool IsSpecialIndex(int32_t option) {
  return option == kOptionDefaultPaper || (option >= kValueEmpty && option <= kOptionUnknown);
}

}  // namespace

// For a rule that names a target option the last condition is left out: three conditions become
// two. A rule without one is evaluated in full.
int Pass::EvaluateForEnables(int rule, int* result) {
  const CSTRULE& r = Rule(rule);
  int conditions = r.conditionCount;
  if (r.target.option[0] != 0 && conditions > 0) --conditions;
  return EvaluateRule(ctx, rule, conditions, false, nullptr, result);
}

// `row` and `option` matter only to disable actions, the other output pointers only to hint
// actions. `holds` is set once a hint rule has been evaluated, even if its result is 0, so callers
// must test both. A failed evaluation returns 0 and skips the remaining actions.
int Pass::RunRuleActions(int rule, int row, int32_t option, int* holds, int* result, int* firstRow) {
  const CSTRULE& r = Rule(rule);
  for (int a = 0; a < r.actionCount; ++a) {
    if (r.actions[a].kind == kActionDisable) {
      EnableFeatureControls(row, option);
    } else if (r.actions[a].kind == kActionHint) {
      int value = 0;
      if (EvaluateRule(ctx, rule, r.conditionCount, false, firstRow, &value) != kRuleEvaluated) return 0;
      if (result != nullptr) *result = value;
      if (holds != nullptr) *holds = 1;
    }
  }
  return 1;
}

// Acts on the row's `disabled` flag, which UpdateFeatureEnables works out, so that flag must be
// current before this runs.
void Pass::EnableFeatureControls(int row, int32_t option) {
  UIFEATURE& f = Row(row);
  bool enable = f.disabled == 0;
  auto set = [&](int32_t id) {
    if (id <= 0) return;
    ui.EnableControl(id, enable);
    // The control just changed may hold the keyboard focus, and Windows gives a disabled window no
    // keyboard input, so the focus is moved to the page.
    if (!enable && id == in.changedControl) ui.FocusPage();
  };
  // A radio feature has one row per button, all with the same keyword. Without a real option every
  // button is switched; otherwise only the button whose second name is the option's keyword.
  if (f.kind != kRadio) {
    set(f.controlId);
  } else if (IsSpecialIndex(option) || f.options == nullptr || option < 0 || option >= CountRowOptions(f.options)) {
    for (const UIFEATURE& other : e.table.rows) {
      if (wcsncmp(other.keyword, f.keyword, 32) == 0) set(other.controlId);
    }
  } else {
    const OPTIONITEM* o = RowOption(f.options, option);
    WCHAR keyword[32];
    WidenKeyword(o->keyword, keyword);
    for (const UIFEATURE& other : e.table.rows) {
      if (wcsncmp(other.keyword, f.keyword, 32) == 0 && wcsncmp(other.second, keyword, 32) == 0) {
        set(other.controlId);
        break;
      }
    }
  }
  // The related controls follow the feature's own state; a 0 ends the list early.
  for (int32_t id : f.related) {
    if (id == 0) break;
    set(id);
  }
}

// Collects the verdicts of all rules before writing any. A row gets disabled when at least one
// holding rule asks for it, so a later rule that does not hold cannot undo an earlier one, and a
// row that no holding rule disables is enabled again.
void Pass::UpdateFeatureEnables() {
  ui.ClearStopIcons();
  struct Touched {
    int row;
    bool disable;
    bool icon;
  };
  std::vector<Touched> touched;
  // The reference is good only until the next push_back, so it must not be kept beyond the current
  // action.
  auto touch = [&](int row) -> Touched& {
    for (Touched& t : touched) {
      if (t.row == row) return t;
    }
    touched.push_back({row, false, false});
    return touched.back();
  };
  for (int group : {kGroupForced, kGroupRelease}) {
    const CSTGROUP& g = Group(group);
    for (int r = g.first; r < g.first + g.count; ++r) {
      const CSTRULE& rule = Rule(r);
      for (int a = 0; a < rule.actionCount; ++a) {
        int32_t kind = rule.actions[a].kind;
        if (kind != kActionDisable && kind != kActionTip) continue;
        int row = GetRuleTargetRow(r);
        if (row < 0 || !ui.HasControl(Row(row).controlId)) continue;
        Touched& t = touch(row);
        // Release rules only enter their row in the list, which resets its flag and icon when no
        // forced rule holds.
        if (group == kGroupRelease) continue;
        int holds = 0;
        if (EvaluateForEnables(r, &holds) != kRuleEvaluated || holds == 0) continue;
        if (ctx.devOptionIndex >= 0) {
          // In a pass about a device option only that option's rules count.
          int own = FindControlFeatureRow(e.table, ctx.pageId, in.changedControl, ctx.devOptionIndex, e.deviceOptions);
          if (own == kNoFeatureRow || wcsncmp(CondText(rule.target.feature), Row(own).keyword, 32) != 0) continue;
        }
        if (kind == kActionDisable) t.disable = true;
        if (kind == kActionTip) t.icon = true;
      }
    }
  }
  for (const Touched& t : touched) {
    UIFEATURE& f = Row(t.row);
    f.disabled = t.disable ? 1 : 0;
    if (f.stopIconId != 0) ui.SetStopIconShown(f.stopIconId, t.icon);
  }
}

// Several rules may prohibit one option, so their results are gathered per pair of row and option.
// If one rule holds and the next does not, the pair stays held and the second write repeats the
// mark 1 instead of clearing it.
void Pass::UpdateAvailability() {
  bool reasonsFreed = false;
  int pairs = 0;
  const CSTGROUP& g = Group(kGroupProhibit);
  for (int r = g.first; r < g.first + g.count; ++r) {
    int row = GetRuleTargetRow(r);
    if (row < 0) continue;
    UIFEATURE& f = Row(row);
    int32_t h = TargetOptionIndex(r, row);
    // Only a real option of the row's list carries a mark.
    if (IsSpecialIndex(h) || f.options == nullptr || h < 0 || h >= CountRowOptions(f.options)) continue;
    // Old reasons are freed once, on reaching the first rule with a real option, and not at all
    // when no rule has one.
    if (!reasonsFreed) {
      ui.FreeItemReasons();
      reasonsFreed = true;
    }
    int holds = 0;
    if (EvaluateRule(ctx, r, Rule(r).conditionCount, false, nullptr, &holds) != kRuleEvaluated) continue;
    int pair = -1;
    for (int i = 0; i < pairs && pair < 0; ++i) {
      if (pairRow[static_cast<size_t>(i)] == row && pairOption[static_cast<size_t>(i)] == h) pair = i;
    }
    if (pair < 0) {
      pair = pairs++;
      pairRow[static_cast<size_t>(pair)] = row;
      pairOption[static_cast<size_t>(pair)] = h;
    }
    // The flag is only ever raised here, so its value from before this step counts too.
    if (holds != 0) pairHeld[static_cast<size_t>(pair)] = 1;
    int32_t held = pairHeld[static_cast<size_t>(pair)];
    SetRowConstrained(RowOption(f.options, h), held);
    bool paperRow = RowKeywordIs(f, "PaperSize") || RowKeywordIs(f, "OutPaperSize");
    // Custom sizes share one verdict: the mark goes to every option with a custom paper id, not
    // just to the one the rule names.
    if (ctx.devOptionIndex < 0 && in.paperListsBuilt && e.work[static_cast<size_t>(r)].customPaper && paperRow) {
      int n = CountRowOptions(f.options);
      for (int i = 0; i < n; ++i) {
        OPTIONITEM* o = RowOption(f.options, i);
        if (IsCustomPaperId(o->value)) SetRowConstrained(o, held);
      }
    }
  }
}

// Pairs fill the arrays from the front, so the first negative row ends the search. It compares
// addresses, so `option` must point into the row's own list, not at a copy.
bool Pass::MarkedByRules(const OPTIONITEM* option) {
  for (size_t i = 0; i < pairRow.size() && pairRow[i] >= 0; ++i) {
    UIFEATURE& f = Row(pairRow[i]);
    if (f.options != nullptr && RowOption(f.options, pairOption[i]) == option) return true;
  }
  return false;
}

// The evaluation reports a first row, and that row's pages decide where the hint appears; a rule
// that gives no such row adds no line.
void Pass::FillHints() {
  const CSTGROUP& g = Group(kGroupHint);
  // A page shows a line once, however many holding rules reach it.
  std::vector<std::pair<int32_t, int32_t>> added;
  for (int r = g.first; r < g.first + g.count; ++r) {
    int holds = 0, result = 0, first = -1;
    if (RunRuleActions(r, 0, 0, &holds, &result, &first) != 1 || holds == 0 || result == 0 || first < 0) continue;
    const CSTRULE& rule = Rule(r);
    for (int32_t page : Row(first).pages) {
      if (page == 0) break;
      for (int a = 0; a < rule.actionCount; ++a) {
        if (rule.actions[a].kind != kActionHint) continue;
        const std::pair<int32_t, int32_t> line{page, rule.actions[a].argument};
        if (std::find(added.begin(), added.end(), line) != added.end()) continue;
        added.push_back(line);
        ui.AddHintRow(page, rule.actions[a].argument);
      }
    }
  }
}

// Needs the results of earlier steps: the icons shown by UpdateFeatureEnables and the option marks
// set by UpdateAvailability, which also frees old item reasons and so must not run afterwards.
void Pass::UpdateStopIconTips() {
  for (int group : {kGroupForced, kGroupProhibit, kGroupRelease}) {
    const CSTGROUP& g = Group(group);
    for (int r = g.first; r < g.first + g.count; ++r) {
      const CSTRULE& rule = Rule(r);
      for (int a = 0; a < rule.actionCount; ++a) {
        if (rule.actions[a].kind != kActionTip) continue;
        int row = GetRuleTargetRow(r);
        if (row < 0 || !ui.HasControl(Row(row).controlId) || group == kGroupRelease) continue;
        int holds = 0;
        int answer = group == kGroupForced ? EvaluateForEnables(r, &holds)
                                           : EvaluateRule(ctx, r, rule.conditionCount, false, nullptr, &holds);
        if (answer != kRuleEvaluated || holds == 0) continue;
        UIFEATURE& f = Row(row);
        int argument = rule.actions[a].argument;
        if (group == kGroupForced) {
          // A holding rule adds its text only if the icon is showing, so rules passed over in a
          // device option pass give no reason to a hidden icon.
          if (f.stopIconId != 0 && ui.IsStopIconShown(f.stopIconId)) ui.AppendStopIconReason(f.stopIconId, argument);
          continue;
        }
        int n = CountRowOptions(f.options);
        for (int i = 0; i < n; ++i) {
          const OPTIONITEM* o = RowOption(f.options, i);
          // Only options marked as constrained can get a reason, and of those only the one whose
          // keyword the rule names.
          if (RowConstrained(o) == 0) continue;
          WCHAR keyword[32];
          WidenKeyword(o->keyword, keyword);
          if (wcsncmp(keyword, CondText(rule.target.option), 32) == 0)
            ui.AddItemReason(f.controlId, o->value, argument);
        }
      }
    }
  }
  ui.SetBuiltinStopIcons(in.changedControl, in.printerSideFilter);
}
