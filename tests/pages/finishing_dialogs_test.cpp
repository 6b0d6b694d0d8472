// The Finish page's Perfect Binding Setting and TAB image shift dialogs on a
// recording view, and the width entry they share.
#include <gtest/gtest.h>

#include <cstring>

#include "common/resid/control_ids.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/finishing/finishing_dialogs.h"
#include "dproc/uni/pages/finishing/width_entry.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

// Checks the width entry that the two finishing dialogs share, then drives both dialogs against
// the page fixture's recording view and printer record. Widths are whole numbers: tenths of a
// millimetre, or thousandths of an inch. The tests put text or check marks into the view, send the
// matching command, and then read back the view, the record, the message boxes and the focus. The
// fixture sets the starting record before a dialog's Init shows it, and the last test takes a
// snapshot before any dialog edits the record.
TEST(WidthEntryValues, RangesLabelsAndConversions) {
  struct CASE {
    LIMITPAIR tenths;
    LIMITPAIR inch;
    const wchar_t* mmLabel;
    const wchar_t* inchLabel;
  };
  // The inch range is rounded inward, so neither end leaves the millimetre range: 10.0 mm is
  // 0.3937 inch and gives 394, and 15.0 mm is 0.5906 inch and gives 590. An empty range has an
  // empty label.
  const CASE cases[] = {
      {{100, 150}, {394, 590}, L"mm[10.0...15.0]", L"inch[0.394...0.590]"},
      {{10, 300}, {40, 1181}, L"mm[1.0...30.0]", L"inch[0.040...1.181]"},
      {{0, 0}, {0, 0}, L"", L""},
  };
  for (const CASE& c : cases) {
    const LIMITPAIR inch = WidthInchRange(c.tenths);
    EXPECT_EQ(inch.min, c.inch.min);
    EXPECT_EQ(inch.max, c.inch.max);
    EXPECT_EQ(WidthRangeLabel(false, c.tenths), c.mmLabel);
    EXPECT_EQ(WidthRangeLabel(true, inch), c.inchLabel);
  }
  EXPECT_EQ(WidthMmToInch(120), 472);
  // A single width is rounded to the nearest thousandth, so 15.0 mm gives 591, one above the 590
  // that ends the inch range. A converted width therefore still has to be held to the range.
  EXPECT_EQ(WidthMmToInch(150), 591);
  EXPECT_EQ(WidthInchToMm(590), 150);
  EXPECT_EQ(WidthInchToMm(472), 120);
}

// The tests create the dialogs themselves, so a test can change the record before Init, as the
// spine width test does.
class FinishingDialogTest : public ::testing::Test {
 protected:
  FinishingDialogTest()
      : f({IDC_PB_MODE_GROUP, IDC_PB_COVER_MODE_LABEL, IDC_PB_COVER_MODE, IDC_PB_COVER_TRAY_LABEL, IDC_PB_COVER_TRAY,
           IDC_PB_COVER_DUPLEX, IDC_PB_COVER_TRIMMING, IDC_PB_BACK_GROUP, IDC_PB_SPINE_LABEL, IDC_PB_SPINE_WIDTH,
           IDC_PB_SPINE_SPIN, IDC_PB_SPINE_RANGE, IDC_TABSHIFT_GROUP, IDC_TABSHIFT_LABEL, IDC_TABSHIFT_WIDTH,
           IDC_TABSHIFT_SPIN, IDC_TABSHIFT_RANGE, IDC_WIDTH_UNIT_GROUP, IDC_WIDTH_MM, IDC_WIDTH_INCH, 1032}) {
    // The limits are global state, so each test starts by resetting them; the expected ranges
    // depend on it.
    ResetPageLimits();
    f.oem().byTabImageShiftUnit = 0;
    f.oem().nTabImageShift = 120;
    // The record holds the width in both units, and the two must agree: 12.0 mm / 25.4 is 0.472
    // inch.
    f.oem().nTabImageShift_Inch = 472;
    f.oem().byPBUnit = 0;
    f.oem().nPBCoverMode = 1;
  }
  template <typename Dialog>
  void Type(Dialog& dialog, int id, const wchar_t* text) {
    f.view.SetText(id, text);
    dialog.Command(EN_UPDATE, static_cast<WORD>(id));
  }
  template <typename Dialog>
  void Unit(Dialog& dialog, bool inch) {
    // Both buttons are set before the command is sent, so the dialog finds exactly one unit
    // checked.
    f.view.SetCheck(IDC_WIDTH_MM, inch ? BST_UNCHECKED : BST_CHECKED);
    f.view.SetCheck(IDC_WIDTH_INCH, inch ? BST_CHECKED : BST_UNCHECKED);
    dialog.Command(BN_CLICKED, static_cast<WORD>(inch ? IDC_WIDTH_INCH : IDC_WIDTH_MM));
  }

  PageFixture f;
};

