// Passes over the model's rules on a recording page: one kind of rule at a
// time, then the built-in cases on a table of queue and host facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "common/devoption/devoption_list.h"
#include "common/devoption/tray_fitted.h"
#include "common/devoption/unit_fitted.h"
#include "common/oemdev/record_facts.h"
#include "common/resid/control_ids.h"
#include "engine_fixture.h"
#include "rule_image.h"

namespace {

constexpr int32_t kDoubleSidesCombo = 1286;
constexpr int32_t kMediaTypeCombo = 1003;
constexpr int32_t kInTrayCombo = 1006;
constexpr int32_t kPaperSizeCombo = 1000;

void SetInt16(OEMDEV& oem, int offset, int16_t value) {
  std::memcpy(reinterpret_cast<uint8_t*>(&oem) + offset, &value, sizeof(value));
}

std::wstring Row(EngineFixture& f, MsgBlock block, int row) { return f.page.MessageRow(block, row); }

// The texts joined as the pass joins them, escapes converted.
std::wstring Joined(EngineFixture& f, MsgBlock block, std::initializer_list<int> rows) {
  WCHAR text[1024] = {};
  for (int row : rows) AppendHintLine(text, 1024, f.page.MessageRow(block, row));
  ConvertNewlineEscapes(text);
  return text;
}

struct ModelPass : testing::Test {
  EngineFixture f;
  void SetUp() override {
    f.LoadModelRules();
    f.opt.DisplayConstMsg = 1;
  }
  // The Layout page with its 2-sided combo.
  int OnLayoutPage() {
    f.page.pageId = 101;
    int row = f.Row("DoubleSides");
    f.ShowCombo(row);
    return row;
  }
  // The automatic tray holds `media` (the detailed media of the model).
  void AutoTrayMedia(const char* media) {
    f.oem.nDefaultSource = 7;
    OPTIONITEM* o = f.Option(f.Row("MediaType"), media);
    ASSERT_NE(o, nullptr) << media;
    SetInt16(f.oem, 160, static_cast<int16_t>(o->value));
  }
};

}  // namespace

// Prohibition: the previous pass marks the option, the user's pick of it is
// put back with the refusal text, and the combo item carries its reason.
TEST_F(ModelPass, ProhibitionRefusesAMarkedChoice) {
  int row = OnLayoutPage();
  f.SetDevOption("OpDuplex", "DisOpDuplex");
  f.oem.nDuplex = 1;
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_TRUE(f.page.boxes.empty());
  EXPECT_EQ(f.Option(row, "Duplex")->constrained, 1);
  EXPECT_EQ(f.Option(row, "Booklet")->constrained, 1);
  EXPECT_EQ(f.Option(row, "Simplex")->constrained, 0);
  EXPECT_EQ((f.page.itemReasons[{kDoubleSidesCombo, 2}]), std::vector<int>{402});
  EXPECT_EQ((f.page.itemReasons[{kDoubleSidesCombo, 3}]), std::vector<int>{403});

  f.oem.nDuplex = 2;  // the user picks 2-sided
  EXPECT_EQ(f.Pass(kDoubleSidesCombo), kPassRefused);
  ASSERT_EQ(f.page.boxes.size(), 1u);
  EXPECT_EQ(f.page.boxes[0].caption, Row(f, MsgBlock::Constraint, 0));
  EXPECT_EQ(f.page.boxes[0].text, Joined(f, MsgBlock::Constraint, {1, 201}));
  EXPECT_EQ(f.page.boxes[0].type, static_cast<UINT>(MB_ICONWARNING | MB_OK));
}

// Forced value: the change that forces another asks first; Yes applies, No
// leaves every setting as it was and answers 100.
TEST_F(ModelPass, ForcedChangeAsksAndAppliesOnlyOnYes) {
  struct Case {
    int answer;
    int displayConstMsg;
    int result;
    uint8_t duplex;
    size_t boxes;
  };
  const Case cases[] = {
      {IDYES, 1, kPassDone, 1, 1},
      {IDNO, 1, kPassDeclined, 2, 1},
      {IDNO, 0, kPassDone, 1, 0},  // messages off: applied without a question
  };
  for (const Case& c : cases) {
    EngineFixture g;
    g.LoadModelRules();
    g.opt.DisplayConstMsg = static_cast<int16_t>(c.displayConstMsg);
    g.in.showMessages = c.displayConstMsg != 0;
    g.page.answer = c.answer;
    g.page.pageId = 100;
    g.ShowCombo(g.Row("MediaType"));
    g.oem.nDuplex = 2;
    g.oem.nDefaultSource = 7;
    SetInt16(g.oem, 160, static_cast<int16_t>(g.Option(g.Row("MediaType"), "Transparency")->value));
    EXPECT_EQ(g.Pass(kMediaTypeCombo), c.result) << c.answer << " " << c.displayConstMsg;
    EXPECT_EQ(g.oem.nDuplex, c.duplex) << c.answer << " " << c.displayConstMsg;
    ASSERT_EQ(g.page.boxes.size(), c.boxes);
    if (c.boxes == 1) {
      EXPECT_EQ(g.page.boxes[0].caption, Row(g, MsgBlock::Change, 0));
      EXPECT_EQ(g.page.boxes[0].text, Joined(g, MsgBlock::Change, {1, 202}));
    }
  }
}

// A pass that runs out of memory after it wrote its forced values puts them
// back, in the record and in the page's controls, and does not answer that
// it is done: a changed control is refused, so its caller puts it back too.
TEST(PassOutOfMemory, PutsBackWhatItWrote) {
  struct Case {
    int32_t changed;
    int result;
  };
  for (const Case& c : {Case{kMediaTypeCombo, kPassRefused}, Case{0, kPassDone}}) {
    EngineFixture g;
    g.LoadModelRules();
    g.opt.DisplayConstMsg = 1;
    g.SetDevOption("OpStaplerUnit", "EnaOpStaplerUnit");
    g.page.pageId = 100;
    g.ShowCombo(g.Row("MediaType"));
    g.page.controls.insert(IDC_FINISH_STAPLE);
    g.oem.bStaple = 1;
    g.oem.nDuplex = 2;
    g.oem.nDefaultSource = 7;
    SetInt16(g.oem, 160, static_cast<int16_t>(g.Option(g.Row("MediaType"), "Transparency")->value));
    const OEMDEV before = g.oem;
    g.page.outOfMemoryAtDraw = true;
    EXPECT_EQ(g.Pass(c.changed), c.result) << c.changed;
    // The pass wrote 1-sided and no staple, then put both back.
    EXPECT_EQ(std::memcmp(&g.oem, &before, sizeof(OEMDEV)), 0) << c.changed;
    EXPECT_EQ(g.page.checks[IDC_FINISH_STAPLE], 1) << c.changed;
    for (const UIFEATURE& row : g.engine.table.rows) EXPECT_EQ(row.pending, -1) << c.changed;
  }
}

