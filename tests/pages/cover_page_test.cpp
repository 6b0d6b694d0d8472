// The Cover Page on a recording view over the model's data: its lists on a
// real and an empty session, the booklet tray rule, the interleave cleared
// for uncollated copies, refused changes and Default, and the pictures of
// its kind lists.
#include <gtest/gtest.h>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/cover/cover_page.h"
#include "dproc/uni/pages/cover/cover_pictures.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

class CoverPageTest : public ::testing::Test {
 protected:
  CoverPageTest()
      : f({IDC_COVER_FRONT,           IDC_COVER_FRONT_KIND,      IDC_COVER_FRONT_TRAY_LABEL, IDC_COVER_FRONT_TRAY,
           IDC_COVER_FRONT_STOP,      IDC_COVER_FRONT_TRAY_STOP, IDC_COVER_BACK,             IDC_COVER_BACK_KIND,
           IDC_COVER_BACK_TRAY_LABEL, IDC_COVER_BACK_TRAY,       IDC_COVER_BACK_STOP,        IDC_COVER_BACK_TRAY_STOP,
           IDC_COVER_SEPARATOR,       IDC_COVER_SEPARATOR_KIND,  IDC_COVER_SEPARATOR_TRAY_LABEL,
           IDC_COVER_SEPARATOR_TRAY,  IDC_COVER_SEPARATOR_STOP,  IDC_COVER_SEPARATOR_TRAY_STOP,
           IDC_COVER_OHP,             IDC_COVER_OHP_KIND_LABEL,  IDC_COVER_OHP_KIND,         IDC_COVER_OHP_TRAY_LABEL,
           IDC_COVER_OHP_TRAY,        IDC_COVER_OHP_STOP,        IDC_COVER_OHP_TRAY_STOP,    IDC_COVER_DEFAULT}) {}

  // The page opened and shown, as the sheet does.
  void Open() {
    CoverPage page(*f.env);
    page.Init();
    page.Refresh();
  }
  void Click(int id, bool on) {
    f.view.SetCheck(id, on ? BST_CHECKED : BST_UNCHECKED);
    CoverPage(*f.env).Command(BN_CLICKED, static_cast<WORD>(id), nullptr);
  }
  void Pick(int id, LPARAM value) {
    f.Choose(id, value);
    CoverPage(*f.env).Command(CBN_SELENDOK, static_cast<WORD>(id), nullptr);
  }
  void GiveOhpInterleave() {
    f.model.desc()->Switch[static_cast<size_t>(DevSwitch::OHP_Interleave)] = 1;
    f.model.desc()->Switch[static_cast<size_t>(DevSwitch::OHP_Interleave_op)] = 1;
  }

  PageFixture f;
};

TEST_F(CoverPageTest, KindListsOnARealAndOnTheEmptySession) {
  Open();
  // The model prints its covers itself: on a real sheet only the blank cover.
  EXPECT_EQ(ListValues(f.view, IDC_COVER_FRONT_KIND), (std::vector<LPARAM>{1}));
  EXPECT_EQ(ListValues(f.view, IDC_COVER_BACK_KIND), (std::vector<LPARAM>{1}));
  EXPECT_EQ(ListValues(f.view, IDC_COVER_SEPARATOR_KIND), (std::vector<LPARAM>{2, 3}));
  EXPECT_EQ(f.view.ItemCount(IDC_COVER_FRONT_TRAY), 6);
  EXPECT_EQ(f.view.ItemText(IDC_COVER_FRONT_TRAY, 2), L"Tray 2");

  f.MakeEmptySession();
  Open();
  EXPECT_EQ(ListValues(f.view, IDC_COVER_FRONT_KIND), (std::vector<LPARAM>{1, 2, 3}));
  EXPECT_EQ(ListValues(f.view, IDC_COVER_SEPARATOR_KIND), (std::vector<LPARAM>{1, 2, 3}));

  // A model whose device prints the covers lists the device's kinds.
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::FCoverPrint)] = 0;
  Open();
  EXPECT_EQ(ListValues(f.view, IDC_COVER_FRONT_KIND), (std::vector<LPARAM>{4, 5}));
}

