// The constraint pass: refusal, question, forced values and the follow-up
// steps, in their fixed order.
#include "dproc/uni/constraints/constraint_pass.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>
#include <optional>

#include "dproc/uni/constraints/constraint_marks.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/constraints/feature_binding.h"
#include "dproc/uni/constraints/list_item_rows.h"
#include "dproc/uni/constraints/pass_state.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

namespace {

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The settings as they were before the pass wrote any: the records' bytes
// and the value behind every bound row (some rows are bound outside the
// records). Taken before the first write, so a pass cut short can put back
// all it wrote.
struct SETTINGSBEFORE {
  std::vector<uint8_t> oem, devOption;
  std::vector<int32_t> rows;
  std::vector<uint8_t> moved;  // per row: the pass changed its value
};

template <typename Record>
void CopyRecord(const Record* record, std::vector<uint8_t>& bytes) {
  if (record == nullptr) return;
  const auto* from = reinterpret_cast<const uint8_t*>(record);
  bytes.assign(from, from + sizeof(Record));
}

template <typename Record>
void RestoreRecord(Record* record, const std::vector<uint8_t>& bytes) {
  if (record != nullptr && bytes.size() == sizeof(Record)) std::memcpy(record, bytes.data(), bytes.size());
}

void KeepSettings(Pass& p, SETTINGSBEFORE& before) {
  CopyRecord(p.in.oem, before.oem);
  CopyRecord(p.in.devOption, before.devOption);
  std::vector<UIFEATURE>& rows = p.e.table.rows;
  before.rows.assign(rows.size(), 0);
  before.moved.assign(rows.size(), 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].bound != nullptr) before.rows[i] = LoadFeatureValue(rows[i].bound, rows[i].width);
  }
}

// Puts back what the pass wrote and shows it again in the page's controls.
// Allocates nothing: it runs when memory ran out.
void PutBackSettings(Pass& p, SETTINGSBEFORE& before) {
  std::vector<UIFEATURE>& rows = p.e.table.rows;
  if (before.moved.size() != rows.size()) return;  // kept in part or not at all: nothing was written yet
  for (size_t i = 0; i < rows.size(); ++i) {
    before.moved[i] = rows[i].bound != nullptr && LoadFeatureValue(rows[i].bound, rows[i].width) != before.rows[i];
  }
  RestoreRecord(p.in.oem, before.oem);
  RestoreRecord(p.in.devOption, before.devOption);
  for (size_t i = 0; i < rows.size(); ++i) {
    UIFEATURE& row = rows[i];
    row.pending = -1;
    if (before.moved[i] == 0) continue;
    StoreFeatureValue(row, before.rows[i]);
    if (p.in.devOptionIndex < 0 && p.ui.HasControl(row.controlId)) {
      row.pending = before.rows[i];
      p.ShowValue(row, static_cast<int>(i));
      row.pending = -1;
    }
  }
}

// Controls whose change may start a built-in follow-up.
bool StartsFollowUps(int32_t id, bool fourBind) {
  static const int32_t kLayout[] = {1000, 1020, 1023, 1025, 1040, 1046, 1296, 1779};
  static const int32_t kAlways[] = {1078, 1081, 1149, 1208, 1610, 2189, 2190, 2266};
  if (!fourBind && std::find(std::begin(kLayout), std::end(kLayout), id) != std::end(kLayout)) return true;
  return std::find(std::begin(kAlways), std::end(kAlways), id) != std::end(kAlways);
}

// The colour-balance members of the three colour-adjustment sets.
bool IsColourBalanceRow(const UIFEATURE& row) {
  return RowKeywordIs(row, "ColAdj_Cyan") || RowKeywordIs(row, "ColAdj_Magenta") ||
         RowKeywordIs(row, "ColAdj_Yellow") || RowKeywordIs(row, "ColAdj_Black");
}

// Offset of the bound member within its colour-adjustment set, or -1 when
// the field lies in none of the sets.
int ColourSetMember(const OEMDEV* oem, const void* bound) {
  if (oem == nullptr || bound == nullptr) return -1;
  ptrdiff_t offset = static_cast<const uint8_t*>(bound) - reinterpret_cast<const uint8_t*>(oem);
  for (int base : kColourAdjustSetBases) {
    if (offset >= base && offset < base + kColourAdjustSetSize) return static_cast<int>(offset - base);
  }
  return -1;
}

}  // namespace

