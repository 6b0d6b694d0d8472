// Reading constraint databases: the groups by kind, and files whose counts,
// tokens or kinds cannot be trusted.
#include <gtest/gtest.h>

#include <climits>

#include "dproc/uni/constraints/constraint_db.h"
#include "engine_fixture.h"
#include "rule_image.h"

namespace {

// The rules point into the database's own arrays, so the result has to reach the caller in place
// or by move; a member-wise copy would leave those pointers at the old buffers.
CONSTRAINTDB Parse(const std::vector<uint8_t>& image) {
  CONSTRAINTDB db;
  ParseConstraintDb(image.data(), image.size(), &db);
  return db;
}

std::vector<int32_t> Kinds(const CONSTRAINTDB& db) {
  std::vector<int32_t> kinds;
  for (const CSTRULE& r : db.rules) kinds.push_back(r.kind);
  return kinds;
}

}  // namespace

TEST(ConstraintDatabase, EmptyAndHeaderOnlyFilesHoldNoRules) {
  std::vector<uint8_t> none;
  CONSTRAINTDB db = Parse(none);
  EXPECT_EQ(db.RuleCount(), 0);
  std::vector<uint8_t> header = WriteImage({});
  db = Parse(header);
  EXPECT_EQ(db.RuleCount(), 0);
  for (const CSTGROUP& g : db.groups) EXPECT_EQ(g.count, 0);
  // A file cut inside its header reads the rest as zero.
  header.resize(20);
  EXPECT_EQ(Parse(header).RuleCount(), 0);
}

