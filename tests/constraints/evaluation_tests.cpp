// Evaluating single rules against bound settings: option texts, compare
// codes, the postfix expression, numbers and custom paper sizes.
#include <gtest/gtest.h>

#include "dproc/uni/model/settings/page_paper_list.h"
#include "engine_fixture.h"
#include "rule_image.h"

namespace {

// One rule in an engine over the model, evaluated on the fixture's records.
struct OneRule {
  EngineFixture f;
  explicit OneRule(const TestRule& rule) {
    f.LoadRules(WriteImage({rule}));
    f.Bind();
  }
  int Evaluate(int* holds, int32_t changed = 0) {
    return EvaluateRule(f.Context(changed), 0, f.engine.db.rules[0].conditionCount, changed != 0, nullptr, holds);
  }
};

uint8_t* Bytes(OEMDEV& oem) { return reinterpret_cast<uint8_t*>(&oem); }

TestRule Rule(std::vector<TestCondition> conditions, std::vector<int32_t> tokens) {
  return TestRule{1022, "DoubleSides", "Simplex", "", std::move(conditions), std::move(tokens), {}};
}

}  // namespace

TEST(RuleEvaluation, ExpressionsCombineConditionResults) {
  // Copies is 1 in the model's defaults: "Copies eq 1" holds, "eq 2" does not.
  const TestCondition yes{"Copies", "1", 1005}, no{"Copies", "2", 1005};
  struct Case {
    std::vector<int32_t> tokens;
    int expected;
  };
  const Case cases[] = {
      {{0, 1, 1003, 1017}, 0}, {{0, 1, 1004, 1017}, 1}, {{1, 0, 1004, 1017}, 1},
      {{0, 1017}, 1},          {{1, 1017}, 0},          {{0, 0, 1003, 1, 1004, 1017}, 1},
  };
  for (const Case& c : cases) {
    TestRule r = Rule({yes, no}, c.tokens);
    OneRule one(r);
    int holds = -1;
    ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
    EXPECT_EQ(holds, c.expected) << testing::PrintToString(c.tokens);
  }
}

TEST(RuleEvaluation, CompareCodesWorkOnSignedValues) {
  struct Case {
    const char* option;
    int32_t compare;
    int expected;
  };
  // Copies is 1.
  const Case cases[] = {
      {"1", 1005, 1},  {"1", 1006, 0}, {"2", 1009, 1}, {"0", 1009, 0}, {"0", 1010, 1},
      {"1", 1011, 1},  {"1", 1012, 1}, {"0", 1011, 0}, {"1", 1013, 1}, {"2", 1014, 0},
      {"-5", 1010, 1}, {"1", 1007, 0}, {"1", 1008, 0}, {"1", 1004, 0}, {"1", 1015, 0},
  };
  for (const Case& c : cases) {
    OneRule one(Rule({{"Copies", c.option, c.compare}}, {0, 1017}));
    int holds = -1;
    ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
    EXPECT_EQ(holds, c.expected) << c.option << " " << c.compare;
  }
}

TEST(RuleEvaluation, OptionTextsAndSpecialValues) {
  struct Case {
    const char* what;
    TestCondition condition;
    int answer;
    int holds;
  };
  const Case cases[] = {
      // An empty option text compares as 0xFFFC: "not equal" holds for every real size.
      {"empty option, not equal", {"PaperSize", "", 1006}, kRuleEvaluated, 1},
      {"option keyword ignores case", {"DoubleSides", "simplex", 1005}, kRuleEvaluated, 1},
      {"the built-in default paper", {"PaperSize", "DefaultPaper", 1005}, kRuleEvaluated, 1},
      {"option the list lacks", {"DoubleSides", "Triplex", 1005}, kRuleNotEvaluable, -1},
      {"keyword the table lacks", {"NoSuchFeature", "On", 1005}, kRuleNotEvaluable, -1},
      {"feature without options", {"JobRetention", "Anything", 1005}, kRuleNotEvaluable, -1},
  };
  for (const Case& c : cases) {
    OneRule one(Rule({c.condition}, {0, 1017}));
    int holds = -1;
    EXPECT_EQ(one.Evaluate(&holds), c.answer) << c.what;
    if (c.answer == kRuleEvaluated) {
      EXPECT_EQ(holds, c.holds) << c.what;
    }
  }
}