// The media rules read the media of the chosen tray: choosing the tray asks
// about what they switch off, as choosing the media does; a change that
// steers neither asks nothing of them.
TEST_F(ModelPass, ChoosingTheTrayAsksAboutItsMediaRules) {
  struct Case {
    int32_t control;
    int answer;
    int result;
    uint8_t duplex;
    size_t boxes;
  };
  const Case cases[] = {
      {kInTrayCombo, IDYES, kPassDone, 1, 1},
      {kInTrayCombo, IDNO, kPassDeclined, 2, 1},
      {kPaperSizeCombo, IDYES, kPassDone, 2, 0},
  };
  for (const Case& c : cases) {
    EngineFixture g;
    g.LoadModelRules();
    g.opt.DisplayConstMsg = 1;
    g.in.showMessages = true;
    g.page.answer = c.answer;
    g.page.pageId = 100;
    g.ShowCombo(g.Row("InTray"));
    g.ShowCombo(g.Row("PaperSize"));
    g.oem.nDuplex = 2;
    g.oem.nDefaultSource = static_cast<int16_t>(g.Option(g.Row("InTray"), "InTray1")->value);
    // Every tray holds transparencies: the media setting reads the chosen tray's record.
    const auto transparency = static_cast<int16_t>(g.Option(g.Row("MediaType"), "Transparency")->value);
    for (PTINFO& tray : g.oem.PTInfoEach) tray.nPaperType2 = transparency;
    g.oem.PTInfoAuto.nPaperType2 = transparency;
    g.oem.nMediaType = transparency;
    EXPECT_EQ(g.Pass(c.control), c.result) << c.control << " " << c.answer;
    EXPECT_EQ(g.oem.nDuplex, c.duplex) << c.control << " " << c.answer;
    ASSERT_EQ(g.page.boxes.size(), c.boxes) << c.control;
    if (c.boxes == 1) {
      EXPECT_EQ(g.page.boxes[0].text, Joined(g, MsgBlock::Change, {1, 202}));
    }
  }
}

// At initialisation nothing is asked: forced values go in silently and the
// controls show them.
TEST_F(ModelPass, InitialisationAppliesSilently) {
  int row = OnLayoutPage();
  // The page offers the choices it fills in (the byte after the mapped value).
  struct Offered {
    UIFEATURE& row;
    void Set(uint8_t on) {
      for (int i = 0; i < CountRowOptions(row.options); ++i) {
        reinterpret_cast<uint8_t*>(RowOption(row.options, i))[sizeof(OPTIONITEM) + 4] = on;
      }
    }
    ~Offered() { Set(0); }
  } offered{f.At(row)};
  offered.Set(1);
  f.SetDevOption("OpDuplex", "DisOpDuplex");
  f.oem.nDuplex = 2;
  EXPECT_EQ(f.Pass(0), kPassDone);
  EXPECT_TRUE(f.page.boxes.empty());
  EXPECT_EQ(f.oem.nDuplex, 1);
  const OPTIONITEM* simplex = f.Option(row, "Simplex");
  ASSERT_TRUE(f.page.selected.count(kDoubleSidesCombo));
  EXPECT_EQ(f.page.items[kDoubleSidesCombo][static_cast<size_t>(f.page.selected[kDoubleSidesCombo])],
            reinterpret_cast<LPARAM>(simplex));
}

// Hint: a holding hint rule fills the hint lines of its feature's pages.
TEST_F(ModelPass, HintFillsTheHintLines) {
  OnLayoutPage();
  f.oem.nDuplex = 3;
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.page.hints[101], std::vector<int>{401});
  f.oem.nDuplex = 1;
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_TRUE(f.page.hints[101].empty());
}

// Two holding hint rules that give the same line: the page shows it once.
TEST(HintPass, ALineTwoRulesReachIsShownOnce) {
  EngineFixture f;
  const TestRule hint{1024, "DoubleSides", "Simplex", "", {{"Copies", "1", 1005}}, {0, 1017}, {{1032, 401}}};
  TestRule other = hint;
  other.actions = {{1032, 402}, {1032, 401}};
  f.LoadRules(WriteImage({hint, other}));
  ASSERT_EQ(f.Pass(0), kPassDone);
  ASSERT_FALSE(f.page.hints.empty());
  for (const auto& [page, rows] : f.page.hints) EXPECT_EQ(rows, (std::vector<int>{401, 402})) << page;
}

// Disable and stop icon while a forced rule holds; the marks clear when it
// no longer does.
TEST_F(ModelPass, MarksClearWhenTheRuleNoLongerHolds) {
  int row = OnLayoutPage();
  f.page.controls.insert(1065);  // the 2-sided label
  f.SetDevOption("OpDuplex", "DisOpDuplex");
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.At(row).disabled, 1);
  EXPECT_FALSE(f.page.enabled[kDoubleSidesCombo]);
  EXPECT_FALSE(f.page.enabled[1065]);
  EXPECT_TRUE(f.page.iconsShown[1113]);
  EXPECT_EQ(f.page.iconReasons[1113], std::vector<int>{401});

  f.SetDevOption("OpDuplex", "EnaOpDuplex");
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.At(row).disabled, 0);
  EXPECT_TRUE(f.page.enabled[kDoubleSidesCombo]);
  EXPECT_FALSE(f.page.iconsShown[1113]);
  EXPECT_EQ(f.Option(row, "Duplex")->constrained, 0);
  EXPECT_TRUE((f.page.itemReasons[{kDoubleSidesCombo, 2}]).empty());
}

// Availability is recomputed per (feature, option): one holding rule of
// several on the same option keeps it unavailable, with its reason.
TEST_F(ModelPass, AvailabilityCarriesTheReasonOfTheHoldingRule) {
  int row = OnLayoutPage();
  AutoTrayMedia("Labels");
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.Option(row, "Duplex")->constrained, 1);
  EXPECT_EQ((f.page.itemReasons[{kDoubleSidesCombo, 2}]), std::vector<int>{405});
  EXPECT_EQ((f.page.itemReasons[{kDoubleSidesCombo, 3}]), std::vector<int>{406});
  AutoTrayMedia("Plain");
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.Option(row, "Duplex")->constrained, 0);
}

// The staple position follows the binding edge: a question, then the
// position the model's table names.
TEST_F(ModelPass, StaplePositionFollowsTheBindingEdge) {
  f.page.pageId = 101;
  int staple = f.engine.table.roles.stapleOp;
  ASSERT_GE(staple, 0);
  f.ShowCombo(staple);
  f.oem.bStaple = 1;
  f.oem.nStapleMode = 5;  // 2 staples, left
  f.oem.nBinding = 17;    // top
  f.oem.nOutBin = 2;      // a finisher tray
  EXPECT_EQ(f.Pass(1046), kPassDone);
  ASSERT_EQ(f.page.boxes.size(), 1u);
  EXPECT_NE(f.page.boxes[0].text.find(Joined(f, MsgBlock::Change, {113})), std::wstring::npos);
  EXPECT_EQ(f.oem.nStapleMode, 7);
  EXPECT_EQ(f.page.items[1047][static_cast<size_t>(f.page.selected[1047])],
            reinterpret_cast<LPARAM>(f.Option(staple, "TwoStaplesTop")));
  // Picking a position that does not fit the binding is refused.
  f.page.boxes.clear();
  f.oem.nBinding = 16;  // right
  f.oem.nStapleMode = 5;
  EXPECT_EQ(f.Pass(1047), kPassRefused);
  ASSERT_EQ(f.page.boxes.size(), 1u);
  EXPECT_EQ(f.page.boxes[0].text, Joined(f, MsgBlock::Constraint, {1, 112}));
}

