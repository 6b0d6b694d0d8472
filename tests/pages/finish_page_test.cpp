// The Finish page on a recording view over the model's finishing lists.
#include <gtest/gtest.h>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/finishing/finish_page.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "page_fixture.h"

namespace {

class FinishPageTest : public ::testing::Test {
 protected:
  FinishPageTest()
      : f({IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_OP, IDC_FINISH_PUNCH, IDC_FINISH_PUNCH_OP, IDC_FINISH_OUTPUT_TRAY,
           IDC_FINISH_OUTPUT_ORDER, IDC_FINISH_DEFAULT}),
        finish(*f.env) {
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

}  // namespace