Pass::Pass(CSTENGINE& engine, ConstraintPlatform& platform, const PASSINPUT& input)
    : e(engine), ui(platform), in(input) {
  ctx.engine = &engine;
  ctx.pageId = platform.PageId();
  ctx.changedControl = input.changedControl;
  ctx.devOptionIndex = input.devOptionIndex < 0 ? -1 : input.devOptionIndex;
  ctx.paperListsBuilt = input.paperListsBuilt;
}

int Pass::GetRuleTargetRow(int rule) const {
  if (rule < 0 || static_cast<size_t>(rule) >= e.work.size()) return -1;
  int row = e.work[static_cast<size_t>(rule)].targetRow;
  if (row < 0 || row >= e.table.Count()) return -1;
  if (in.printerSideFilter && e.table.rows[static_cast<size_t>(row)].printerSide == 0) return -1;
  return row;
}

int32_t Pass::TargetOptionIndex(int rule, int row) const {
  return GetOptionIndex(CondText(Rule(rule).targetOption.option), e.table.rows[static_cast<size_t>(row)]);
}

void Pass::AddHeading(WCHAR* text, MsgBlock block, bool cutHeading) {
  if (text[0] != L'\0') return;
  WCHAR heading[kMsgSlotChars];
  wcsncpy(heading, ui.MessageRow(block, 1), kMsgSlotChars - 1);
  heading[kMsgSlotChars - 1] = L'\0';
  // The heading's own trailing line break is dropped where the lines
  // that follow are joined on their own: only a written "\n" is cut.
  size_t n = wcslen(heading);
  if (cutHeading && n >= 2 && heading[n - 2] == L'\\' && heading[n - 1] == L'n') heading[n - 2] = L'\0';
  ConvertNewlineEscapes(heading);
  AppendHintLine(text, kPassTextChars, heading);
}

void Pass::AddLine(WCHAR* text, std::vector<int>& added, MsgBlock block, int row, bool cutHeading) {
  AddHeading(text, block, cutHeading);
  AppendHintLine(text, kPassTextChars, ui.MessageRow(block, row));
  added.push_back(row);
}

void Pass::ShowRefusal() {
  ConvertNewlineEscapes(refusal);
  ui.ShowMessage(refusal, ui.MessageRow(MsgBlock::Constraint, 0), MB_ICONWARNING | MB_OK);
}

int Pass::CollectRefusalTexts() {
  if (in.changedControl == 1539) return 0;
  int changed = FindControlFeatureRow(e.table, ctx.pageId, in.changedControl, ctx.devOptionIndex, e.deviceOptions);
  if (changed == kNoFeatureRow) return 0;
  int result = 0;
  const CSTGROUP& g = Group(kGroupProhibit);
  for (int r = g.first; r < g.first + g.count; ++r) {
    const CSTRULE& rule = Rule(r);
    for (int a = 0; a < rule.actionCount; ++a) {
      if (rule.actions[a].kind != kActionRefusal || GetRuleTargetRow(r) != changed) continue;
      int holds = 0;
      if (EvaluateRuleLenient(ctx, r, &holds) != kRuleEvaluated || holds == 0) continue;
      result = 1;
      int argument = rule.actions[a].argument;
      if (Contains(refusalRows, argument)) continue;
      UIFEATURE& target = Row(changed);
      int32_t index = TargetOptionIndex(r, changed);
      if (index == kOptionUnknown || index == kOptionEmpty || index == kOptionDefaultPaper) continue;
      int32_t value = GetOptionValue(target, index, e.builtinDefault);
      int32_t current = LoadFeatureValue(target.bound, target.width);
      if (target.bound != nullptr && (current == value || IsCustomPaperPair(e.table, changed, current, value))) {
        AddLine(refusal, refusalRows, MsgBlock::Constraint, argument, false);
      }
    }
  }
  return result;
}

