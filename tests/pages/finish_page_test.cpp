// The Finish page on a recording view over the model's finishing lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/resid/control_ids.h"
#include "dproc/uni/model/features/staple_punch_positions.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/finishing/finish_page.h"
#include "dproc/uni/pages/protocol/finish_positions.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "page_fixture.h"

namespace {

class FinishPageTest : public ::testing::Test {
 protected:
  FinishPageTest()
      : f({IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_OP, IDC_FINISH_PUNCH, IDC_FINISH_PUNCH_OP, IDC_FINISH_OUTPUT_TRAY,
           IDC_FINISH_OUTPUT_ORDER, IDC_FINISH_DEFAULT, IDC_FINISH_CENTER_STAPLE, IDC_FINISH_CENTER_ERASE,
           IDC_FINISH_FOLDING, IDC_FINISH_FOLDING_OP, IDC_FINISH_TRIM, IDC_FINISH_DIVIDE, IDC_FINISH_DIVIDE_LABEL,
           IDC_FINISH_DIVIDE_COUNT, IDC_FINISH_DIVIDE_SPIN, IDC_FINISH_DIVIDE_UNIT, IDC_FINISH_OUTPUT_TRAY_LABEL,
           IDC_FINISH_OUTPUT_ORDER_LABEL, IDC_FINISH_PILE_MODE, IDC_FINISH_TANDEM, IDC_FINISH_PERFECT_BINDING,
           IDC_FINISH_PERFECT_BINDING_SETTING, IDC_FINISH_TAB_IMAGE_SHIFT, IDC_FINISH_TAB_IMAGE_SHIFT_SETTING,
           IDC_FINISH_PAPER_ARRANGEMENT_LABEL, IDC_FINISH_PAPER_ARRANGEMENT}),
        finish(*f.env) {
    // The library's compiled limits, as the attach starts them.
    ResetPageLimits();
    finish.Init();
    finish.Refresh();
    f.view.ClearCalls();
  }
  void Command(WORD code, int id) {
    bool keep = false;
    finish.Command(code, static_cast<WORD>(id), &keep);
  }

  PageFixture f;
  FinishPage finish;
};

TEST_F(FinishPageTest, ListsAreTheModelsRowsInTheirOrder) {
  const DEVDESC* d = f.model.desc();
  for (auto [combo, count] : {std::pair{IDC_FINISH_STAPLE_OP, CountDescRows(d->StapleRows)},
                              std::pair{IDC_FINISH_PUNCH_OP, CountDescRows(d->HolePunchRows)},
                              std::pair{IDC_FINISH_OUTPUT_TRAY, CountDescRows(d->OutputTrayRows)},
                              std::pair{IDC_FINISH_OUTPUT_ORDER, CountDescRows(d->OutputOrderRows)}}) {
    EXPECT_EQ(f.view.ItemCount(combo), count) << combo;
    EXPECT_GT(count, 1) << combo;
  }
  EXPECT_EQ(f.view.ItemText(IDC_FINISH_STAPLE_OP, 0), L"1 Staple (Upper Left)");
  EXPECT_EQ(ItemValue(f.view, IDC_FINISH_STAPLE_OP, 0), 3);
  EXPECT_FALSE(f.view.IsEnabled(IDC_FINISH_STAPLE_OP)) << "positions wait for the staple check box";
}

TEST_F(FinishPageTest, AStaplePositionThroughTheRules) {
  f.view.SetCheck(IDC_FINISH_STAPLE, BST_CHECKED);
  Command(BN_CLICKED, IDC_FINISH_STAPLE);
  EXPECT_EQ(f.oem().bStaple, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_FINISH_STAPLE_OP));
  f.Choose(IDC_FINISH_STAPLE_OP, 4);
  Command(CBN_SELENDOK, IDC_FINISH_STAPLE_OP);
  EXPECT_EQ(f.oem().nStapleMode, 4);
  EXPECT_EQ(f.services.ruleCalls, (std::vector<int>{IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_OP}));

  // Saddle stitching that the rules refuse leaves the position as it was.
  f.services.answers = {101};
  f.view.ClearCalls();
  f.Choose(IDC_FINISH_STAPLE_OP, 8);
  Command(CBN_SELENDOK, IDC_FINISH_STAPLE_OP);
  EXPECT_EQ(f.oem().nStapleMode, 4);
  EXPECT_EQ(ItemValue(f.view, IDC_FINISH_STAPLE_OP, f.view.GetSel(IDC_FINISH_STAPLE_OP)), 4);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_EQ(f.work().viewHold.staple.held, 0);
}

