// The Layout page and its Style Setting dialog on a recording view.
#include <gtest/gtest.h>

#include <cstring>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

class LayoutPageTest : public ::testing::Test {
 protected:
  LayoutPageTest()
      : f({IDC_LAYOUT_NUP, IDC_LAYOUT_NUP_OP, IDC_LAYOUT_NUP_STYLE, IDC_LAYOUT_DOUBLE_SIDES_LABEL,
           IDC_LAYOUT_DOUBLE_SIDES, IDC_LAYOUT_ROTATE180, IDC_LAYOUT_DEFAULT, IDC_STYLE_PAGE_ORDER, IDC_STYLE_BORDER}),
        layout(*f.env) {
    layout.Init();
    layout.Refresh();
    f.view.ClearCalls();
  }
  void Command(WORD code, int id) {
    bool keep = false;
    layout.Command(code, static_cast<WORD>(id), &keep);
  }

  PageFixture f;
  LayoutPage layout;
};

std::vector<LPARAM> Values(const RecordingDlgView& v, int id) {
  std::vector<LPARAM> out;
  for (int i = 0; i < v.ItemCount(id); ++i) out.push_back(ItemValue(v, id, i));
  return out;
}

TEST_F(LayoutPageTest, ListsFollowTheModel) {
  // The model makes posters and the driver makes booklets.
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_NUP_OP), (std::vector<LPARAM>{1, 2, 3, 4, 5, 7, 8, 9}));
  EXPECT_EQ(Values(f.view, IDC_LAYOUT_DOUBLE_SIDES), (std::vector<LPARAM>{1, 2, 3}));
  EXPECT_EQ(f.view.ItemText(IDC_LAYOUT_DOUBLE_SIDES, 1), L"2-sided");
  EXPECT_EQ(f.view.IsEnabled(IDC_LAYOUT_NUP_OP), f.oem().bNup != 0);
}

TEST_F(LayoutPageTest, FourUpInAnOrderTwoSided) {
  f.view.SetCheck(IDC_LAYOUT_NUP, BST_CHECKED);
  Command(BN_CLICKED, IDC_LAYOUT_NUP);
  EXPECT_TRUE(f.view.IsEnabled(IDC_LAYOUT_NUP_OP));
  f.Choose(IDC_LAYOUT_NUP_OP, 2);
  Command(CBN_SELENDOK, IDC_LAYOUT_NUP_OP);
  EXPECT_EQ(f.oem().nNup, 2);
  EXPECT_GE(f.oem().nPageLayout, 4) << "four pages take an order of their class";

  // The Style Setting dialog offers the four orders of four pages and more.
  f.services.dialogs[kStyleSettingDialog] = [&] {
    StyleSettingDialog dialog(*f.env);
    dialog.Init();
    EXPECT_EQ(Values(f.view, IDC_STYLE_PAGE_ORDER), (std::vector<LPARAM>{4, 5, 6, 7}));
    f.Choose(IDC_STYLE_PAGE_ORDER, 5);
    f.view.SetCheck(IDC_STYLE_BORDER, BST_CHECKED);
    return dialog.Ok() ? INT_PTR{IDOK} : INT_PTR{IDCANCEL};
  };
  Command(BN_CLICKED, IDC_LAYOUT_NUP_STYLE);
  EXPECT_EQ(f.oem().nPageLayout, 5);
  EXPECT_EQ(f.oem().bNupBorder_ui, 1);

  f.Choose(IDC_LAYOUT_DOUBLE_SIDES, 2);
  Command(CBN_SELENDOK, IDC_LAYOUT_DOUBLE_SIDES);
  EXPECT_EQ(f.oem().nDuplex, 2);
  EXPECT_EQ(f.dm.dmDuplex, DMDUP_VERTICAL);

  EXPECT_EQ(layout.Validate(), 0);
  EXPECT_EQ(f.oem().bNupBorder, 1) << "the border line reaches the renderer's N-up details";
  EXPECT_EQ(f.oem().byNupPages, 1);
}

TEST_F(LayoutPageTest, RefusedDuplexAndDeclinedNupLeaveNoTrace) {
  const OEMDEV before = f.oem();
  f.services.answers = {101};
  f.Choose(IDC_LAYOUT_DOUBLE_SIDES, 3);
  Command(CBN_SELENDOK, IDC_LAYOUT_DOUBLE_SIDES);
  EXPECT_EQ(f.oem().nDuplex, before.nDuplex);
  EXPECT_EQ(ItemValue(f.view, IDC_LAYOUT_DOUBLE_SIDES, f.view.GetSel(IDC_LAYOUT_DOUBLE_SIDES)), before.nDuplex);
  EXPECT_EQ(f.work().viewHold.doubleSides.held, 0);

  f.services.answers = {100};
  f.Choose(IDC_LAYOUT_NUP_OP, 4);
  Command(CBN_SELENDOK, IDC_LAYOUT_NUP_OP);
  EXPECT_EQ(f.oem().nNup, before.nNup);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_EQ(f.services.presetResets, 0);
}

TEST_F(LayoutPageTest, LeavingNeedsAChoiceOnlyInListsThePageShows) {
  f.oem().bNup = 1;
  layout.Refresh();
  f.view.SetSel(IDC_LAYOUT_NUP_OP, kNoItem);
  EXPECT_EQ(layout.Validate(), IDC_LAYOUT_NUP_OP);
  // A list the model does not show never keeps the page.
  f.view.Show(IDC_LAYOUT_NUP_OP, false);
  f.view.SetSel(IDC_LAYOUT_DOUBLE_SIDES, kNoItem);
  f.view.Show(IDC_LAYOUT_DOUBLE_SIDES, false);
  EXPECT_EQ(layout.Validate(), 0);
}

TEST_F(LayoutPageTest, StyleSettingCancelRestoresTheRecordByteForByte) {
  f.oem().bNup = 1;
  f.oem().nNup = 1;
  const OEMDEV before = f.oem();
  f.services.dialogs[kStyleSettingDialog] = [&] {
    SnapshotForSubDialog(&f.page);
    StyleSettingDialog dialog(*f.env);
    dialog.Init();
    EXPECT_EQ(f.view.ItemCount(IDC_STYLE_PAGE_ORDER), 2) << "two pages on portrait paper";
    f.view.SetSel(IDC_STYLE_PAGE_ORDER, 1);
    f.view.SetCheck(IDC_STYLE_BORDER, BST_CHECKED);
    dialog.Ok();
    RestoreSubDialogSnapshot(&f.page);
    return INT_PTR{IDCANCEL};
  };
  Command(BN_CLICKED, IDC_LAYOUT_NUP_STYLE);
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
  EXPECT_EQ(f.SheetChanges(), 0);
}

}  // namespace