int Pass::RefuseConstrainedChoice(int row, int32_t option) {
  int changed = FindControlFeatureRow(e.table, ctx.pageId, in.changedControl, ctx.devOptionIndex, e.deviceOptions);
  if (changed == kNoFeatureRow) return kRuleNotEvaluable;
  UIFEATURE& f = Row(row);
  if (changed != row || f.options == nullptr || option < 0 || option >= CountRowOptions(f.options)) return 0;
  const OPTIONITEM* o = RowOption(f.options, option);
  int32_t current = LoadFeatureValue(f.bound, f.width);
  if (RowConstrained(o) != 0 && f.bound != nullptr &&
      (current == o->value || IsCustomPaperPair(e.table, row, current, o->value))) {
    ShowRefusal();
    return kPassRefused;
  }
  return 0;
}

int Pass::CollectForcedChanges() {
  int result = 0;
  const CSTGROUP& g = Group(kGroupForced);
  for (int r = g.first; r < g.first + g.count; ++r) {
    const CSTRULE& rule = Rule(r);
    int holds = 0;
    int answer;
    // The Paper Setting dialog shows the media of the tray it edits, which
    // the record only takes on OK: evaluate against what the dialog holds.
    bool useKept = in.paperSettingDialog &&
                   ((in.changedControl == 1003 && in.oem != nullptr && in.keptInTray != in.oem->nDefaultSource) ||
                    in.changedControl == 1006);
    if (useKept) {
      int mediaRow = FindControlFeatureRow(e.table, ctx.pageId, 1003, -1, e.deviceOptions);
      if (mediaRow == kNoFeatureRow || Row(mediaRow).bound == nullptr || Row(mediaRow).width != kWidthI16) continue;
      int16_t saved;
      std::memcpy(&saved, Row(mediaRow).bound, sizeof(saved));
      std::memcpy(Row(mediaRow).bound, &in.keptMediaType, sizeof(saved));
      answer = EvaluateRule(ctx, r, rule.conditionCount, Changed(), nullptr, &holds);
      std::memcpy(Row(mediaRow).bound, &saved, sizeof(saved));
    } else {
      answer = EvaluateRule(ctx, r, rule.conditionCount, Changed(), nullptr, &holds);
    }
    if (answer != kRuleEvaluated || holds == 0) continue;
    int row = GetRuleTargetRow(r);
    if (row < 0 || Row(row).bound == nullptr) continue;
    int32_t index = TargetOptionIndex(r, row);
    if (index == kOptionUnknown) continue;
    UIFEATURE& target = Row(row);
    int32_t value = GetOptionValue(target, index, e.builtinDefault);
    if (value == kValueEmpty) continue;
    int32_t current = LoadFeatureValue(target.bound, target.width);
    if (IsColourBalanceRow(target)) {
      // The same colour in the other two sets must agree, else the value
      // counts as differing from every target.
      int member = ColourSetMember(in.oem, target.bound);
      if (member >= 0) {
        const auto* bytes = reinterpret_cast<const int8_t*>(in.oem);
        for (int base : kColourAdjustSetBases) {
          if (bytes[base + member] != static_cast<int8_t>(current)) current = 255;
        }
      }
    }
    if (current == value) {
      target.pending = -1;
      continue;
    }
    target.pending = value;
    forced[static_cast<size_t>(r)] = 1;
    if (!in.showMessages) continue;
    for (int a = 0; a < rule.actionCount; ++a) {
      if (rule.actions[a].kind != kActionQuestion) continue;
      int argument = rule.actions[a].argument;
      if (!Contains(questionRows, argument)) AddLine(question, questionRows, MsgBlock::Change, argument, false);
      result = 1;
    }
  }
  return result;
}

bool Pass::AskForcedChanges() {
  ConvertNewlineEscapes(question);
  return ui.ShowMessage(question, ui.MessageRow(MsgBlock::Change, 0), MB_ICONQUESTION | MB_YESNO) != IDNO;
}

const OPTIONITEM* Pass::ItemOption(const UIFEATURE& row, int32_t controlId, bool list, int index) {
  // Item data of a feature's list stands for one of the feature's options
  // (one of its rows, or a dialog's row or plain value of its value); a
  // stale pointer or another list's data stands for none and is not read.
  return ListItemOption(row.options, controlId, ui.ItemData(controlId, list, index));
}