TEST_F(FinishPageTest, AStoredValueNoRowHasGivesTheFirstRowInsteadOfTrappingThePage) {
  f.oem().nOutBin = 99;
  finish.Refresh();
  EXPECT_EQ(finish.Validate(), IDC_FINISH_OUTPUT_TRAY);
  EXPECT_EQ(f.view.GetSel(IDC_FINISH_OUTPUT_TRAY), 0);
  EXPECT_EQ(finish.Validate(), 0);
  EXPECT_EQ(f.oem().nOutBin, ItemValue(f.view, IDC_FINISH_OUTPUT_TRAY, 0));
}

TEST_F(FinishPageTest, LeavingChecksTheListsInTheirOrder) {
  // Two lists without a choice: the output tray is asked for before the
  // output order, one at a time.
  f.oem().nOutBin = 99;
  f.oem().nOutputMode = 99;
  finish.Refresh();
  EXPECT_EQ(finish.Validate(), IDC_FINISH_OUTPUT_TRAY);
  EXPECT_EQ(finish.Validate(), IDC_FINISH_OUTPUT_ORDER);
  EXPECT_EQ(finish.Validate(), 0);
  EXPECT_EQ(f.oem().nOutputMode, ItemValue(f.view, IDC_FINISH_OUTPUT_ORDER, 0));
}

TEST_F(FinishPageTest, ControlsOfFeaturesTheModelLacksAreHidden) {
  for (int id : {IDC_FINISH_CENTER_ERASE, IDC_FINISH_TRIM, IDC_FINISH_PILE_MODE, IDC_FINISH_TANDEM,
                 IDC_FINISH_PERFECT_BINDING, IDC_FINISH_PERFECT_BINDING_SETTING, IDC_FINISH_TAB_IMAGE_SHIFT,
                 IDC_FINISH_PAPER_ARRANGEMENT}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
  }
  for (int id : {IDC_FINISH_FOLDING, IDC_FINISH_FOLDING_OP, IDC_FINISH_CENTER_STAPLE, IDC_FINISH_DIVIDE,
                 IDC_FINISH_DIVIDE_COUNT}) {
    EXPECT_TRUE(f.view.IsVisible(id)) << id;
  }
  EXPECT_EQ(f.view.ItemCount(IDC_FINISH_FOLDING_OP), CountDescRows(f.model.desc()->FoldingRows));
  // Hidden features hold nothing that keeps the page.
  EXPECT_EQ(finish.Validate(), 0);
}

// The rows a binding side marks, by keyword, whatever order the model lists
// its positions in.
std::vector<std::string> Marked(SESSIONWORK* work, const POSITIONROW* rows) {
  ActiveConstraintMarks marks(work);
  std::vector<std::string> out;
  for (const POSITIONROW* row = rows; row->head.keyword[0] != '\0'; ++row) {
    if (RowConstrained(&row->head) != 0) out.emplace_back(row->head.keyword);
  }
  return out;
}

TEST_F(FinishPageTest, TheBindingSideMarksThePositionsItRulesOut) {
  DEVDESC* d = f.model.desc();
  SortFinishOptionRows(*d);
  f.oem().nBinding = 16;
  FreeSessionConstraintMarks(&f.work());
  MaskFinishingPositions(*d, f.oem(), &f.work());
  EXPECT_EQ(Marked(&f.work(), d->StapleRows),
            (std::vector<std::string>{"OneStapleLeftTop", "TwoStaplesLeft", "TwoStaplesTop"}));
  EXPECT_EQ(Marked(&f.work(), d->HolePunchRows),
            (std::vector<std::string>{"TwoHolesLeft", "TwoHolesTop", "ThreeHolesLeft", "ThreeHolesTop", "FourHolesLeft",
                                      "FourHolesTop"}));

  // Opened again after the binding side moved to the left, the page marks
  // what the left side rules out and frees what only the right side did.
  f.oem().nBinding = 15;
  finish.BeforeRules();
  finish.Refresh();
  EXPECT_EQ(Marked(&f.work(), d->StapleRows),
            (std::vector<std::string>{"OneStapleRightTop", "TwoStaplesRight", "TwoStaplesTop"}));

  // Listed in another order, the marks still fall on the positions the
  // binding rules out, not on the rows in their places.
  POSITIONROW rows[4] = {};
  const char* order[] = {"TwoStaplesCenter", "OneStapleLeftTop", "TwoStaplesTop"};
  for (int i = 0; i < 3; ++i) {
    rows[i].head.rowSize = sizeof(POSITIONROW);
    std::strcpy(rows[i].head.keyword, order[i]);
  }
  POSITIONROW* saved = d->StapleRows;
  d->StapleRows = rows;
  SortFinishOptionRows(*d);
  f.oem().nBinding = 15;
  FreeSessionConstraintMarks(&f.work());
  MaskFinishingPositions(*d, f.oem(), &f.work());
  EXPECT_EQ(Marked(&f.work(), rows), (std::vector<std::string>{"TwoStaplesTop"}));
  d->StapleRows = saved;

  // Models that bind by long and short edges mark nothing.
  d->Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = 1;
  FreeSessionConstraintMarks(&f.work());
  MaskFinishingPositions(*d, f.oem(), &f.work());
  EXPECT_TRUE(Marked(&f.work(), d->StapleRows).empty());
  d->Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = 0;
  FreeSessionConstraintMarks(&f.work());
}

