// The Layout page's Binding Margin, Image Shift, Booklet Setting and Print
// Position Setting dialogs on a recording view, and their numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "common/resid/control_ids.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/pages/layout/binding_margin_dialog.h"
#include "dproc/uni/pages/layout/booklet_dialogs.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "page_fixture.h"

namespace {

// Binding margins are whole millimetres and hundredths of an inch, and single values round to the
// nearest: 25 mm is 0.984 inch, so 98, and 102 is 25.9 mm, so 26.
TEST(ShiftValues, BindingMarginsInBothUnits) {
  struct CASE {
    int from;
    int (*convert)(int);
    int to;
  };
  const CASE cases[] = {
      {25, &BindMmToInch, 98},  {50, &BindMmToInch, 197}, {0, &BindMmToInch, 0},   {100, &BindInchToMm, 25},
      {99, &BindInchToMm, 25},  {102, &BindInchToMm, 26}, {196, &BindInchToMm, 50},
  };
  for (const CASE& c : cases) EXPECT_EQ(c.convert(c.from), c.to) << c.from;
  // Ranges round inwards, unlike values: 50 mm is 196.85 hundredths, which gives a maximum of 196
  // although BindMmToInch(50) is 197. An inch value inside the range therefore never exceeds the
  // millimetre limit.
  const LIMITPAIR inch = BindInchRange({0, 50});
  EXPECT_EQ(inch.min, 0);
  EXPECT_EQ(inch.max, 196) << "the maximum is rounded down";
  EXPECT_EQ(BindInchRange({1, 30}).min, 4) << "the minimum is rounded up";
  EXPECT_EQ(BindRangeText({0, 30}, false), L"mm [0...30]");
  EXPECT_EQ(BindRangeText(BindInchRange({0, 30}), true), L"inch [0.00...1.18]");
}

// Image shifts are tenths of a millimetre and hundredths of an inch. Rounding is to the nearest by
// magnitude, so a shift and its mirror image stay equal: 393 gives 998 and -393 gives -998, while
// -1 is -2.54 tenths and gives -3.
TEST(ShiftValues, ImageShiftsRoundTheSameWayLeftAndRight) {
  struct CASE {
    int from;
    int (*convert)(int);
    int to;
  };
  const CASE cases[] = {
      {123, &ShiftTenthsToInch, 48},   {500, &ShiftTenthsToInch, 197},  {-500, &ShiftTenthsToInch, -197},
      {393, &ShiftInchToTenths, 998},  {-393, &ShiftInchToTenths, -998}, {-1, &ShiftInchToTenths, -3},
      {1000, &ShiftTenthsToInch, 394}, {0, &ShiftTenthsToInch, 0},
  };
  for (const CASE& c : cases) EXPECT_EQ(c.convert(c.from), c.to) << c.from;
  EXPECT_EQ(ShiftInchRange({-1000, 1000}).min, -393);
  EXPECT_EQ(ShiftInchRange({-1000, 1000}).max, 393);
  EXPECT_EQ(ShiftInchRange({-500, 1000}).min, -196) << "uneven ends are rounded inwards";
  // The bracketed range in the caption is replaced, whether its ends are joined by "_" or by
  // "...". The second form matters because the text made here is the input again after a unit
  // switch. A caption without brackets comes back unchanged.
  EXPECT_EQ(ShiftGroupText(L"Front Side [-100.0_+100.0mm]", {-1000, 1000}, false), L"Front Side [-100.0...+100.0mm]");
  EXPECT_EQ(ShiftGroupText(L"Front Side [-100.0...+100.0mm]", ShiftInchRange({-1000, 1000}), true),
            L"Front Side [-3.93...+3.93inch]");
  EXPECT_EQ(ShiftGroupText(L"Front Side", {-1000, 1000}, false), L"Front Side");
  // The width of the longest value in the range, sign and point included: "-100.0" has 6
  // characters, "-3.93" has 5.
  EXPECT_EQ(RangeChars({-1000, 1000}, 1), 6);
  EXPECT_EQ(RangeChars({-393, 393}, 2), 5);
  // The text is cut at the first character that does not fit, not filtered: filtering "12a.5"
  // would give "12.5", a number nobody typed.
  EXPECT_EQ(KeepNumeric(L"12a.5", false, true), L"12");
  EXPECT_EQ(KeepNumeric(L"-1.5x", true, true), L"-1.5");
}

// The first text is used only if its conversions suit the numbers; otherwise the second one is. A
// %s or %n would make a printf-style formatter take a number for a pointer, and a text with one %d
// cannot show two numbers. "%%" is a plain percent sign and uses up no number.
TEST(ShiftValues, ModelTextsAreFormattedOnlyInTheShapeTheyAreGiven) {
  EXPECT_EQ(FormatNumbers(L"from %d.%02d to %d.%02d", L"", {0, 5, 1, 96}), L"from 0.05 to 1.96");
  EXPECT_EQ(FormatNumbers(L"from %s to %d", L"[%d...%d]", {1, 2}), L"[1...2]");
  EXPECT_EQ(FormatNumbers(L"%d of %d %n", L"[%d...%d]", {1, 2}), L"[1...2]");
  EXPECT_EQ(FormatNumbers(L"%d%% to %d", L"", {5, 6}), L"5% to 6");
  EXPECT_EQ(FormatNumbers(L"only %d", L"%d and %d", {3, 4}), L"3 and 4");
}

// One recording view carries the controls of all four dialogs, so a test can open whichever it
// needs on the same record. The start is two-sided printing in millimetres; tests that need
// something else set it before Init.
class LayoutDialogTest : public ::testing::Test {
 protected:
  LayoutDialogTest()
      : f({IDC_BINDSHIFT_MODE_GROUP, IDC_BINDSHIFT_PARALLEL, IDC_BINDSHIFT_STRETCH, IDC_BINDSHIFT_FRONT_LABEL,
           IDC_BINDSHIFT_FRONT, IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_RANGE, IDC_BINDSHIFT_BACK_LABEL,
           IDC_BINDSHIFT_BACK, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_RANGE, IDC_BINDSHIFT_SAME,
           IDC_BINDSHIFT_UNIT_GROUP, IDC_BINDSHIFT_MM, IDC_BINDSHIFT_INCH, IDC_IMGSHIFT_FRONT_GROUP,
           IDC_IMGSHIFT_FRONT_H, IDC_IMGSHIFT_FRONT_H_SPIN, IDC_IMGSHIFT_FRONT_H_UNIT, IDC_IMGSHIFT_FRONT_V,
           IDC_IMGSHIFT_FRONT_V_SPIN, IDC_IMGSHIFT_FRONT_V_UNIT, IDC_IMGSHIFT_BACK_GROUP, IDC_IMGSHIFT_BACK_H,
           IDC_IMGSHIFT_BACK_H_SPIN, IDC_IMGSHIFT_BACK_H_UNIT, IDC_IMGSHIFT_BACK_V, IDC_IMGSHIFT_BACK_V_SPIN,
           IDC_IMGSHIFT_BACK_V_UNIT, IDC_BOOKLET_OPENING_LABEL, IDC_BOOKLET_OPENING, IDC_BOOKLET_BORDER,
           IDC_PRNPOS_TOP_EDGE, IDC_PRNPOS_CENTER, IDC_PRNPOS_BACK_EDGE, IDC_PRNPOS_DIRECTION_LABEL, 1032}) {
    ResetPageLimits();
    // The captions start in the "_" form so that the tests see Init rewrite them with the current
    // range.
    f.view.Find(IDC_IMGSHIFT_FRONT_GROUP)->text = L"Front Side [-100.0_+100.0mm]";
    f.view.Find(IDC_IMGSHIFT_BACK_GROUP)->text = L"Back Side [-100.0_+100.0mm]";
    // Two-sided, because with nDuplex 1 the dialogs disable the back side's controls.
    f.oem().nDuplex = 2;
    f.oem().byBindingUnit = 0;
    f.oem().byImageShiftUnit = 0;
    f.oem().nBindingMode = 0;
  }
  // Types into an edit as a user would: the text, then the edit's change.
  template <typename Dialog>
  void Type(Dialog& dialog, int id, const wchar_t* text) {
    f.view.SetText(id, text);
    dialog.Command(EN_CHANGE, static_cast<WORD>(id));
  }
  template <typename Dialog>
  void Click(Dialog& dialog, int id) {
    // Sends the notification alone. The check state must be set before, by SetCheck or Radio,
    // since the dialog reads it while handling the click.
    dialog.Command(BN_CLICKED, static_cast<WORD>(id));
  }
  // Does by hand what a group of automatic radio buttons does in a real dialog: the old choice
  // must be cleared along with setting the new one.
  void Radio(int on, int off) {
    f.view.SetCheck(on, BST_CHECKED);
    f.view.SetCheck(off, BST_UNCHECKED);
  }