// Booklet and poster against the queue and the host, on a table of facts.
TEST(BuiltinCases, BookletAndPosterAgainstQueueAndHost) {
  struct Case {
    const char* what;
    bool rawOnly, hostEmf, standalone, zoomAuto;
    int32_t changed;
    std::initializer_list<int> rows;  // refusal rows, empty: not refused
  };
  const Case cases[] = {
      {"booklet, RAW-only queue", true, true, false, true, 1286, {1, 71}},
      {"booklet, host spools RAW", false, false, false, true, 1286, {1, 70}},
      {"booklet, manual zoom", false, true, false, false, 1286, {1, 72}},
      {"booklet, EMF and auto zoom", false, true, false, true, 1286, {}},
      {"poster, RAW-only queue", true, true, false, true, 1025, {31}},
      {"poster, host spools RAW", false, false, false, true, 1025, {30}},
      {"poster, manual zoom", false, true, false, false, 1025, {1, 72}},
      {"poster, EMF and auto zoom", false, true, false, true, 1025, {}},
      {"poster, RAW-only stand-alone", true, true, true, true, 1025, {}},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    f.LoadModelRules();
    f.page.pageId = 101;
    f.page.facts.rawOnly = c.rawOnly;
    f.page.hostEmf = c.hostEmf;
    f.in.standalone = c.standalone;
    f.oem.bScaleAuto = c.zoomAuto ? 1 : 0;
    if (c.changed == 1286) {
      f.oem.nDuplex = 3;
    } else {
      f.oem.bNup = 1;
      f.oem.nNup = 8;
    }
    int result = f.Pass(c.changed);
    if (c.rows.size() == 0) {
      EXPECT_EQ(result, kPassDone) << c.what;
      continue;
    }
    EXPECT_EQ(result, kPassRefused) << c.what;
    ASSERT_EQ(f.page.boxes.size(), 1u) << c.what;
    EXPECT_EQ(f.page.boxes[0].text, Joined(f, MsgBlock::Constraint, c.rows)) << c.what;
  }
}

TEST(BuiltinCases, BookletAndPosterOptionsAreMarked) {
  struct Case {
    bool rawOnly, standalone, zoomAuto;
    int booklet, poster;
  };
  const Case cases[] = {
      {true, false, true, 1, 1},  {true, true, true, 0, 1},   {false, false, false, 1, 1},
      {false, false, true, 0, 0}, {false, true, false, 0, 1},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    f.LoadModelRules();
    f.page.facts.rawOnly = c.rawOnly;
    f.in.standalone = c.standalone;
    f.oem.bScaleAuto = c.zoomAuto ? 1 : 0;
    ASSERT_EQ(f.Pass(0), kPassDone);
    EXPECT_EQ(f.Option(f.Row("DoubleSides"), "Booklet")->constrained, c.booklet);
    for (const char* poster : {"2x2", "3x3", "4x4"}) {
      EXPECT_EQ(f.Option(f.Row("Nup_op"), poster)->constrained, c.poster) << poster;
    }
  }
}

// EMF spooling switched on for a printer connection before NT 6 turns user
// authentication and account tracking off, but only once the user agrees.
TEST(BuiltinCases, SecurityIsTurnedOffOnlyOnYes) {
  struct Case {
    int answer;
    bool nt6;
    bool turnedOff;
    int result;
  };
  const Case cases[] = {
      {IDNO, false, false, kPassDeclined},
      {IDYES, false, true, kPassDone},
      {IDYES, true, false, kPassDone},  // NT 6: overlays only, security untouched
  };
  for (const Case& c : cases) {
    EngineFixture f;
    f.LoadModelRules();
    f.page.pageId = 107;
    f.page.answer = c.answer;
    f.page.facts = {true, false, false, c.nt6, true};
    f.in.standalone = true;
    f.opt.EMFSpool = 1;
    f.SetDevOption("DevUserAuthentication", "DevUserAuthentic_Engin");
    f.SetDevOption("DevAccountTrack", "DevAccountTrack_Ena");
    const DEVOPTITEM* list = f.model.model().options;
    EXPECT_EQ(f.Pass(2266), c.result);
    EXPECT_EQ(IsDevOptionValue(&f.opt, list, "DevUserAuthentication", "DevUserAuthentic_Dis") != 0, c.turnedOff);
    EXPECT_EQ(IsDevOptionValue(&f.opt, list, "DevAccountTrack", "DevAccountTrack_Dis") != 0, c.turnedOff);
    if (!c.nt6) {
      ASSERT_EQ(f.page.boxes.size(), 1u);
      EXPECT_NE(f.page.boxes[0].text.find(Joined(f, MsgBlock::Change, {155})), std::wstring::npos);
      EXPECT_NE(f.page.boxes[0].text.find(Joined(f, MsgBlock::Change, {156})), std::wstring::npos);
    }
  }
}

// The overlay question of a printer connection on NT 6 starts with its
// heading, also where the model's data give the case no line of its own:
// the question is never asked empty.
TEST(BuiltinCases, OverlayQuestionStartsWithItsHeading) {
  struct Case {
    int32_t changed;
    int32_t pageId;
    int ownRow;
    bool ownLine;
  };
  const Case cases[] = {
      {2266, 107, 153, true}, {2266, 107, 153, false}, {IDC_WO_WATERMARK, 104, 160, true},
      {IDC_WO_WATERMARK, 104, 160, false}};
  for (const Case& c : cases) {
    EngineFixture f;
    f.LoadRules(WriteImage({}));
    MSGSTRBLOCK texts;
    wcscpy(texts.Slot(0), L"Caption");
    wcscpy(texts.Slot(1), L"These change:\\n");
    if (c.ownLine) wcscpy(texts.Slot(static_cast<size_t>(c.ownRow)), L"Overlay");
    f.page.blocks[static_cast<size_t>(MsgBlock::Change)] = &texts;
    f.page.pageId = c.pageId;
    f.page.facts = {true, false, false, true, true};  // NT 6, a printer connection
    f.in.standalone = true;
    f.opt.EMFSpool = 1;
    f.opt.DisplayConstMsg = 1;
    f.oem.bOverlay = 1;
    f.oem.bWmk = 1;
    EXPECT_EQ(f.Pass(c.changed), kPassDone);
    ASSERT_EQ(f.page.boxes.size(), 1u) << c.changed << " " << c.ownLine;
    EXPECT_EQ(f.page.boxes[0].text, c.ownLine ? L"These change:\r\nOverlay" : L"These change:")
        << c.changed << " " << c.ownLine;
    EXPECT_EQ(f.page.boxes[0].caption, L"Caption");
  }
}

// Each pass asks the page's facts once.
TEST_F(ModelPass, FactsAreAskedOncePerPass) {
  OnLayoutPage();
  f.Pass(0);
  f.Pass(kDoubleSidesCombo);
  EXPECT_EQ(f.page.factQueries, 2);
}

