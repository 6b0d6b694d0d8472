// The User Defined Paper dialog on a recording view: OK writes only the
// edited side's unit and sizes, refuses sizes out of range and, where the
// model asks for it, a width above the length.
#include <gtest/gtest.h>

#include <cstring>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/paper/user_paper_dialog.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

class UserPaperDialogTest : public ::testing::Test {
 protected:
  UserPaperDialogTest()
      : f({IDC_USERPAPER_MM, IDC_USERPAPER_INCH, IDC_USERPAPER_WIDTH_RANGE, IDC_USERPAPER_WIDTH,
           IDC_USERPAPER_LENGTH, IDC_USERPAPER_LENGTH_RANGE, IDC_USERPAPER_DEFAULT}) {
    DEVDESC* d = f.model.desc();
    d->PaperFigureMFP = 0;
    d->UserPaperMinWidth = 1000;
    d->UserPaperMaxWidth = 2970;
    d->UserPaperMinLength = 1394;
    d->UserPaperMaxLength = 4318;
    f.oem().byUnitInUserDefPaper = 0;
    f.oem().sizInUserDefPaperMM = {2100, 2970};
  }
  // Opens the dialog as the page does: the snapshot first.
  UserPaperDialog Open() {
    SnapshotForSubDialog(&f.page);
    UserPaperDialog dialog(*f.env);
    dialog.Init();
    return dialog;
  }
  void Type(const wchar_t* width, const wchar_t* length) {
    f.view.SetText(IDC_USERPAPER_WIDTH, width);
    f.view.SetText(IDC_USERPAPER_LENGTH, length);
  }

  PageFixture f;
};

TEST_F(UserPaperDialogTest, OkWritesOnlyTheSizesAndUnitOfTheSideEdited) {
  UserPaperDialog dialog = Open();
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH_RANGE), L"mm [100...297]");
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_LENGTH_RANGE), L"mm [139...432]");
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH), L"210");
  OEMDEV expected = f.oem();
  f.oem().nCopies = 7;  // a change the dialog must not keep
  Type(L"100", L"432");
  ASSERT_TRUE(dialog.Ok());
  expected.sizInUserDefPaperMM = {1000, 4318};
  expected.sizInUserDefPaperIN = {394, 1700};
  EXPECT_EQ(std::memcmp(&f.oem(), &expected, sizeof expected), 0);
}

TEST_F(UserPaperDialogTest, TheOutputSideKeepsTheOriginalSizes) {
  f.work().flags |= kWorkUserPaperOutput;
  f.model.desc()->UserPaperMinWidth = 1394;
  f.oem().byUnitOutUserDefPaper = 0;
  f.oem().sizOutUserDefPaperMM = {2100, 2970};
  UserPaperDialog dialog = Open();
  Type(L"139", L"200");
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(f.oem().sizOutUserDefPaperMM.cx, 1394) << "the rounded minimum stands for 139.4 mm";
  EXPECT_EQ(f.oem().sizOutUserDefPaperMM.cy, 2000);
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cx, 2100);
}

TEST_F(UserPaperDialogTest, SizesOutOfRangeAndWiderThanLongAreRefused) {
  UserPaperDialog dialog = Open();
  Type(L"210", L"433");
  EXPECT_FALSE(dialog.Ok());
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes()[0].text.find(L"432(431.8)"), std::wstring::npos) << "the limits as the model rounds them";
  EXPECT_EQ(f.view.FocusedControl(), IDC_USERPAPER_LENGTH);

  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::Paper_L_LargerThan_W)] = 1;
  Type(L"297", L"200");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(f.view.Boxes().size(), 2u);
  EXPECT_EQ(f.view.FocusedControl(), IDC_USERPAPER_WIDTH);
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::Paper_L_LargerThan_W)] = 0;
  EXPECT_TRUE(dialog.Ok());
}

TEST_F(UserPaperDialogTest, AUnitChangeShowsTheSameSizeInTheOtherUnit) {
  UserPaperDialog dialog = Open();
  Type(L"216", L"279");
  f.view.SetCheck(IDC_USERPAPER_INCH, BST_CHECKED);
  f.view.SetCheck(IDC_USERPAPER_MM, BST_UNCHECKED);
  dialog.OnUnit(IDC_USERPAPER_INCH);
  EXPECT_EQ(f.oem().byUnitInUserDefPaper, 1);
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH_RANGE), L"inch [3.94...11.69]");
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH), L"8.50");
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_LENGTH), L"10.98");

  // A unit the rules refuse stays as it was.
  f.services.answers = {101};
  f.view.SetCheck(IDC_USERPAPER_MM, BST_CHECKED);
  f.view.SetCheck(IDC_USERPAPER_INCH, BST_UNCHECKED);
  dialog.OnUnit(IDC_USERPAPER_MM);
  EXPECT_EQ(f.oem().byUnitInUserDefPaper, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_USERPAPER_INCH), BST_CHECKED);
}

// While typing, a text is cut back to what it can hold and stored only when
// in range; the spin arrows write and store a value held to the range.
TEST_F(UserPaperDialogTest, TypingAndSpinArrowsStoreOnlySizesInRange) {
  UserPaperDialog dialog = Open();
  f.view.SetText(IDC_USERPAPER_WIDTH, L"25x0");
  dialog.OnTyped(IDC_USERPAPER_WIDTH);
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH), L"25");
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cx, 2100) << "25 mm is below the minimum: nothing stored";
  f.view.SetText(IDC_USERPAPER_WIDTH, L"250");
  dialog.OnTyped(IDC_USERPAPER_WIDTH);
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cx, 2500);
  EXPECT_EQ(f.oem().sizInUserDefPaperIN.cx, 984);

  dialog.OnSpin(IDC_USERPAPER_LENGTH_SPIN, 500);
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_LENGTH), L"432");
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cy, 4318);
  dialog.OnSpin(IDC_USERPAPER_WIDTH_SPIN, -1);
  EXPECT_EQ(f.view.GetText(IDC_USERPAPER_WIDTH), L"249");
  EXPECT_EQ(f.oem().sizInUserDefPaperMM.cx, 2490);
}

}  // namespace