  PageFixture f;
};

TEST_F(LayoutDialogTest, BindingMarginRangesInBothUnits) {
  BindingMarginDialog dialog(*f.env);
  f.oem().byBindingUnit = 0;
  dialog.Init();
  EXPECT_EQ(f.view.GetText(IDC_BINDSHIFT_FRONT_RANGE), L"mm [0...50]");
  Type(dialog, IDC_BINDSHIFT_FRONT, L"25");
  // Typing stores both units at once: 25 mm also sets 98 hundredths of an inch.
  EXPECT_EQ(f.oem().nBindingUp, 25);
  EXPECT_EQ(f.oem().nBindingUp_Inch, 98);
  Type(dialog, IDC_BINDSHIFT_FRONT, L"50");
  EXPECT_TRUE(dialog.Ok());
  // One past the inclusive maximum: OK refuses, puts the focus on the edit and names the range in
  // a message.
  Type(dialog, IDC_BINDSHIFT_FRONT, L"51");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_BINDSHIFT_FRONT);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes()[0].text.find(L"0 to 50"), std::wstring::npos) << f.view.Boxes()[0].text;

  // Switching the unit holds the typed 51 mm to the range first.
  Radio(IDC_BINDSHIFT_INCH, IDC_BINDSHIFT_MM);
  Click(dialog, IDC_BINDSHIFT_INCH);
  EXPECT_EQ(f.oem().byBindingUnit, 1);
  EXPECT_EQ(f.view.GetText(IDC_BINDSHIFT_FRONT_RANGE), L"inch [0.00...1.96]");
  // The 51 is first held to 50 mm. That would round to 1.97 inch, but the inch range ends at 1.96,
  // so 1.96 is shown while the record keeps 50 mm.
  EXPECT_EQ(f.view.GetText(IDC_BINDSHIFT_FRONT), L"1.96");
  EXPECT_EQ(f.oem().nBindingUp, 50);
  Type(dialog, IDC_BINDSHIFT_FRONT, L"1.02");
  EXPECT_EQ(f.oem().nBindingUp, 26);
  Type(dialog, IDC_BINDSHIFT_FRONT, L"1.0x");
  EXPECT_EQ(f.view.GetText(IDC_BINDSHIFT_FRONT), L"1.0") << "characters an inch value cannot hold are cut";
  // The check is made in the shown unit: 1.97 inch would round to a permitted 50 mm, yet it lies
  // above the 1.96 limit.
  Type(dialog, IDC_BINDSHIFT_FRONT, L"1.97");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_NE(f.view.Boxes().back().text.find(L"0.00 to 1.96"), std::wstring::npos) << f.view.Boxes().back().text;
}