// A forced colour balance reaches the same colour of all three colour
// adjustment sets, addressed by their bases, whichever set is bound; the
// fields after the third set stay as they were.
TEST(ColourBalance, ForcedValueReachesEverySetAndNothingElse) {
  for (uint8_t object : {0, 1}) {
    EngineFixture f;
    TestRule rule{1022, "ColAdj_Cyan", "12", "", {{"Copies", "1", 1005}}, {0, 1017}, {}};
    f.LoadRules(WriteImage({rule}));
    auto* bytes = reinterpret_cast<uint8_t*>(&f.oem);
    bytes[2184] = object;  // 1 with EachObject_op 1: the third set is bound
    bytes[2185] = 1;
    for (int base : {2186, 2197, 2208}) bytes[base + 4] = 12;
    bytes[2197 + 4] = 3;  // the second set differs: the colour counts as changed
    bytes[2222] = 0x55;
    bytes[2223] = 0x66;
    ASSERT_EQ(f.Pass(0), kPassDone);
    for (int base : {2186, 2197, 2208}) EXPECT_EQ(bytes[base + 4], 12) << "set at " << base;
    EXPECT_EQ(bytes[2222], 0x55);
    EXPECT_EQ(bytes[2223], 0x66);
  }
}

// A release rule puts its feature among those whose disabled flag every pass
// recomputes: a flag no holding rule sets any more is cleared.
TEST(ReleaseRule, ClearsAFlagNoRuleHolds) {
  for (bool withRelease : {true, false}) {
    EngineFixture f;
    TestRule release{1025, "Copies", "", "", {}, {}, {{1028, 0}}};
    TestRule other = SimpleRule(1024);  // a hint that keeps the database non-empty
    f.LoadRules(WriteImage(withRelease ? std::vector<TestRule>{release, other} : std::vector<TestRule>{other}));
    int copies = f.Row("Copies");
    f.page.controls.insert(1011);
    f.At(copies).disabled = 1;  // left by an earlier page's pass
    ASSERT_EQ(f.Pass(0), kPassDone);
    EXPECT_EQ(f.At(copies).disabled, withRelease ? 0 : 1);
  }
}

// The folding unit takes the large papers of the model as well as A4, Letter
// and Legal: a fold on them stays, a fold on a smaller paper is turned off.
TEST_F(ModelPass, FoldingKeepsThePapersTheUnitTakes) {
  struct Case {
    int16_t paper;
    uint8_t folding;
  };
  const Case cases[] = {{8, 1} /* A3 */, {12, 1} /* B4 */, {3, 1} /* Tabloid */,
                        {9, 1} /* A4 */,  {1, 1} /* Letter */, {11, 0} /* A5 */};
  for (const Case& c : cases) {
    EngineFixture g;
    g.LoadModelRules();
    g.SetDevOption("OpSaddleKit", "EnaOpSaddleKit");
    g.oem.nPaperSize = c.paper;
    g.oem.bFolding = 1;
    EXPECT_EQ(g.Pass(0), kPassDone) << c.paper;
    EXPECT_EQ(g.oem.bFolding, c.folding) << c.paper;
  }
}

// The User Setting dialog's password edit carries the stop icon beside its
// group: a rule that greys the password shows the icon with its reason and
// greys the group's label and range text with it; when the rule no longer
// holds all comes back.
TEST(UserSettingPass, ARuleOnThePasswordShowsTheStopIconBesideItsGroup) {
  EngineFixture f;
  TestRule rule{1022, "SecPassword", "SecPassword", "", {{"OpHDD", "DisOpHDD", 1005}}, {0, 1017}, {{1028, 0}, {1031, 401}}};
  f.LoadRules(WriteImage({rule}));
  f.page.pageId = 131;
  f.page.controls = {2027, 1420, 1422, 1418, 1615};
  f.SetDevOption("OpHDD", "DisOpHDD");
  f.Pass(0);
  EXPECT_TRUE(f.page.IsStopIconShown(1615));
  EXPECT_EQ(f.page.iconReasons[1615], std::vector<int>{401});
  for (int id : {2027, 1420, 1422}) EXPECT_FALSE(f.page.enabled[id]) << id;
  f.SetDevOption("OpHDD", "EnaOpHDD");
  f.page.iconReasons.clear();
  f.Pass(0);
  EXPECT_FALSE(f.page.IsStopIconShown(1615));
  for (int id : {2027, 1420, 1422}) EXPECT_TRUE(f.page.enabled[id]) << id;
}

// The Basic page's settings carry the stop icons beside them in its
// template; a forced rule with a tip shows the paper source's icon with the
// rule's reason while it holds.
TEST_F(ModelPass, BasicPageStopIconsFollowTheirRules) {
  const std::pair<const char*, int32_t> icons[] = {
      {"InTray", 1110},     {"Collate", 1111},      {"ZoomValue", 1115},    {"JobRetention", 1140},
      {"JobOffset", 2242},  {"MediaType", 1108},    {"AuthenticationSetting", 2504},
      {"PaperOption1", 0},  // the model has no paper option 1: its icon never shows
  };
  for (const auto& [keyword, icon] : icons) {
    const int row = f.Row(keyword);
    ASSERT_GE(row, 0) << keyword;
    EXPECT_EQ(f.At(row).stopIconId, icon) << keyword;
  }

  f.page.pageId = 100;
  const int tray = f.Row("InTray"), paper = f.Row("PaperSize");
  f.ShowCombo(tray);
  f.ShowCombo(paper);
  f.page.controls.insert(1110);
  f.oem.nPaperSize = static_cast<int16_t>(f.Option(paper, "Env10")->value);
  f.oem.nDefaultSource = static_cast<int16_t>(f.Option(tray, "InTray1")->value);
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.oem.nDefaultSource, f.Option(tray, "InTrayManual")->value);
  EXPECT_TRUE(f.page.IsStopIconShown(1110));
  EXPECT_EQ(f.page.iconReasons[1110], std::vector<int>{414});

  f.oem.nPaperSize = static_cast<int16_t>(f.Option(paper, "Letter")->value);
  f.page.iconReasons.clear();
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_FALSE(f.page.IsStopIconShown(1110));
}