TEST_F(FinishPageTest, DividedOutputCountIsHeldToItsRange) {
  const LIMITPAIR range = g_FinishingLimits.divideFinish;
  f.oem().bPageLoop = 1;
  finish.Refresh();
  EXPECT_TRUE(f.view.IsEnabled(IDC_FINISH_DIVIDE_COUNT));
  f.view.SetText(IDC_FINISH_DIVIDE_COUNT, std::to_wstring(range.max + 1));
  Command(EN_CHANGE, IDC_FINISH_DIVIDE_COUNT);
  EXPECT_EQ(f.oem().nPageLoopNum, range.max + 1) << "stored as typed until the page is left";
  EXPECT_EQ(finish.Validate(), IDC_FINISH_DIVIDE_COUNT);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes()[0].text.find(std::to_wstring(range.max)), std::wstring::npos);
  // A number beyond the field is held at the field's limit, never wrapped.
  f.view.SetText(IDC_FINISH_DIVIDE_COUNT, L"100000");
  Command(EN_CHANGE, IDC_FINISH_DIVIDE_COUNT);
  EXPECT_EQ(f.oem().nPageLoopNum, INT16_MAX);

  // Clearing the box with a count out of range takes the default count back
  // and tells the sheet, even when the rules refuse clearing the box.
  f.oem().nPageLoopNum = 0;
  f.services.answers = {199, 101};
  f.view.ClearCalls();
  f.view.SetCheck(IDC_FINISH_DIVIDE, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_FINISH_DIVIDE);
  EXPECT_EQ(f.oem().bPageLoop, 1);
  EXPECT_EQ(f.oem().nPageLoopNum, GetDefaultOEMDev(&f.page)->nPageLoopNum);
  EXPECT_EQ(f.view.GetText(IDC_FINISH_DIVIDE_COUNT), std::to_wstring(f.oem().nPageLoopNum));
  EXPECT_EQ(f.SheetChanges(), 1);
}

TEST_F(FinishPageTest, DetailSwitchesKeepThePresetNameOtherChecksResetIt) {
  struct CASE {
    int id;
    int presetResets;
  };
  const CASE cases[] = {{IDC_FINISH_PERFECT_BINDING, 0}, {IDC_FINISH_TAB_IMAGE_SHIFT, 0}, {IDC_FINISH_CENTER_STAPLE, 1}};
  for (const CASE& c : cases) {
    f.services.presetResets = 0;
    f.view.ClearCalls();
    f.view.SetCheck(c.id, f.view.GetCheck(c.id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    Command(BN_CLICKED, c.id);
    EXPECT_EQ(f.SheetChanges(), 1) << c.id;
    EXPECT_EQ(f.services.presetResets, c.presetResets) << c.id;
  }
}

TEST_F(FinishPageTest, DefaultLeavesTheDialogsDetailSettings) {
  f.oem().bFolding = 1;
  f.oem().nPBCoverMode = 3;
  f.oem().nTabImageShift = 120;
  Command(BN_CLICKED, IDC_FINISH_DEFAULT);
  EXPECT_EQ(f.oem().bFolding, GetDefaultOEMDev(&f.page)->bFolding);
  EXPECT_EQ(f.oem().nPBCoverMode, 3);
  EXPECT_EQ(f.oem().nTabImageShift, 120);
  EXPECT_EQ(f.SheetChanges(), 1);
}

}  // namespace