TEST_F(LayoutDialogTest, BindingMarginBackFollowsTheFront) {
  BindingMarginDialog dialog(*f.env);
  dialog.Init();
  f.view.SetCheck(IDC_BINDSHIFT_SAME, BST_CHECKED);
  Click(dialog, IDC_BINDSHIFT_SAME);
  EXPECT_FALSE(f.view.IsEnabled(IDC_BINDSHIFT_BACK));
  Type(dialog, IDC_BINDSHIFT_FRONT, L"12");
  EXPECT_EQ(f.view.GetText(IDC_BINDSHIFT_BACK), L"12");
  EXPECT_EQ(f.oem().nBindingDown, 12);

  // One-sided printing: the back is the front's, and cannot be changed.
  f.oem().nDuplex = 1;
  // The record starts with unequal margins and the "same" flag off, so the ticked box after Init
  // must come from one-sided printing and not from the record.
  f.oem().bBindingSame = 0;
  f.oem().nBindingUp = 7;
  f.oem().nBindingDown = 3;
  dialog.Init();
  EXPECT_EQ(f.view.GetCheck(IDC_BINDSHIFT_SAME), BST_CHECKED);
  for (int id : {IDC_BINDSHIFT_SAME, IDC_BINDSHIFT_BACK, IDC_BINDSHIFT_BACK_SPIN}) EXPECT_FALSE(f.view.IsEnabled(id));
  Type(dialog, IDC_BINDSHIFT_FRONT, L"9");
  EXPECT_TRUE(dialog.Ok());
  EXPECT_EQ(f.oem().nBindingDown, 9);
  EXPECT_EQ(f.oem().nBindingDown_Inch, f.oem().nBindingUp_Inch);
}