TEST_F(CoverPageTest, CoversAndSeparatorReachTheRecordThroughTheRules) {
  Open();
  EXPECT_FALSE(f.view.IsEnabled(IDC_COVER_FRONT_TRAY));
  Click(IDC_COVER_FRONT, true);
  EXPECT_EQ(f.oem().bFrontCover, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_COVER_FRONT_TRAY));
  const LPARAM tray2 = ItemValue(f.view, IDC_COVER_FRONT_TRAY, 2);
  Pick(IDC_COVER_FRONT_TRAY, tray2);
  EXPECT_EQ(f.oem().nFrontCoverTray, tray2);
  Click(IDC_COVER_SEPARATOR, true);
  Pick(IDC_COVER_SEPARATOR_KIND, 3);
  EXPECT_EQ(f.oem().CoverPrinter.bSeparator, 1);
  EXPECT_EQ(f.oem().CoverPrinter.nSeparatorMode, 3);
  EXPECT_EQ(f.SheetChanges(), 4);
  EXPECT_EQ(f.services.ruleCalls,
            (std::vector<int>{IDC_COVER_FRONT, IDC_COVER_FRONT_TRAY, IDC_COVER_SEPARATOR, IDC_COVER_SEPARATOR_KIND}));

  // A change the rules refuse leaves the record and the control as they were.
  f.services.answers = {kPassRefused};
  Click(IDC_COVER_BACK, true);
  EXPECT_EQ(f.oem().bBackCover, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_COVER_BACK), BST_UNCHECKED);
  EXPECT_FALSE(f.view.IsEnabled(IDC_COVER_BACK_TRAY));
  EXPECT_EQ(f.SheetChanges(), 4);

  // A stored tray no row has shows no selection and stays stored.
  f.oem().nBackCoverTray = 77;
  Open();
  EXPECT_EQ(f.view.GetSel(IDC_COVER_BACK_TRAY), kNoItem);
  EXPECT_EQ(f.oem().nBackCoverTray, 77);
}

TEST_F(CoverPageTest, ABookletsBackCoverFollowsTheFrontCoversTray) {
  f.oem().nDuplex = 3;
  f.oem().bFrontCover = 1;
  f.oem().bBackCover = 1;
  Open();
  EXPECT_TRUE(f.view.IsEnabled(IDC_COVER_FRONT_TRAY));
  EXPECT_FALSE(f.view.IsEnabled(IDC_COVER_BACK_TRAY));
  const LPARAM tray3 = ItemValue(f.view, IDC_COVER_FRONT_TRAY, 3);
  Pick(IDC_COVER_FRONT_TRAY, tray3);
  EXPECT_EQ(f.oem().nFrontCoverTray, tray3);
  EXPECT_EQ(f.oem().nBackCoverTray, tray3);
  EXPECT_EQ(ItemValue(f.view, IDC_COVER_BACK_TRAY, f.view.GetSel(IDC_COVER_BACK_TRAY)), tray3);
  EXPECT_FALSE(f.view.IsEnabled(IDC_COVER_BACK_TRAY));

  // Switching the front cover on again takes the back's tray along too.
  f.oem().nBackCoverTray = 0;
  Click(IDC_COVER_FRONT, false);
  Click(IDC_COVER_FRONT, true);
  EXPECT_EQ(f.oem().nBackCoverTray, tray3);

  // Two-sided but no booklet: the trays are the user's own.
  f.oem().nDuplex = 2;
  Open();
  EXPECT_TRUE(f.view.IsEnabled(IDC_COVER_BACK_TRAY));
}