// Each icon in sight says why its own control is held, in the model's own
// words: a rule's icon by the row of the rule that holds, a fixed icon by
// its row (the booklet's row serves both the print type's icon and the
// watermark's, so it speaks of both); no reason names another program, and
// no reason or hint names a control this model's pages lack.
TEST_F(ModelPass, EachIconsReasonSpeaksOfItsOwnControl) {
  f.page.pageId = 100;
  f.page.controls.insert({IDC_BASIC_COLLATE, IDC_BASIC_COLLATE_STOP});
  f.SetDevOption("OpStaplerUnit", "EnaOpStaplerUnit");
  f.oem.bStaple = 1;
  f.oem.bCollate = 0;
  ASSERT_EQ(f.Pass(0), kPassDone);
  EXPECT_EQ(f.oem.bCollate, 1);
  EXPECT_TRUE(f.page.IsStopIconShown(IDC_BASIC_COLLATE_STOP));
  const std::vector<int>& collate = f.page.iconReasons[IDC_BASIC_COLLATE_STOP];
  ASSERT_EQ(collate.size(), 1u);
  EXPECT_NE(Row(f, MsgBlock::ToolTip, collate[0]).find(L"collated"), std::wstring::npos);

  const struct {
    int icon, row;
    const wchar_t* words;
  } fixed[] = {{1108, 40, L"Paper Setting... on the Basics page"},
               {1113, 154, L"Pages per Sheet"},
               {2216, 154, L"watermark"},
               {2264, 302, L"Spreadsheet Job Control"},
               {2264, 302, L"cannot be changed here"},
               {2264, 302, L"Restore Defaults"}};
  for (const auto& c : fixed) {
    EXPECT_NE(Row(f, MsgBlock::ToolTip, c.row).find(c.words), std::wstring::npos) << c.icon << " row " << c.row;
  }
  for (int row = 1; row < static_cast<int>(kMsgSlots); ++row) {
    EXPECT_EQ(Row(f, MsgBlock::ToolTip, row).find(L"Excel"), std::wstring::npos) << "row " << row;
    for (const MsgBlock block : {MsgBlock::ToolTip, MsgBlock::Hint}) {
      // The Layout page shows no Combination list on this model.
      EXPECT_EQ(Row(f, block, row).find(L"Combination"), std::wstring::npos) << "row " << row;
    }
  }
}

// The finisher's output tray is part of the finisher: on the Configure page,
// after an acquisition found the tray, the finisher row says installed and
// the hint that it is missing goes; without the tray the finisher stays as
// the user set it.
TEST_F(ModelPass, TheFinishersOutputTrayBringsTheFinisher) {
  f.page.pageId = 102;
  const DEVOPTITEM* list = f.model.model().options;
  const int finisher = FindDevOption(list, "OpStaplerUnit");
  ASSERT_GE(finisher, 0);
  struct Case {
    const char* tray;
    const char* finisherSet;
    const char* finisherAfter;
    bool hint;
  };
  const Case cases[] = {
      {"EnaOpOutTray1", "DisOpStaplerUnit", "EnaOpStaplerUnit", false},
      {"DisOpOutTray1", "DisOpStaplerUnit", "DisOpStaplerUnit", true},
      {"DisOpOutTray1", "EnaOpStaplerUnit", "EnaOpStaplerUnit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tray) + " " + c.finisherSet);
    f.SetDevOption("OpOutTray1", c.tray);
    f.SetDevOption("OpStaplerUnit", c.finisherSet);
    f.page.hints.clear();
    ASSERT_EQ(f.Pass(0), kPassDone);
    const int after = FindDevOptChoice(list[finisher].pChoices, c.finisherAfter);
    EXPECT_EQ(f.opt.Option[finisher], list[finisher].pChoices[after].head.value);
    const std::vector<int>& hints = f.page.hints[102];
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 410) > 0, c.hint);
  }
}