TEST(ConstraintDatabase, GroupsFollowTheKinds) {
  // A group is a kind, the index of its first rule and a count. In the split file the two 1022
  // rules come together at 0 and 1, which moves 1023 from file position 1 to index 2. A kind
  // without rules keeps its place in the group array with first 0 and count 0.
  struct Case {
    std::vector<int32_t> kinds;     // in file order
    std::vector<int32_t> expected;  // as the engine holds them
    CSTGROUP groups[4];
  };
  const Case cases[] = {
      {{1022, 1022, 1023, 1024}, {1022, 1022, 1023, 1024}, {{1022, 0, 2}, {1023, 2, 1}, {1024, 3, 1}, {1025, 0, 0}}},
      // A kind written in two runs is joined, file order kept within it.
      {{1022, 1023, 1022, 1025, 1024},
       {1022, 1022, 1023, 1024, 1025},
       {{1022, 0, 2}, {1023, 2, 1}, {1024, 3, 1}, {1025, 4, 1}}},
      // An unknown kind drops that rule only.
      {{1022, 1022, 1099, 1023}, {1022, 1022, 1023}, {{1022, 0, 2}, {1023, 2, 1}, {1024, 0, 0}, {1025, 0, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<TestRule> rules;
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      TestRule r = SimpleRule(c.kinds[i]);
      r.option = "Rule" + std::to_string(i);  // names the file position
      rules.push_back(r);
    }
    CONSTRAINTDB db = Parse(WriteImage(rules));
    EXPECT_EQ(Kinds(db), c.expected);
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(db.groups[g].kind, c.groups[g].kind);
      EXPECT_EQ(db.groups[g].first, c.groups[g].first) << "group " << g;
      EXPECT_EQ(db.groups[g].count, c.groups[g].count) << "group " << g;
    }
  }
  // Stable: the two forced rules of the split file keep their order.
  CONSTRAINTDB db = Parse(WriteImage({SimpleRule(1022), SimpleRule(1023), SimpleRule(1022)}));
  ASSERT_EQ(db.RuleCount(), 3);
  // Only the rules are regrouped; the condition array stays in file order. Each simple rule has
  // one condition, so the rule from file position 2 now stands at index 1 but still points at
  // condition 2.
  EXPECT_EQ(db.rules[0].conditions, db.conditions.data());
  EXPECT_EQ(db.rules[1].conditions, db.conditions.data() + 2);
}

TEST(ConstraintDatabase, RulesWithBadExpressionsAreDropped) {
  // The tokens form an expression in postfix order: a small number pushes that condition's result,
  // 1003 takes two results and leaves one, and 1017 ends it with a single result expected. So {0,
  // 1, 1003, 1017} goes from two entries to one and is kept, while {0, 1, 1017} ends with two and
  // is dropped.
  struct Case {
    const char* what;
    int conditions;
    std::vector<int32_t> tokens;
    bool kept;
  };
  std::vector<int32_t> deep;
  for (int i = 0; i < 21; ++i) deep.push_back(0);
  // Twenty pushes are the deepest stack allowed; nineteen times 1003 then brings it from 20 down
  // to 1 before the end token.
  std::vector<int32_t> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(0);
  for (int i = 0; i < 19; ++i) twenty.push_back(1003);
  twenty.push_back(1017);
  const Case cases[] = {
      {"sound", 2, {0, 1, 1003, 1017}, true},
      {"exactly twenty entries", 1, twenty, true},
      {"names a condition it lacks", 2, {0, 2, 1003, 1017}, false},
      {"negative condition", 1, {-3, 1017}, false},
      {"pops an empty stack", 1, {0, 1004, 1017}, false},
      {"more than twenty entries", 1, deep, false},
      {"no end", 2, {0, 1, 1003}, false},
      {"two results left", 2, {0, 1, 1017}, false},
  };
  for (const Case& c : cases) {
    TestRule r = SimpleRule(1022);
    r.conditions.assign(static_cast<size_t>(c.conditions), {"Copies", "1", 1005});
    r.tokens = c.tokens;
    // A sound rule of another kind follows, to show that dropping the first does not shift the
    // conditions and tokens read for the second.
    CONSTRAINTDB db = Parse(WriteImage({r, SimpleRule(1023)}));
    EXPECT_EQ(db.groups[kGroupForced].count, c.kept ? 1 : 0) << c.what;
    EXPECT_EQ(db.groups[kGroupProhibit].count, 1) << c.what;  // the next rule keeps its own slices
    EXPECT_EQ(db.dropped.size(), c.kept ? 0u : 1u) << c.what;
  }
}

TEST(ConstraintDatabase, CountsThatOverrunTheArraysStopTheWalk) {
  std::vector<TestRule> rules = {SimpleRule(1022), SimpleRule(1023), SimpleRule(1024)};
  struct Case {
    const char* what;
    void (*fix)(xqf::CstHeader&);
    int rules;
  };
  // The rules take their slices one after another, so the first one that does not fit ends the
  // walk and the rules before it stay. A token count of 3 covers the first rule but not the first
  // two, hence one rule. Where a whole array would lie outside the file, no rule is kept.
  const Case cases[] = {
      // The second rule's condition would lie past the header's array.
      {"conditions", [](xqf::CstHeader& h) { h.conditionCount = 1; }, 1},
      {"tokens", [](xqf::CstHeader& h) { h.tokenCount = 3; }, 1},
      {"actions and a rule count beyond the rules", [](xqf::CstHeader& h) { h.ruleCount = 5; }, 3},
      {"negative rule count", [](xqf::CstHeader& h) { h.ruleCount = -1; }, 0},
      {"huge condition count", [](xqf::CstHeader& h) { h.conditionCount = INT32_MAX; }, 0},
      {"arrays placed past the end", [](xqf::CstHeader& h) { h.tokens = 0x7FFFFFF0; }, 0},
  };
  for (const Case& c : cases) {
    CONSTRAINTDB db = Parse(WriteImage(rules, "Ver_Cst", c.fix));
    EXPECT_EQ(db.RuleCount(), c.rules) << c.what;
    for (const CSTRULE& r : db.rules) {
      // Every kept rule's slices lie inside the arrays.
      EXPECT_LE(r.conditions + r.conditionCount, db.conditions.data() + db.conditions.size()) << c.what;
      EXPECT_LE(r.tokens + r.tokenCount, db.tokens.data() + db.tokens.size()) << c.what;
      EXPECT_LE(r.actions + r.actionCount, db.actions.data() + db.actions.size()) << c.what;
    }
  }
  // A rule whose own token count is negative ends the walk there.
  std::vector<uint8_t> image = WriteImage(rules);
  // The header's rules field is a byte offset from the start of the image, not a pointer.
  auto* first = reinterpret_cast<xqf::CstRule*>(image.data() + reinterpret_cast<xqf::CstHeader*>(image.data())->rules);
  // With a negative count there is no telling where the next rule's slices begin, so the third
  // rule is lost too although it is sound itself.
  first[1].tokenCount = -2;
  EXPECT_EQ(Parse(image).RuleCount(), 1);
}

TEST(ConstraintDatabase, VersionKeyIsReadWithoutRegardToCase) {
  EXPECT_STREQ(ConstraintVersionText(Parse(WriteImage({}, "ver_cst"))), "7");
  EXPECT_STREQ(ConstraintVersionText(Parse(WriteImage({}, "VER_CST"))), "7");
  EXPECT_EQ(ConstraintVersionText(Parse(WriteImage({}, "Ver_Data"))), nullptr);
}

// The model's compiled rules: every one is read, grouped, and names only
// features, options and message rows the model has.
TEST(ModelRules, EveryRuleReadsAndResolves) {
  EngineFixture f;
  f.LoadModelRules();
  const CONSTRAINTDB& db = f.engine.db;
  EXPECT_TRUE(db.dropped.empty());
  EXPECT_GT(db.RuleCount(), 50);
  for (const CSTGROUP& g : db.groups) EXPECT_GT(g.count, 0) << "kind " << g.kind;
  EXPECT_STREQ(ConstraintVersionText(db), "3");
  // Loading builds the feature table and binding then fills it; the bound pointers checked below
  // come from this call.
  f.Bind();
  for (int r = 0; r < db.RuleCount(); ++r) {
    const CSTRULE& rule = db.rules[static_cast<size_t>(r)];
    const CSTRULEWORK& w = f.engine.work[static_cast<size_t>(r)];
    std::wstring target(reinterpret_cast<const wchar_t*>(rule.target.feature));
    ASSERT_GE(w.targetRow, 0) << "rule " << r;
    const UIFEATURE& t = f.At(w.targetRow);
    // Release and hint rules may come without a target option, so only the other kinds must name a
    // row that exists.
    if (rule.kind != kRuleRelease && rule.kind != kRuleHint) {
      EXPECT_LT(GetOptionIndex(reinterpret_cast<const WCHAR*>(rule.targetOption.option), t), kOptionEmpty)
          << "rule " << r << " target option";
      EXPECT_NE(t.bound, nullptr) << "rule " << r << " target unbound";
    }
    for (int c = 0; c < rule.conditionCount; ++c) {
      int row = w.conditionRows[static_cast<size_t>(c)];
      ASSERT_GE(row, 0) << "rule " << r << " condition " << c;
      EXPECT_NE(f.At(row).bound, nullptr) << "rule " << r << " condition " << c;
      // A condition may name the empty option, a target may not: here just an unknown keyword
      // fails, while above the index had to lie below kOptionEmpty.
      EXPECT_NE(GetOptionIndex(reinterpret_cast<const WCHAR*>(rule.conditions[c].option), f.At(row)), kOptionUnknown)
          << "rule " << r << " condition " << c;
    }
    int holds = -1;
    EXPECT_EQ(EvaluateRule(f.Context(), r, rule.conditionCount, false, nullptr, &holds), kRuleEvaluated)
        << "rule " << r;
    for (int a = 0; a < rule.actionCount; ++a) {
      const xqf::CstAction& action = rule.actions[a];
      MsgBlock block = action.kind == kActionQuestion  ? MsgBlock::Change
                       : action.kind == kActionRefusal ? MsgBlock::Constraint
                       : action.kind == kActionHint    ? MsgBlock::Hint
                                                       : MsgBlock::ToolTip;
      // Actions that disable show no text, nor does a tip of a release rule, so their argument is
      // not looked up as a message row.
      bool namesText = action.kind != kActionDisable && !(rule.kind == kRuleRelease && action.kind == kActionTip);
      if (namesText) {
        EXPECT_NE(f.page.MessageRow(block, action.argument)[0], L'\0') << "rule " << r << " action " << a;
      }
    }
  }
  // The texts the built-in cases show exist too.
  for (int row : {0, 1, 30, 31, 70, 71, 72}) EXPECT_NE(f.page.MessageRow(MsgBlock::Constraint, row)[0], L'\0') << row;
  for (int row : {0, 1, 152, 153, 155, 156, 157, 158, 160}) {
    EXPECT_NE(f.page.MessageRow(MsgBlock::Change, row)[0], L'\0') << row;
  }
}