TEST_F(LayoutDialogTest, ImageShiftInTenthsAndHundredths) {
  ImageShiftDialog dialog(*f.env);
  f.oem().byImageShiftUnit = 0;
  dialog.Init();
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_FRONT_GROUP), L"Front Side [-100.0...+100.0mm]");
  Type(dialog, IDC_IMGSHIFT_FRONT_H, L"12.34");
  EXPECT_EQ(f.oem().nFrontImgShiftX, 123);
  // The inch value is derived from the stored tenths, not from the typed text: 12.3 mm is 0.484
  // inch and gives 48, whereas 12.34 mm would give 49.
  EXPECT_EQ(f.oem().nFrontImgShiftX_Inch, 48);
  // Both ends of the range are accepted; the -100.1 further down is a single tenth outside.
  Type(dialog, IDC_IMGSHIFT_FRONT_V, L"-100.0");
  Type(dialog, IDC_IMGSHIFT_BACK_H, L"100.0");
  EXPECT_TRUE(dialog.Ok());
  Type(dialog, IDC_IMGSHIFT_FRONT_V, L"-100.1");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_IMGSHIFT_FRONT_V);
  EXPECT_NE(f.view.Boxes().back().text.find(L"-100 to 100"), std::wstring::npos) << f.view.Boxes().back().text;

  // The spin stops at the range's end.
  Type(dialog, IDC_IMGSHIFT_BACK_V, L"99.9");
  // A spin step is one tenth of a millimetre. The first reaches 100.0 exactly, the second must
  // change neither the text nor the record's 1000.
  dialog.Spin(IDC_IMGSHIFT_BACK_V_SPIN, 1);
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_BACK_V), L"100.0");
  dialog.Spin(IDC_IMGSHIFT_BACK_V_SPIN, 1);
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_BACK_V), L"100.0");
  EXPECT_EQ(f.oem().nBackImgShiftY, 1000);

  // 50.0 mm shows as 1.97 inch and keeps its 500 tenths.
  Type(dialog, IDC_IMGSHIFT_FRONT_V, L"50.0");
  Radio(IDC_IMGSHIFT_INCH, IDC_IMGSHIFT_MM);
  Click(dialog, IDC_IMGSHIFT_INCH);
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_FRONT_V), L"1.97");
  EXPECT_EQ(f.oem().nFrontImgShiftY, 500);
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_FRONT_H_UNIT), L"inch");
  EXPECT_EQ(f.view.GetText(IDC_IMGSHIFT_BACK_GROUP), L"Back Side [-3.93...+3.93inch]");
  // 3.94 inch is 100.08 mm, just over the limit, which is why the inch range stops at 3.93
  // although 100.0 mm rounds to 394.
  Type(dialog, IDC_IMGSHIFT_FRONT_V, L"3.94");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_NE(f.view.Boxes().back().text.find(L"-3.93 to 3.93"), std::wstring::npos) << f.view.Boxes().back().text;
}