// A finishing unit the printer lacks greys its setting on the Finish page and
// shows the setting's stop icon with the reason; with the unit installed the
// icon goes.
TEST_F(ModelPass, MissingFinishingUnitsShowTheirStopIcons) {
  struct Case {
    const char* feature;
    const char* unit;
    const char* absent;
    const char* present;
    int tip;
  };
  const Case cases[] = {
      {"Staple", "OpStaplerUnit", "DisOpStaplerUnit", "EnaOpStaplerUnit", 418},
      {"HolePunch", "OpPunchKit", "DisOpPunchKit", "EnaOpPunchKit", 419},
      {"Folding", "OpSaddleKit", "DisOpSaddleKit", "EnaOpSaddleKit", 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    f.page.pageId = 110;
    const int row = f.Row(c.feature);
    ASSERT_GE(row, 0);
    const int icon = f.At(row).stopIconId;
    ASSERT_NE(icon, 0);
    f.page.controls.insert(f.At(row).controlId);
    f.page.controls.insert(icon);
    f.SetDevOption(c.unit, c.absent);
    f.page.iconReasons.clear();
    ASSERT_EQ(f.Pass(0), kPassDone);
    EXPECT_FALSE(f.page.enabled[f.At(row).controlId]);
    EXPECT_TRUE(f.page.IsStopIconShown(icon));
    EXPECT_EQ(f.page.iconReasons[icon], std::vector<int>{c.tip});
    f.SetDevOption(c.unit, c.present);
    f.page.iconReasons.clear();
    ASSERT_EQ(f.Pass(0), kPassDone);
    EXPECT_FALSE(f.page.IsStopIconShown(icon));
  }
}

// The rules of the sign-in dialogs act on the dialogs' own controls: a rule
// greys the server button and Verify of the authentication dialog, and the
// server list and entries of the server dialog with their labels; when it no
// longer holds they come back. The server list keeps its entries and its
// selection (its items carry server numbers, which no pass reads).
TEST(SignInPass, RulesGreyTheDialogsControlsAndTheirLabels) {
  struct Case {
    int page;
    const char* keyword;
    std::vector<int> greyed;
  };
  const Case cases[] = {
      {2171, "AuthenticationSVSetting", {2174}},
      {2171, "Verify", {2177}},
      {2178, "ServerSetting", {2180, 2179}},
      {2178, "TreeDomainName", {2182, 2181}},
      {2178, "ExpenseCode", {2184, 2183}},
      {2178, "ExpenseCodePassword", {2186, 2185}},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    TestRule rule{1022, c.keyword, "", "", {{"OpHDD", "DisOpHDD", 1005}}, {0, 1017}, {{1028, 0}}};
    f.LoadRules(WriteImage({rule}));
    f.page.pageId = c.page;
    f.page.controls = c.page == 2171 ? std::set<int32_t>{2174, 2177}
                                     : std::set<int32_t>{2179, 2180, 2181, 2182, 2183, 2184, 2185, 2186};
    f.page.items[2180] = {1, 2, 5};
    f.SetDevOption("OpHDD", "DisOpHDD");
    f.Pass(0);
    for (int id : c.greyed) EXPECT_FALSE(f.page.enabled[id]) << c.keyword << " " << id;
    EXPECT_EQ(f.page.items[2180], (std::vector<LPARAM>{1, 2, 5})) << c.keyword;
    EXPECT_EQ(f.page.selected.count(2180), 0u) << c.keyword;
    f.SetDevOption("OpHDD", "EnaOpHDD");
    f.Pass(0);
    for (int id : c.greyed) EXPECT_TRUE(f.page.enabled[id]) << c.keyword << " " << id;
  }
}

// The Edit Watermark dialog's rows name its fields, not their labels: a rule
// greys the field with its spin, label, range and slider, and the other
// fields stay free; a rule's tip on New, Delete or Sharing shows the stop
// icon beside it.
TEST(WatermarkDialogPass, RulesGreyEachFieldWithItsCompanions) {
  struct Case {
    const char* keyword;
    std::vector<int> greyed;
    int icon;
  };
  const Case cases[] = {
      {"WM_Name", {1677, 1682}, 0},
      {"WM_String", {1678, 1683}, 0},
      {"WM_Size", {1689, 1349, 1688, 1690}, 0},
      {"WM_Pos_X", {1443, 1444, 1442, 1445, 1697, 1700, 1701}, 0},
      {"WM_Pos_Y", {1447, 1448, 1446, 1449, 1696, 1698, 1699}, 0},
      {"WM_Angle", {1344, 1346, 1383, 1384}, 0},
      {"WM_Add", {1602}, 2217},
      {"WM_Delete", {1684}, 2218},
      {"WM_Sharing", {1581}, 2219},
  };
  std::set<int32_t> dialog = {1602, 1684, 1581, 2217, 2218, 2219};
  for (const Case& c : cases) dialog.insert(c.greyed.begin(), c.greyed.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    EngineFixture f;
    TestRule rule{1022, c.keyword, "", "", {{"OpHDD", "DisOpHDD", 1005}}, {0, 1017}, {{1028, 0}, {1031, 401}}};
    f.LoadRules(WriteImage({rule}));
    f.page.pageId = 111;
    f.page.controls = dialog;
    f.SetDevOption("OpHDD", "DisOpHDD");
    f.Pass(0);
    for (int id : c.greyed) EXPECT_FALSE(f.page.enabled[id]) << id;
    for (const auto& [id, on] : f.page.enabled) {
      const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
      EXPECT_TRUE(greyed || on) << id << " is free";
    }
    for (int icon : {2217, 2218, 2219}) EXPECT_EQ(f.page.IsStopIconShown(icon), icon == c.icon) << icon;
    f.SetDevOption("OpHDD", "EnaOpHDD");
    f.Pass(0);
    for (int id : c.greyed) EXPECT_TRUE(f.page.enabled[id]) << id;
    EXPECT_FALSE(c.icon != 0 && f.page.IsStopIconShown(c.icon));
  }
}

// Toner save and the fine gray levels of 600 dpi. A record that holds both
// (a preset stored with both, the sheet opening) takes plain 600 dpi without
// a question and keeps its toner save; other resolutions, and the gray
// levels without toner save, stay. Ticking toner save over the gray levels
// asks first (No keeps both as they were); choosing the gray levels with
// toner save on is refused with the reason.
TEST_F(ModelPass, TonerSaveTakesPlain600DpiForTheGrayLevels) {
  enum Change { kNone, kResolution, kTonerSave };
  struct Case {
    uint8_t tonerSave;
    const char* resolution;  // the record's, or the one the user picks
    Change change;
    int answer;          // to a question
    const char* after;   // the resolution after the pass
    int pass;            // what the pass answers
    const wchar_t* box;  // words of the message shown, or null for none
  };
  const Case cases[] = {
      {1, "600dpi_4bit", kNone, IDYES, "600dpi_1bit", kPassDone, nullptr},
      {1, "600dpi_1bit", kNone, IDYES, "600dpi_1bit", kPassDone, nullptr},
      {1, "1200dpi_1bit", kNone, IDYES, "1200dpi_1bit", kPassDone, nullptr},
      {0, "600dpi_4bit", kNone, IDYES, "600dpi_4bit", kPassDone, nullptr},
      {1, "600dpi_1bit", kResolution, IDYES, "600dpi_1bit", kPassDone, nullptr},
      {1, "1200dpi_1bit", kResolution, IDYES, "1200dpi_1bit", kPassDone, nullptr},
      {0, "600dpi_4bit", kResolution, IDYES, "600dpi_4bit", kPassDone, nullptr},
      {1, "600dpi_4bit", kResolution, IDYES, "600dpi_4bit", kPassRefused, L"Toner Save"},
      {1, "600dpi_4bit", kTonerSave, IDYES, "600dpi_1bit", kPassDone, L"Resolution: 600 dpi"},
      {1, "600dpi_4bit", kTonerSave, IDNO, "600dpi_4bit", kPassDeclined, L"Resolution: 600 dpi"},
      {1, "1200dpi_1bit", kTonerSave, IDYES, "1200dpi_1bit", kPassDone, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.resolution << " change " << c.change << " answer " << c.answer);
    EngineFixture g;
    g.LoadModelRules();
    g.opt.DisplayConstMsg = 1;
    g.in.showMessages = true;
    g.page.pageId = 2531;
    g.page.answer = c.answer;
    const int row = g.Row("Resolution"), toner = g.Row("TonerSave");
    g.ShowCombo(row);
    g.page.controls.insert(g.At(toner).controlId);
    g.oem.bTonerSave = c.tonerSave;
    if (c.change == kResolution) {
      // The page's pass marks the list's rows before the user picks one.
      g.oem.byResolution = static_cast<uint8_t>(g.Option(row, "1200dpi_1bit")->value);
      EXPECT_EQ(g.Pass(0), kPassDone);
    }
    g.oem.byResolution = static_cast<uint8_t>(g.Option(row, c.resolution)->value);
    const int changed = c.change == kResolution ? g.At(row).controlId : c.change == kTonerSave ? g.At(toner).controlId : 0;
    EXPECT_EQ(g.Pass(changed), c.pass);
    EXPECT_EQ(g.oem.byResolution, g.Option(row, c.after)->value);
    EXPECT_EQ(g.oem.bTonerSave, c.tonerSave);
    if (c.box == nullptr) {
      EXPECT_TRUE(g.page.boxes.empty());
    } else {
      ASSERT_EQ(g.page.boxes.size(), 1u);
      EXPECT_NE(g.page.boxes[0].text.find(c.box), std::wstring::npos);
    }
  }
}

// The form management dialog's location: the device keeps forms on its hard
// disk and its memory card; while the card cannot hold forms the rules grey
// the location with its label and show the location's stop icon with the
// reason. The rules never write the location: it also names where the
// chosen form is, which a pass on any page must leave alone.
TEST_F(ModelPass, TheOverlayLocationIsGreyWhileTheCardCannotHoldForms) {
  struct Case {
    const char* card;
    bool stopped;
  };
  const Case cases[] = {
      {"DisOpMemoryCard1", true},
      {"EnaOpMemoryCard1CNG", true},
      {"EnaOpMemoryCard1COK", false},
      {"EnaOpMemoryCard1", false},  // a card in a state the printer does not tell: the user knows
  };
  const int row = f.Row("OvlForm_Location");
  ASSERT_GE(row, 0);
  EXPECT_EQ(f.At(row).stopIconId, 1643);
  const int32_t card = f.Option(row, "OvlForm_MemoryCard1")->value;
  for (int page : {127, 194}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.card) + " on " + std::to_string(page));
      f.page.pageId = page;
      f.page.controls = {1617, 1619, 1643};
      f.page.enabled.clear();
      f.SetDevOption("OpMemoryCard1", c.card);
      f.oem.dwOvlSrcType = card;  // a form chosen on the card
      f.page.iconReasons.clear();
      ASSERT_EQ(f.Pass(0), kPassDone);
      EXPECT_EQ(f.oem.dwOvlSrcType, card);
      EXPECT_EQ(f.page.IsStopIconShown(1643), c.stopped);
      EXPECT_EQ(f.page.iconReasons[1643], c.stopped ? std::vector<int>{446} : std::vector<int>{});
      EXPECT_EQ(f.page.enabled[1617], !c.stopped);
      EXPECT_EQ(f.page.enabled[1619], !c.stopped);
    }
  }
  EXPECT_NE(Row(f, MsgBlock::ToolTip, 446)[0], L'\0');
}