TEST(RuleEvaluation, NumbersOfNumericFeatures) {
  struct Case {
    const wchar_t* text;
    int32_t value;
  };
  const Case cases[] = {
      {L"-5", -5},
      {L"  42", 42},
      {L"7x", 7},
      {L"2.4", 2},
      {L"2.5", 3},
      {L"-2.5", -3},
      {L"3.", 3},
      {L"99999999999", INT32_MAX},
      {L"-99999999999", -INT32_MAX},
      {L"", 0},
  };
  for (const Case& c : cases) {
    WCHAR text[32] = {};
    wcsncpy(text, c.text, 31);
    EXPECT_EQ(ParseOptionNumber(text), c.value) << testing::PrintToString(std::wstring(c.text));
  }
  // ZoomValue is a numeric edit: "-5" is the number itself.
  OneRule one(Rule({{"ZoomValue", "-5", 1010}}, {0, 1017}));
  int row = one.f.Row("ZoomValue");
  ASSERT_GE(row, 0);
  EXPECT_EQ(GetOptionValue(one.f.At(row), GetOptionIndex(L"-5", one.f.At(row)), nullptr), -5);
}

TEST(RuleEvaluation, ChangedControlMustBeNamed) {
  OneRule one(Rule({{"Copies", "1", 1005}}, {0, 1017}));
  int holds = -1;
  EXPECT_EQ(one.Evaluate(&holds, 1011), kRuleEvaluated);     // the Copies edit on page 100
  EXPECT_EQ(one.Evaluate(&holds, 1286), kRuleNotEvaluable);  // DoubleSides lives on page 101
  one.f.page.pageId = 101;
  EXPECT_EQ(one.Evaluate(&holds, 1286), kRuleNotConcerned);
}

TEST(RuleEvaluation, CustomPaperRetry) {
  // A user-paper condition holds on the second attempt when the current
  // paper is a custom size that the session's paper list offers.
  TestRule r = Rule({{"PaperSize", "UserPaper", 1005}}, {0, 1017});
  OneRule one(r);
  int row = one.f.engine.table.roles.paperSize;
  ASSERT_GE(row, 0);
  // The session's list: model papers (the user size among them), then the
  // printer's custom papers.
  PAPERENTRY papers[5] = {};
  for (PAPERENTRY& p : papers) p.row.head.rowSize = sizeof(PAPERENTRY);
  std::strcpy(papers[0].row.head.keyword, "A4");
  papers[0].row.head.value = papers[0].paperId = 9;
  std::strcpy(papers[1].row.head.keyword, "UserPaper");
  papers[1].row.head.value = papers[1].paperId = 256;
  std::strcpy(papers[2].row.head.keyword, "CustomPaper");
  papers[2].row.head.value = papers[2].paperId = 513;
  papers[2].width = 1500;
  papers[2].length = 2500;
  std::strcpy(papers[3].row.head.keyword, "ServerPaper");
  papers[3].row.head.value = papers[3].paperId = 0x1001;
  one.f.At(row).options = &papers[0].row.head;
  one.f.oem.nPaperSize = 513;
  one.f.Bind();
  int holds = -1;
  ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
  EXPECT_EQ(holds, 0);  // paper lists not built: no second attempt
  one.f.in.paperListsBuilt = true;
  ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
  EXPECT_EQ(holds, 1);
  one.f.oem.nPaperSize = 514;  // a custom id the list does not hold
  ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
  EXPECT_EQ(holds, 0);
  one.f.oem.nPaperSize = 0x1001;  // a spooler form the list offers is a custom size too
  ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
  EXPECT_EQ(holds, 1);
  one.f.oem.nPaperSize = 0x1002;
  ASSERT_EQ(one.Evaluate(&holds), kRuleEvaluated);
  EXPECT_EQ(holds, 0);

  // User-paper sizes compare the list entry of the current custom paper.
  one.f.oem.nPaperSize = 513;
  struct Case {
    const char* feature;
    const char* value;
    int32_t compare;
    int expected;
  };
  const Case cases[] = {{"UserPaper_Width", "1500", 1005, 1},
                        {"UserPaper_Width", "1400", 1010, 1},
                        {"UserPaper_Length", "2600", 1013, 0},
                        {"UserPaper_Length", "2500", 1011, 1}};
  for (const Case& c : cases) {
    OneRule size(Rule({{c.feature, c.value, c.compare}}, {0, 1017}));
    size.f.At(size.f.engine.table.roles.paperSize).options = &papers[0].row.head;
    size.f.oem.nPaperSize = 513;
    // The record's own user size is compared first: zero keeps it out.
    std::memset(Bytes(size.f.oem) + 81, 0, 4);
    size.f.in.paperListsBuilt = true;
    size.f.Bind();
    ASSERT_EQ(size.Evaluate(&holds), kRuleEvaluated) << c.feature;
    EXPECT_EQ(holds, c.expected) << c.feature << " " << c.value;
  }
  EXPECT_TRUE(IsCustomPaperPair(one.f.engine.table, row, 256, 0x1001));
  EXPECT_FALSE(IsCustomPaperPair(one.f.engine.table, row, 256, 9));
  EXPECT_FALSE(IsCustomPaperPair(one.f.engine.table, one.f.Row("Copies"), 513, 513));
}