TEST_F(LayoutDialogTest, AnInchLimitBelowOneInchKeepsItsSign) {
  // A model whose front shift reaches 10 mm to the left: -0.39 inch.
  const LIMITPAIR saved = g_ShiftLimits.imageShift[0];
  // -100 tenths is -39 hundredths of an inch. The whole part is then 0, which has no sign of its
  // own, so a text built from whole part and hundredths would lose the minus.
  g_ShiftLimits.imageShift[0] = {-100, 1000};
  ImageShiftDialog dialog(*f.env);
  f.oem().byImageShiftUnit = 1;
  dialog.Init();
  Type(dialog, IDC_IMGSHIFT_FRONT_H, L"-0.50");
  EXPECT_FALSE(dialog.Ok());
  // The limits are global. They are put back before the ASSERT, which leaves the test when it
  // fails and would otherwise hand the changed range to later tests.
  g_ShiftLimits.imageShift[0] = saved;
  ASSERT_FALSE(f.view.Boxes().empty());
  EXPECT_NE(f.view.Boxes().back().text.find(L"-0.39 to 3.93"), std::wstring::npos) << f.view.Boxes().back().text;
  // The last argument marks the first number as negative, so "-0" can be written; the second pair,
  // with the same digits, stays positive.
  EXPECT_EQ(FormatNumbers(L"%d.%02d...%d.%02d", L"", {0, 5, 0, 5}, 1u), L"-0.05...0.05");
}

TEST_F(LayoutDialogTest, OneSidedImageShiftLeavesTheBackAlone) {
  f.oem().nDuplex = 1;
  f.oem().nBackImgShiftX = 77;
  ImageShiftDialog dialog(*f.env);
  dialog.Init();
  for (int id : {IDC_IMGSHIFT_BACK_GROUP, IDC_IMGSHIFT_BACK_H, IDC_IMGSHIFT_BACK_V}) EXPECT_FALSE(f.view.IsEnabled(id));
  // The text is far outside the range and is set without a change notification, so only OK could
  // notice it. OK succeeding with 77 still stored shows that it skips the back side.
  f.view.SetText(IDC_IMGSHIFT_BACK_H, L"999.9");
  EXPECT_TRUE(dialog.Ok()) << "the back is neither checked nor stored";
  EXPECT_EQ(f.oem().nBackImgShiftX, 77);
}

TEST_F(LayoutDialogTest, BookletOpeningFollowsTheOrientation) {
  f.oem().nOrientation = 2;
  f.oem().nBookletOrder = 1;
  BookletSettingDialog dialog(*f.env);
  dialog.Init();
  // Landscape offers two openings, with the values 3 and 4. The record's 1 is not among them, so
  // Init changes the record to 3 and selects that entry.
  EXPECT_EQ(f.view.ItemCount(IDC_BOOKLET_OPENING), 2);
  EXPECT_EQ(ItemValue(f.view, IDC_BOOKLET_OPENING, 0), 3);
  EXPECT_EQ(f.oem().nBookletOrder, 3) << "left opening on landscape paper opens at the top";
  EXPECT_EQ(f.view.GetSel(IDC_BOOKLET_OPENING), 0);
  // The queued 101 makes the next change refused: the record stays at 3 and the list returns to
  // its first entry instead of showing the refused choice.
  f.services.answers = {101};
  f.Choose(IDC_BOOKLET_OPENING, 4);
  dialog.Command(CBN_SELENDOK, IDC_BOOKLET_OPENING);
  EXPECT_EQ(f.oem().nBookletOrder, 3) << "refused";
  EXPECT_EQ(f.view.GetSel(IDC_BOOKLET_OPENING), 0);
  // With nothing selected there is no opening to store, so OK must keep the dialog open.
  f.view.SetSel(IDC_BOOKLET_OPENING, kNoItem);
  EXPECT_FALSE(dialog.Ok());
}