TEST_F(CoverPageTest, UncollatedCopiesClearTheInterleaveAndTheSheetKnows) {
  // The model has no interleave: its controls are hidden.
  Open();
  EXPECT_FALSE(f.view.IsVisible(IDC_COVER_OHP));
  EXPECT_FALSE(f.view.IsVisible(IDC_COVER_OHP_TRAY));

  GiveOhpInterleave();
  f.oem().bOHP = 1;
  f.oem().nCopies = 3;
  f.oem().bCollate = 0;
  f.view.Add(IDC_COVER_OHP);
  f.view.Add(IDC_COVER_OHP_KIND);
  f.view.Add(IDC_COVER_OHP_TRAY);
  Open();
  EXPECT_EQ(f.oem().bOHP, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_COVER_OHP), BST_UNCHECKED);
  EXPECT_FALSE(f.view.IsEnabled(IDC_COVER_OHP_KIND));
  EXPECT_EQ(f.SheetChanges(), 1);

  // Collated copies keep it.
  f.oem().bOHP = 1;
  f.oem().bCollate = 1;
  f.view.ClearCalls();
  Open();
  EXPECT_EQ(f.oem().bOHP, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_COVER_OHP_KIND));
  EXPECT_EQ(f.SheetChanges(), 0);
}

TEST_F(CoverPageTest, DefaultPutsBackTheCoverFieldsOnly) {
  const OEMDEV defaults = f.oem();
  Open();
  Click(IDC_COVER_FRONT, true);
  Click(IDC_COVER_SEPARATOR, true);
  f.oem().nCopies = 5;
  f.services.ruleCalls.clear();
  CoverPage(*f.env).Command(BN_CLICKED, IDC_COVER_DEFAULT, nullptr);
  EXPECT_EQ(f.oem().bFrontCover, defaults.bFrontCover);
  EXPECT_EQ(f.oem().CoverPrinter.bSeparator, defaults.CoverPrinter.bSeparator);
  EXPECT_EQ(f.view.GetCheck(IDC_COVER_FRONT), BST_UNCHECKED);
  EXPECT_EQ(f.oem().nCopies, 5);
  EXPECT_EQ(f.services.ruleCalls, (std::vector<int>{0}));
}

// Without the interleave kind list, a tray below the list rises into its
// place; a tray beside it (the template's placement) or above it stays.
TEST(CoverLayout, InterleaveTrayRisesOnlyFromBelowTheKindList) {
  struct CASE {
    LONG kindTop;
    std::vector<LONG> trayTops;  // stop icon, label, list
    LONG rise;
  };
  const CASE cases[] = {
      {137, {160, 161, 171}, 23},  // below: the stop icon's top meets the list's
      {137, {125, 126, 136}, 0},   // beside, its label above the list's top
      {137, {137, 137, 137}, 0},   // beside, level with it
      {137, {90, 91, 101}, 0},     // above
      {137, {171}, 34},            // only the list of trays in the template
      {137, {}, 0},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(InterleaveTrayRise(c.kindTop, c.trayTops.data(), c.trayTops.size()), c.rise) << c.trayTops.size();
  }
}

TEST(CoverPictures, FramesByKind) {
  struct CASE {
    int list;
    int value;
    int image;
    int frame;
  };
  const CASE cases[] = {
      {IDC_COVER_FRONT_KIND, 1, 178, 1},     {IDC_COVER_FRONT_KIND, 4, 178, 1}, {IDC_COVER_FRONT_KIND, 2, 178, 3},
      {IDC_COVER_FRONT_KIND, 3, 178, 4},     {IDC_COVER_FRONT_KIND, 5, 178, 2}, {IDC_COVER_BACK_KIND, 9, 181, 0},
      {IDC_COVER_SEPARATOR_KIND, 3, 185, 4}, {IDC_COVER_OHP_KIND, 2, 183, 2},   {IDC_COVER_OHP_KIND, 3, 183, 0},
  };
  for (const CASE& c : cases) {
    const COVERPICTURE p = CoverKindPicture(c.list, c.value);
    EXPECT_EQ(p.image, c.image) << c.list << " " << c.value;
    EXPECT_EQ(p.mask, c.image == 178 ? 180 : c.image + 1) << c.list << " " << c.value;
    EXPECT_EQ(p.frame, c.frame) << c.list << " " << c.value;
  }
}

}  // namespace