void Pass::ShowValue(UIFEATURE& row, int index) {
  int32_t value = row.pending;
  switch (row.kind) {
    case kCombo:
    case kList: {
      bool list = row.kind == kList;
      int count = ui.ItemCount(row.controlId, list);
      if (RowKeywordIs(row, "DoubleSides") && !list) {
        // Items stand for choices whose mapped value differs from the
        // setting's: pick the item whose choice maps to the new value.
        for (int i = 0; i < count; ++i) {
          const OPTIONITEM* item = ItemOption(row, row.controlId, false, i);
          if (item == nullptr) continue;
          int n = CountRowOptions(row.options);
          for (int k = 0; k < n; ++k) {
            const OPTIONITEM* o = RowOption(row.options, k);
            if (row.options->rowSize < static_cast<int32_t>(sizeof(OPTIONITEM) + 5)) continue;
            int32_t mapped;
            std::memcpy(&mapped, reinterpret_cast<const uint8_t*>(o) + sizeof(OPTIONITEM), sizeof(mapped));
            uint8_t enabled = reinterpret_cast<const uint8_t*>(o)[sizeof(OPTIONITEM) + 4];
            if (mapped == item->value && o->value == value && enabled != 0) ui.SelectItem(row.controlId, false, i);
          }
        }
        break;
      }
      int pick = -1;
      for (int i = 0; i < count && pick < 0; ++i) {
        const OPTIONITEM* item = ItemOption(row, row.controlId, list, i);
        if (item != nullptr && item->value == value) pick = i;
      }
      ui.SelectItem(row.controlId, list, pick);
      break;
    }
    case kRadio: {
      int n = CountRowOptions(row.options);
      for (int k = 0; k < n; ++k) {
        const OPTIONITEM* o = RowOption(row.options, k);
        WCHAR keyword[32];
        WidenKeyword(o->keyword, keyword);
        const UIFEATURE* button = nullptr;
        if (wcsncmp(row.second, keyword, 32) == 0) {
          button = &row;
        } else {
          for (const UIFEATURE& other : e.table.rows) {
            if (&other != &row && wcsncmp(other.keyword, row.keyword, 32) == 0 &&
                wcsncmp(other.second, keyword, 32) == 0) {
              button = &other;
              break;
            }
          }
        }
        if (button != nullptr) ui.SetCheck(button->controlId, o->value == value ? BST_CHECKED : BST_UNCHECKED);
      }
      break;
    }
    case kEdit:
      // The edit's own change handler must not start a pass for this write.
      if (in.work != nullptr) in.work->flags |= kWorkConstraintEditWrite;
      if (!RowKeywordIs(row, "Paper_Width") && !RowKeywordIs(row, "Paper_Length")) ui.SetNumber(row.controlId, value);
      break;
    case kCheck:
      ui.SetCheck(row.controlId, value);
      break;
    default:
      break;
  }
  (void)index;
}

int Pass::ApplyForcedValue(int row, int rule) {
  if (forced[static_cast<size_t>(rule)] != 1) return 0;
  UIFEATURE& f = Row(row);
  if (f.pending == -1) {
    forced[static_cast<size_t>(rule)] = 0;
    return 0;
  }
  if (f.kind == kRadio && f.options == nullptr) {
    f.pending = -1;
    forced[static_cast<size_t>(rule)] = 0;
    return 0;
  }
  if (f.kind < kCombo || f.kind > kCheck) {
    f.pending = -1;
    forced[static_cast<size_t>(rule)] = 0;
    return 0;
  }
  StoreFeatureValue(f, f.pending);
  if (IsColourBalanceRow(f)) {
    // The same colour of every set takes the value, addressed by the sets' bases.
    int member = ColourSetMember(in.oem, f.bound);
    if (member >= 0) {
      auto* bytes = reinterpret_cast<uint8_t*>(in.oem);
      for (int base : kColourAdjustSetBases) bytes[base + member] = static_cast<uint8_t>(f.pending);
    }
  }
  if (ui.HasControl(f.controlId) && ctx.devOptionIndex < 0) ShowValue(f, row);
  f.pending = -1;
  forced[static_cast<size_t>(rule)] = 0;
  return 1;
}