TEST(FeatureBinding, RowsBindToTheSessionsFields) {
  EngineFixture f;
  f.LoadRules(WriteImage({}));
  f.Bind();
  auto offset = [&](const char* keyword) {
    int row = f.Row(keyword);
    EXPECT_GE(row, 0) << keyword;
    return row < 0 || f.At(row).bound == nullptr
               ? -1
               : static_cast<int>(static_cast<uint8_t*>(f.At(row).bound) - reinterpret_cast<uint8_t*>(&f.oem));
  };
  EXPECT_EQ(offset("DoubleSides"), 1450);
  EXPECT_EQ(offset("Copies"), 598);
  EXPECT_EQ(offset("ColAdj_Brightness"), 2222);  // the later entry wins
  EXPECT_EQ(offset("ColAdj_Cyan"), 2186 + 4);
  EXPECT_EQ(offset("Img_RGBProf"), 2622);  // the model has no ICC profiles per adjustment
  EXPECT_EQ(offset("Graph_Destination"), 3148);
  Bytes(f.oem)[2184] = 1;  // each object, first object set
  Bytes(f.oem)[2185] = 1;
  f.Bind();
  EXPECT_EQ(offset("ColAdj_Cyan"), 2208 + 4);
  Bytes(f.oem)[1469] = 1;  // binding shift in inches
  f.Bind();
  EXPECT_EQ(offset("BindShift_Front"), 1474);
  // Media of the current tray with the detailed media types; none beyond
  // the ten tray records or for a tray the model lacks.
  f.oem.nDefaultSource = 7;
  f.Bind();
  EXPECT_EQ(offset("MediaType"), 160);
  f.oem.nDefaultSource = 258;  // InTray2, the second entry after the automatic one
  f.Bind();
  EXPECT_EQ(offset("MediaType"), 203 + 43 * 1);
  f.oem.nDefaultSource = 999;
  f.Bind();
  EXPECT_EQ(offset("MediaType"), -1);
  // Device options bind to their selections; a pass about a device option
  // binds no OEMDEV field.
  int duplex = f.Row("OpDuplex");
  ASSERT_GE(duplex, 0);
  f.Bind(0);
  EXPECT_EQ(offset("DoubleSides"), -1);
  EXPECT_NE(f.At(duplex).bound, nullptr);
  EXPECT_EQ(f.At(duplex).printerSide, 1);
}

TEST(FeatureBinding, DeviceOptionsBeyondTheRecordStayUnbound) {
  EngineFixture f;
  f.LoadRules(WriteImage({}));
  // A table with more device option rows than the record has places.
  FEATURETABLE_RT table;
  UIFEATURE row{};
  row.devOption = 1;
  row.pending = -1;
  table.rows.assign(70, row);
  BINDINPUT b{};
  b.defs = f.defs.data();
  b.devOption = &f.opt;
  BindFeatureValues(&table, b);
  EXPECT_EQ(table.rows[63].bound, &f.opt.Option[63]);
  EXPECT_EQ(table.rows[64].bound, nullptr);
  EXPECT_EQ(table.rows[69].bound, nullptr);
}