// A kept tray the printer's installed options say is not fitted: the rules
// show another tray for it (Auto Select for the job's, "Same as Document"
// for a cover's or the separator pages'), and the rendering plug-in's answer
// (DropTraysNotFitted) must be the same for every tray of the model and every
// use, so a job prints from the trays the pages show.
TEST_F(ModelPass, TheRulesAndTheJobAgreeOnTraysThatAreNotInstalled) {
  struct USE {
    TrayUse use;
    int16_t givesWay;  // what the tray becomes when it is not fitted
  };
  constexpr USE kUses[] = {{TrayUse::Job, kTrayAuto},
                           {TrayUse::FrontCover, kTrayNoneChosen},
                           {TrayUse::BackCover, kTrayNoneChosen},
                           {TrayUse::Separator, kTrayNoneChosen}};
  int checked = 0;
  for (const USE& use : kUses) {
    for (const INTRAYROW* tray = f.model.desc()->InTrayRows; tray->head.keyword[0] != '\0'; ++tray) {
      const char* option = TrayOptionKeyword(tray->head.keyword);
      if (option == nullptr) continue;
      for (const char* state : {"Ena", "Dis"}) {
        SCOPED_TRACE(testing::Message() << "use " << static_cast<int>(use.use) << " " << tray->head.keyword << " "
                                        << state);
        EngineFixture g;
        g.LoadModelRules();
        const std::string choice = std::string(state) + option;
        const int at = FindDevOption(g.model.model().options, option);
        if (at < 0 || FindDevOptChoice(g.model.model().options[at].pChoices, choice.c_str()) < 0) continue;
        g.SetDevOption(option, choice.c_str());
        g.oem.bFrontCover = g.oem.bBackCover = g.oem.CoverPrinter.bSeparator = 1;
        const auto bin = static_cast<int16_t>(tray->head.value);
        TrayOfUse(g.oem, use.use) = bin;
        const bool absent = IsTrayNotInstalled(*g.model.desc(), &g.opt, g.model.model().options, bin);
        EXPECT_EQ(absent, std::string(state) == "Dis");
        OEMDEV job = g.oem;
        const DROPPEDTRAYS dropped = DropTraysNotFitted(*g.model.desc(), &g.opt, g.model.model().options, &job);
        EXPECT_EQ(dropped[use.use], absent ? bin : 0);
        EXPECT_EQ(TrayOfUse(job, use.use), absent ? use.givesWay : bin);
        g.Pass(0);
        EXPECT_EQ(TrayOfUse(g.oem, use.use), TrayOfUse(job, use.use)) << "the page and the job disagree";
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 4 * 7) << "trays 2 to 4 and the bypass tray installed and not, tray 1 installed, each use";
}

// A booklet is folded in the middle: choosing it over a corner staple and
// punched holes asks before they go, and No keeps everything as it was; a
// staple in the fold stays; a record read with both gives them up silently;
// another print type leaves them alone.
TEST_F(ModelPass, ABookletGivesUpACornerStapleAndHoles) {
  struct Case {
    const char* name;
    int32_t changed;
    uint8_t duplex, stapleMode;
    int answer;
    int result;
    uint8_t staple, punch;
    std::vector<int> question;  // rows after the question's first line; empty: no question
  };
  const Case cases[] = {
      {"booklet over a corner staple, No", kDoubleSidesCombo, 3, 3, IDNO, kPassDeclined, 1, 1, {250, 251}},
      {"booklet over a corner staple, Yes", kDoubleSidesCombo, 3, 3, IDYES, kPassDone, 0, 0, {250, 251}},
      {"booklet over an edge staple, Yes", kDoubleSidesCombo, 3, 5, IDYES, kPassDone, 0, 0, {250, 251}},
      {"booklet saddle-stitched", kDoubleSidesCombo, 3, 8, IDYES, kPassDone, 1, 0, {251}},
      {"a record read with both", 0, 3, 3, IDNO, kPassDone, 0, 0, {}},
      {"2-sided", kDoubleSidesCombo, 2, 3, IDNO, kPassDone, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture g;
    g.LoadModelRules();
    g.opt.DisplayConstMsg = 1;
    g.page.answer = c.answer;
    g.page.pageId = 101;
    g.ShowCombo(g.Row("DoubleSides"));
    for (const auto& [option, choice] : {std::pair{"OpStaplerUnit", "EnaOpStaplerUnit"},
                                         {"OpPunchKit", "EnaOpPunchKit"}, {"OpSaddleKit", "EnaOpSaddleKit"}})
      g.SetDevOption(option, choice);
    g.oem.bCollate = 1;
    g.oem.nOutBin = 2;  // a finisher tray
    g.oem.bStaple = 1;
    g.oem.nStapleMode = c.stapleMode;
    g.oem.bPunch = 1;
    g.oem.nPunchNum = 4;
    g.oem.nDuplex = c.duplex;
    EXPECT_EQ(g.Pass(c.changed), c.result);
    EXPECT_EQ(g.oem.bStaple, c.staple);
    EXPECT_EQ(g.oem.bPunch, c.punch);
    if (c.question.empty()) {
      EXPECT_TRUE(g.page.boxes.empty());
      continue;
    }
    ASSERT_EQ(g.page.boxes.size(), 1u);
    WCHAR text[1024] = {};
    AppendHintLine(text, 1024, g.page.MessageRow(MsgBlock::Change, 1));
    for (int row : c.question) AppendHintLine(text, 1024, g.page.MessageRow(MsgBlock::Change, row));
    ConvertNewlineEscapes(text);
    EXPECT_EQ(g.page.boxes[0].text, text);
  }
}

// While the booklet is chosen the Finish page greys Staple (but for the
// saddle stitch) and Hole Punch, each with its stop icon saying why.
TEST_F(ModelPass, ABookletGreysTheCornerStapleAndThePunch) {
  f.SetDevOption("OpStaplerUnit", "EnaOpStaplerUnit");
  f.SetDevOption("OpPunchKit", "EnaOpPunchKit");
  f.page.pageId = 110;
  f.page.controls.insert({IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_STOP, IDC_FINISH_PUNCH, IDC_FINISH_PUNCH_STOP});
  struct Case {
    uint8_t duplex, stapleMode;
    bool stapleGrey, punchGrey;
  };
  const Case cases[] = {{3, 3, true, true}, {3, 8, false, true}, {2, 3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "print type " << int{c.duplex} << ", staple " << int{c.stapleMode});
    f.oem.nDuplex = c.duplex;
    f.oem.nStapleMode = c.stapleMode;
    f.page.iconReasons.clear();
    ASSERT_EQ(f.Pass(0), kPassDone);
    EXPECT_EQ(f.page.enabled[IDC_FINISH_STAPLE], !c.stapleGrey);
    EXPECT_EQ(f.page.enabled[IDC_FINISH_PUNCH], !c.punchGrey);
    EXPECT_EQ(f.page.IsStopIconShown(IDC_FINISH_STAPLE_STOP), c.stapleGrey);
    EXPECT_EQ(f.page.IsStopIconShown(IDC_FINISH_PUNCH_STOP), c.punchGrey);
    EXPECT_EQ(f.page.iconReasons[IDC_FINISH_STAPLE_STOP], c.stapleGrey ? std::vector<int>{450} : std::vector<int>{});
    EXPECT_EQ(f.page.iconReasons[IDC_FINISH_PUNCH_STOP], c.punchGrey ? std::vector<int>{451} : std::vector<int>{});
  }
}

// A tray a use of the record does not ask for (its cover, separator pages or
// interleaves off) is left as it is: the job prints nothing from it.
TEST_F(ModelPass, TraysOfUsesSwitchedOffAreNotGivenUp) {
  EngineFixture g;
  g.LoadModelRules();
  g.SetDevOption("OpInTray4", "DisOpInTray4");
  constexpr int16_t kTray4 = 260;
  for (TrayUse use : {TrayUse::FrontCover, TrayUse::BackCover, TrayUse::Separator, TrayUse::Interleaf})
    TrayOfUse(g.oem, use) = kTray4;
  g.oem.bFrontCover = g.oem.bBackCover = g.oem.CoverPrinter.bSeparator = g.oem.bOHP = 0;
  OEMDEV job = g.oem;
  EXPECT_FALSE(DropTraysNotFitted(*g.model.desc(), &g.opt, g.model.model().options, &job).Any());
  EXPECT_EQ(std::memcmp(&job, &g.oem, sizeof job), 0);
  g.oem.bBackCover = 1;
  job = g.oem;
  const DROPPEDTRAYS dropped = DropTraysNotFitted(*g.model.desc(), &g.opt, g.model.model().options, &job);
  EXPECT_EQ(dropped[TrayUse::BackCover], kTray4);
  EXPECT_EQ(dropped[TrayUse::FrontCover] | dropped[TrayUse::Separator] | dropped[TrayUse::Interleaf], 0);
}

// A setting that needs a unit the printer's options say is not installed:
// the rules switch it off on the pages, and the rendering plug-in's answer
// (DropUnitsNotFitted) must switch off the same, so a job made while the
// pages showed another record of the printer prints as these options allow.
TEST_F(ModelPass, TheRulesAndTheJobAgreeOnUnitsThatAreNotInstalled) {
  struct UNITCASE {
    JobUnit unit;
    void (*ask)(OEMDEV&);
    bool (*asked)(const OEMDEV&);
  };
  const UNITCASE kCases[] = {
      {JobUnit::TwoSided, [](OEMDEV& o) { o.nDuplex = kDuplexTwoSided; }, [](const OEMDEV& o) { return !IsOneSided(o); }},
      {JobUnit::Booklet, [](OEMDEV& o) { o.nDuplex = kDuplexBooklet; }, [](const OEMDEV& o) { return !IsOneSided(o); }},
      {JobUnit::Staple, [](OEMDEV& o) { o.bStaple = 1, o.nStapleMode = 3; }, [](const OEMDEV& o) { return o.bStaple != 0; }},
      {JobUnit::HolePunch, [](OEMDEV& o) { o.bPunch = 1, o.nPunchNum = 1; }, [](const OEMDEV& o) { return o.bPunch != 0; }},
      {JobUnit::Fold, [](OEMDEV& o) { o.bFolding = 1; }, [](const OEMDEV& o) { return o.bFolding != 0; }},
      {JobUnit::CenterStapleFold, [](OEMDEV& o) { o.bCenterStapleFold = 1; },
       [](const OEMDEV& o) { return o.bCenterStapleFold != 0; }},
      // Finisher Tray 1: the pages refuse it when chosen, and leave a kept
      // one for the person to change.
      {JobUnit::FinisherTray, [](OEMDEV& o) { o.nOutBin = 2; }, [](const OEMDEV& o) { return o.nOutBin == 2; }},
  };
  for (const UNITCASE& c : kCases) {
    for (const char* state : {"Ena", "Dis"}) {
      const char* option = JobUnitOption(c.unit);
      SCOPED_TRACE(testing::Message() << option << " " << state << " unit " << static_cast<int>(c.unit));
      EngineFixture g;
      g.LoadModelRules();
      const std::string choice = std::string(state) + option;
      g.SetDevOption(option, choice.c_str());
      // The device reports the finisher through its output tray.
      if (std::strcmp(option, "OpStaplerUnit") == 0) g.SetDevOption("OpOutTray1", (std::string(state) + "OpOutTray1").c_str());
      const bool absent = std::string(state) == "Dis";
      EXPECT_EQ(IsOptionNotInstalled(g.model.model().options, &g.opt, option), absent);
      c.ask(g.oem);
      OEMDEV job = g.oem;
      const uint32_t dropped = DropUnitsNotFitted(*g.model.desc(), &g.opt, g.model.model().options, &job);
      EXPECT_EQ(dropped, absent ? 1u << static_cast<int>(c.unit) : 0u);
      EXPECT_EQ(c.asked(job), !absent);
      if (!absent || c.unit == JobUnit::FinisherTray) continue;
      g.Pass(0);
      EXPECT_FALSE(c.asked(g.oem)) << "the pages keep what the job gives up";
    }
  }
}

// What the printing preferences' read of the device differs in from the
// stored options, among the options jobs depend on: trays and units, by the
// names the Configure page lists.
TEST_F(ModelPass, TheOptionsJobsDependOnThatAReadChangesAreNamed) {
  EngineFixture stored;
  stored.LoadModelRules();
  EngineFixture read;
  read.LoadModelRules();
  const DEVOPTITEM* list = stored.model.model().options;
  WCHAR names[128] = {};
  EXPECT_EQ(JobOptionsDiffering(list, &stored.opt, &read.opt, names, std::size(names)), 0);
  EXPECT_STREQ(names, L"");
  stored.SetDevOption("OpInTray4", "DisOpInTray4");
  read.SetDevOption("OpInTray4", "EnaOpInTray4");
  stored.SetDevOption("OpStaplerUnit", "DisOpStaplerUnit");
  read.SetDevOption("OpStaplerUnit", "EnaOpStaplerUnit");
  EXPECT_EQ(JobOptionsDiffering(list, &stored.opt, &read.opt, names, std::size(names)), 2);
  EXPECT_STREQ(names, L"Tray 4, Finisher");
  // Options no job depends on (the memory) are not named.
  const int memory = FindDevOption(list, "OpMemory");
  ASSERT_GE(memory, 0);
  ASSERT_GE(CountDevOptChoices(list[memory].pChoices), 2);
  read.opt.Option[memory] = stored.opt.Option[memory] == 0 ? 1 : 0;
  EXPECT_EQ(JobOptionsDiffering(list, &stored.opt, &read.opt, names, 5), 2);
  EXPECT_STREQ(names, L"Tray");
}