int RunConstraintPass(CSTENGINE& engine, ConstraintPlatform& platform, const PASSINPUT& input) {
  // Outside the try, so that what the pass wrote can still be put back when
  // memory runs out.
  SETTINGSBEFORE before;
  std::optional<Pass> running;
  try {
    Pass& p = running.emplace(engine, platform, input);
    p.facts = platform.Facts();
    p.forced.assign(static_cast<size_t>(engine.db.RuleCount()), 0);
    p.pairRow.assign(static_cast<size_t>(engine.db.RuleCount()), -1);
    p.pairOption.assign(static_cast<size_t>(engine.db.RuleCount()), -1);
    p.pairHeld.assign(static_cast<size_t>(engine.db.RuleCount()), 0);
    if (p.Changed()) platform.InvalidatePage();

    // (a) Refusal of a forbidden choice.
    if (p.Changed()) {
      int t = p.CollectRefusalTexts();
      int u = p.CheckSpoolLayoutChoice(true);
      if (t != 0) {
        const CSTGROUP& g = p.Group(kGroupProhibit);
        for (int r = g.first; r < g.first + g.count; ++r) {
          int row = p.GetRuleTargetRow(r);
          if (row < 0) continue;
          int32_t h = p.TargetOptionIndex(r, row);
          if (h == kOptionUnknown || h == kOptionEmpty || h == kOptionDefaultPaper) continue;
          if (p.RefuseConstrainedChoice(row, h) == kPassRefused) return kPassRefused;
        }
      }
      if (u != 0) {
        p.ShowRefusal();
        return kPassRefused;
      }
    }

    // (b) Changes the new setting forces.
    int g = p.CollectForcedChanges();
    int o = 0;
    bool fourBind = engine.Desc().sw(DevSwitch::BindingEdge) != 0;
    if (StartsFollowUps(input.changedControl, fourBind)) o = p.CollectBuiltinFollowUps();

    // (c) The question; No changes nothing.
    if (p.Changed() && (g != 0 || o != 0)) {
      if (!p.AskForcedChanges()) {
        auto reset = [&](int row) {
          if (row >= 0 && row < engine.table.Count()) p.Row(row).pending = -1;
        };
        reset(engine.table.roles.stapleOp);
        reset(engine.table.roles.holePunchOp);
        return kPassDeclined;
      }
    }

    // (d) Apply and recompute.
    KeepSettings(p, before);
    const CSTGROUP& forced = p.Group(kGroupForced);
    for (int r = forced.first; r < forced.first + forced.count; ++r) {
      int row = p.GetRuleTargetRow(r);
      if (row < 0 || p.TargetOptionIndex(r, row) == kOptionUnknown) continue;
      p.ApplyForcedValue(row, r);
    }
    if (!p.followUps.Empty()) p.ApplyBuiltinFollowUps(p.followUps);
    FOLLOWUPLIST second;
    p.CollectBuiltinFollowUps2(&second);
    if (!second.Empty()) p.ApplyBuiltinFollowUps(second);
    p.UpdateFeatureEnables();
    platform.ClearHints();
    for (int r = forced.first; r < forced.first + forced.count; ++r) {
      int row = p.GetRuleTargetRow(r);
      if (row < 0 || !platform.HasControl(p.Row(row).controlId)) continue;
      int32_t h = p.TargetOptionIndex(r, row);
      if (h == kOptionUnknown) continue;
      p.RunRuleActions(r, row, h, nullptr, nullptr, nullptr);
    }
    p.UpdateAvailability();
    p.FillHints();
    p.CheckSpoolLayoutChoice(false);
    p.UpdateStopIconTips();
    platform.DrawStopIcons();
    platform.InvalidatePage();
    return kPassDone;
  } catch (const std::bad_alloc&) {
    // Without memory the pass cannot finish: what it wrote is put back, and a
    // changed control is answered as refused, so that its caller puts the
    // choice back too, as nothing was checked against the rules.
    if (running.has_value()) PutBackSettings(*running, before);
    return UnfinishedPassAnswer(input.changedControl);
  }
}