TEST_F(FinishingDialogTest, TabImageShiftWidthInBothUnits) {
  TabImageShiftDialog dialog(*f.env);
  dialog.Init();
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_WIDTH), L"12.0");
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_RANGE), L"mm[10.0...15.0]");
  Unit(dialog, true);
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_RANGE), L"inch[0.394...0.590]");
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_WIDTH), L"0.472");
  // Back to millimetres, so that the text typed next is read as 20.0 mm.
  Unit(dialog, false);

  // 20.0 mm is not taken; the unit change holds it to 15.0 mm first.
  Type(dialog, IDC_TABSHIFT_WIDTH, L"20.0");
  EXPECT_EQ(f.oem().nTabImageShift, 120);
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_TABSHIFT_WIDTH);
  ASSERT_FALSE(f.view.Boxes().empty());
  EXPECT_NE(f.view.Boxes().back().text.find(L"10 to 15"), std::wstring::npos) << f.view.Boxes().back().text;
  Unit(dialog, true);
  // The held 15.0 mm converts to 591, which the inch range cuts to 590.
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_WIDTH), L"0.590");
  EXPECT_EQ(f.oem().nTabImageShift, 150);

  // A spin step beyond the range stays at the bound.
  dialog.Spin(IDC_TABSHIFT_SPIN, 1);
  EXPECT_EQ(f.view.GetText(IDC_TABSHIFT_WIDTH), L"0.590");
  dialog.Spin(IDC_TABSHIFT_SPIN, -1);
  EXPECT_EQ(f.oem().nTabImageShift_Inch, 589);
  EXPECT_TRUE(dialog.Ok());
}

TEST_F(FinishingDialogTest, PerfectBindingSpineWidthOnlyForPrintedCovers) {
  PerfectBindingDialog dialog(*f.env);
  f.oem().nPBSpinWidth = 5000;  // out of range, from a foreign record
  dialog.Init();
  EXPECT_EQ(f.view.ItemCount(IDC_PB_COVER_MODE), 4);
  for (int id : {IDC_PB_SPINE_WIDTH, IDC_WIDTH_MM, IDC_PB_BACK_GROUP}) EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  // A width the dialog does not offer never keeps it open.
  EXPECT_TRUE(dialog.Ok());
  // The stored 5000 comes down to the range's maximum, 30.0 mm.
  EXPECT_EQ(f.oem().nPBSpinWidth, 300);

  f.Choose(IDC_PB_COVER_MODE, 3);
  dialog.Command(CBN_SELENDOK, IDC_PB_COVER_MODE);
  EXPECT_EQ(f.oem().nPBCoverMode, 3);
  EXPECT_TRUE(f.view.IsEnabled(IDC_PB_SPINE_WIDTH));
  Type(dialog, IDC_PB_SPINE_WIDTH, L"31.0");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_NE(f.view.Boxes().back().text.find(L"1 to 30"), std::wstring::npos) << f.view.Boxes().back().text;
  Type(dialog, IDC_PB_SPINE_WIDTH, L"12.5");
  EXPECT_TRUE(dialog.Ok());
  EXPECT_EQ(f.oem().nPBSpinWidth, 125);
  // 12.5 mm is 0.4921 inch, so typing in one unit updates the other field too.
  EXPECT_EQ(f.oem().nPBSpinWidth_Inch, 492);
}

// The cover boxes mark the sheet changed when they change the record; a
// click that leaves it as it was does not.
TEST_F(FinishingDialogTest, TheCoverBoxesMarkTheSheetChanged) {
  PerfectBindingDialog dialog(*f.env);
  dialog.Init();
  for (int id : {IDC_PB_COVER_DUPLEX, IDC_PB_COVER_TRIMMING}) {
    const int before = f.SheetChanges();
    const bool on = f.view.GetCheck(id) == BST_CHECKED;
    // The check mark has not moved yet, so this click finds the box and the record in agreement.
    dialog.Command(BN_CLICKED, static_cast<WORD>(id));
    EXPECT_EQ(f.SheetChanges(), before) << id;
    f.view.SetCheck(id, on ? BST_UNCHECKED : BST_CHECKED);
    dialog.Command(BN_CLICKED, static_cast<WORD>(id));
    EXPECT_EQ(f.SheetChanges(), before + 1) << id;
  }
}

TEST_F(FinishingDialogTest, CancelRestoresTheRecordByteForByte) {
  const OEMDEV before = f.oem();
  SnapshotForSubDialog(&f.page);
  {
    PerfectBindingDialog dialog(*f.env);
    dialog.Init();
    f.Choose(IDC_PB_COVER_MODE, 4);
    dialog.Command(CBN_SELENDOK, IDC_PB_COVER_MODE);
    f.view.SetCheck(IDC_PB_COVER_DUPLEX, BST_CHECKED);
    dialog.Command(BN_CLICKED, IDC_PB_COVER_DUPLEX);
    Unit(dialog, true);
  }
  {
    TabImageShiftDialog dialog(*f.env);
    dialog.Init();
    Type(dialog, IDC_TABSHIFT_WIDTH, L"0.500");
  }
  // Shows that the dialogs did change the record; otherwise the comparison after the restore would
  // prove nothing.
  EXPECT_NE(std::memcmp(&f.oem(), &before, sizeof before), 0);
  RestoreSubDialogSnapshot(&f.page);
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
}

}  // namespace