TEST_F(LayoutDialogTest, PrintPositionRadios) {
  // The record's values are 0 for the top edge, 1 for the centre and 2 for the back edge.
  f.oem().nPrintPosition = 2;
  PrintPositionDialog dialog(*f.env);
  dialog.Init();
  EXPECT_EQ(f.view.GetCheck(IDC_PRNPOS_BACK_EDGE), BST_CHECKED);
  Radio(IDC_PRNPOS_CENTER, IDC_PRNPOS_BACK_EDGE);
  Click(dialog, IDC_PRNPOS_CENTER);
  EXPECT_EQ(f.oem().nPrintPosition, 1);
  f.services.answers = {101};
  Radio(IDC_PRNPOS_TOP_EDGE, IDC_PRNPOS_CENTER);
  Click(dialog, IDC_PRNPOS_TOP_EDGE);
  // A refused click has to undo two things: the record keeps 1, and both radio buttons, which had
  // already changed, are set back to match it.
  EXPECT_EQ(f.oem().nPrintPosition, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_PRNPOS_CENTER), BST_CHECKED) << "the refused radio is put back";
  EXPECT_EQ(f.view.GetCheck(IDC_PRNPOS_TOP_EDGE), BST_UNCHECKED);
}

// The dialogs write into the record while the user works, so Cancel cannot simply drop the edits;
// it needs a snapshot taken before the dialog opens. The lambdas edit without calling Ok, as a
// user who then cancels would.
TEST_F(LayoutDialogTest, CancelRestoresTheRecordByteForByte) {
  auto binding = [this] {
    BindingMarginDialog d(*f.env);
    d.Init();
    Type(d, IDC_BINDSHIFT_FRONT, L"33");
    Radio(IDC_BINDSHIFT_STRETCH, IDC_BINDSHIFT_PARALLEL);
    Click(d, IDC_BINDSHIFT_STRETCH);
  };
  auto shift = [this] {
    ImageShiftDialog d(*f.env);
    d.Init();
    Type(d, IDC_IMGSHIFT_BACK_V, L"-5.5");
    Radio(IDC_IMGSHIFT_INCH, IDC_IMGSHIFT_MM);
    Click(d, IDC_IMGSHIFT_INCH);
  };
  auto booklet = [this] {
    BookletSettingDialog d(*f.env);
    d.Init();
    f.view.SetCheck(IDC_BOOKLET_BORDER, BST_CHECKED);
    Click(d, IDC_BOOKLET_BORDER);
  };
  auto position = [this] {
    PrintPositionDialog d(*f.env);
    d.Init();
    Radio(IDC_PRNPOS_BACK_EDGE, IDC_PRNPOS_TOP_EDGE);
    Click(d, IDC_PRNPOS_BACK_EDGE);
  };
  // Lambdas have distinct types, so they are wrapped in std::function to fit into one list.
  for (const std::function<void()>& run : {std::function<void()>(binding), std::function<void()>(shift),
                                           std::function<void()>(booklet), std::function<void()>(position)}) {
    f.oem().nDuplex = 1;  // the binding dialog's one-sided step changes the record at once
    // These fields are reset before each run so that the dialog's action is a real change: ticking
    // the border, for instance, alters the record only if bBookletBorder was 0.
    f.oem().byBindingUnit = 0;
    f.oem().byImageShiftUnit = 0;
    f.oem().nBindingMode = 0;
    f.oem().nPrintPosition = 0;
    f.oem().bBookletBorder = 0;
    const OEMDEV before = f.oem();
    // The snapshot must follow the resets above and precede the run, so that it holds the same
    // state as the separate copy in before.
    SnapshotForSubDialog(&f.page);
    run();
    // Without this check the test would also pass if the dialog had changed nothing and there was
    // nothing to restore.
    EXPECT_NE(std::memcmp(&f.oem(), &before, sizeof before), 0);
    RestoreSubDialogSnapshot(&f.page);
    EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof before), 0);
  }
}

}  // namespace
