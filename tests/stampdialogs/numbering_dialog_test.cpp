// The numbering dialog on a recording view over the numbering variant of the
// model: what the model's switches offer, the start number's range and
// digits, OK's checks in their order, Default and Cancel's copy.
#include <gtest/gtest.h>

#include "common/resid/stamp_number_ids.h"
#include "dproc/uni/pages/stamps/numbering/numbering_dialog.h"
#include "page_fixture.h"

namespace {

// Drives the numbering dialog through its Init, Command and Ok and then reads the outcome from the
// fixture. A new dialog object is built for nearly every call, so whatever must last between calls
// lives in f: the controls in f.view, the stored values in f.oem(), the model's switches and
// limits in f.model, the rule passes in f.services. Switches, record and permission have to be set
// before Open, because Init turns them into control states. After that a test changes a control,
// sends the matching notification by hand, and compares the view with the record.
class NumberingDialogTest : public ::testing::Test {
 protected:
  NumberingDialogTest()
      : f({IDC_NME_TYPE_LABEL, IDC_NME_TYPE, IDC_NME_PAGES_LABEL, IDC_NME_PAGES, IDC_NME_COLOR_LABEL, IDC_NME_COLOR,
           IDC_NME_DENSITY_LABEL, IDC_NME_DENSITY, IDC_NME_START_LABEL, IDC_NME_START, IDC_NME_START_SPIN,
           IDC_NME_RANGE, IDC_STAMP_DEFAULT},
          L"ZEPLOR_D_NUMBERING.XQF") {}
  // Forgets only what the view recorded during Init; texts, selections and enabled states remain,
  // and the tests read them straight after this call.
  void Open() {
    NumberingDialog(*f.env).Init();
    f.view.ClearCalls();
  }
  // The text goes into the control first, because the handler reads it from there and may write a
  // shortened one back.
  void Type(const std::wstring& text) {
    f.view.SetText(IDC_NME_START, text);
    NumberingDialog(*f.env).Command(EN_CHANGE, IDC_NME_START);
  }
  // Hands out a reference into the fixture's own descriptor, so an assignment counts from the next
  // Open on.
  int32_t& Switch(DevSwitch s) { return f.model.desc()->Switch[static_cast<size_t>(s)]; }
  PageFixture f;
};

TEST_F(NumberingDialogTest, OpensWithTheRecordAndWhatTheModelOffers) {
  struct CASE {
    int32_t type, colour;
    bool typeShown, colourShown;
  };
  const CASE cases[] = {{1, 0, true, false}, {0, 0, false, false}, {0, 1, false, true}, {1, 1, true, true}};
  // The record is filled anew in every round, since the Ok that ends a round writes to it.
  for (const CASE& c : cases) {
    Switch(DevSwitch::NumberDlg_Type) = c.type;
    Switch(DevSwitch::NumberDlg_Color) = c.colour;
    f.oem().nNumberingType = 1;
    f.oem().nNumberingMode = 1;
    f.oem().nNumberingColor = 2;
    f.oem().nNumberingStartNum = 37;
    // One view serves all four rounds: what the first round hid, the colour controls, would
    // otherwise enter the next round hidden.
    for (int id : {IDC_NME_TYPE_LABEL, IDC_NME_TYPE, IDC_NME_COLOR_LABEL, IDC_NME_COLOR}) f.view.Show(id, true);  // a new dialog
    Open();
    // Names the round in a failure message: type 1 with colour 0 reads 10, type 0 with colour 1
    // reads 1.
    SCOPED_TRACE(c.type * 10 + c.colour);
    EXPECT_EQ(f.view.IsVisible(IDC_NME_TYPE), c.typeShown);
    EXPECT_EQ(f.view.IsEnabled(IDC_NME_TYPE), c.typeShown);
    EXPECT_EQ(f.view.IsVisible(IDC_NME_COLOR), c.colourShown);
    EXPECT_FALSE(f.view.IsVisible(IDC_NME_DENSITY)) << "the density is never offered";
    EXPECT_EQ(f.view.ItemCount(IDC_NME_DENSITY), 0);
    // Both lists are filled in every round, hidden or not; the selections checked below depend on
    // that.
    EXPECT_EQ(ListValues(f.view, IDC_NME_TYPE), (std::vector<LPARAM>{0, 1}));
    EXPECT_EQ(ListValues(f.view, IDC_NME_COLOR), (std::vector<LPARAM>{0, 1, 2}));
    EXPECT_EQ(f.view.GetSel(IDC_NME_TYPE), 1);
    EXPECT_EQ(f.view.GetSel(IDC_NME_PAGES), 1);
    EXPECT_EQ(f.view.GetSel(IDC_NME_COLOR), 2) << "selected also while hidden";
    EXPECT_EQ(f.view.GetText(IDC_NME_START), L"37");
    // OK with the colour hidden still finds its selection.
    EXPECT_TRUE(NumberingDialog(*f.env).Ok());
  }
}

TEST_F(NumberingDialogTest, TheStartNumberKeepsToDigitsAndTheModelsRange) {
  Open();
  const DEVDESC& d = *f.model.desc();
  // The cases below are written for 1 to 9999, so the test stops here if the model's limits are
  // others.
  ASSERT_EQ(d.StartNumberMin, 1);
  ASSERT_EQ(d.StartNumberMax, 9999);
  EXPECT_EQ(f.view.Find(IDC_NME_START)->limit, 4) << "as many characters as 9999";
  struct CASE {
    const wchar_t* typed;
    const wchar_t* kept;
    bool ok;
    int16_t stored;
  };
  // Two steps are told apart. Typing cuts at the first character that is no digit: 12a4 becomes
  // 12, and -5 becomes empty. The range is left to OK: 10000 stays in the edit although it has
  // five digits, and is refused there. The last number is larger than 32 bits can hold and must be
  // refused as well.
  const CASE cases[] = {
      {L"250", L"250", true, 250},  {L"12a4", L"12", true, 12}, {L"-5", L"", false, 0},
      {L"0", L"0", false, 0},       {L"", L"", false, 0},       {L"9999", L"9999", true, 9999},
      {L"10000", L"10000", false, 0}, {L"99999999999", L"99999999999", false, 0},
  };
  for (const CASE& c : cases) {
    // 7 is none of the typed numbers, so a value left by an earlier round cannot pass for this
    // one's.
    f.oem().nNumberingStartNum = 7;
    Type(c.typed);
    EXPECT_EQ(f.view.GetText(IDC_NME_START), c.kept) << c.typed;
    EXPECT_EQ(f.oem().nNumberingStartNum, 7) << c.typed << ": stored only on OK";
    // A refused round leaves the focus on the edit; moving it away first proves that this Ok
    // brought it back.
    f.view.Focus(IDOK);
    EXPECT_EQ(NumberingDialog(*f.env).Ok(), c.ok) << c.typed;
    EXPECT_EQ(f.oem().nNumberingStartNum, c.ok ? c.stored : 7) << c.typed;
    if (!c.ok) {
      EXPECT_EQ(f.view.FocusedControl(), IDC_NME_START) << c.typed;
    }
  }
}

TEST_F(NumberingDialogTest, OkNeedsEachOfferedListChosenInItsOrder) {
  Switch(DevSwitch::NumberDlg_Color) = 1;
  Open();
  f.view.SetSel(IDC_NME_TYPE, kNoItem);
  f.view.SetSel(IDC_NME_COLOR, kNoItem);
  f.view.SetSel(IDC_NME_PAGES, kNoItem);
  // Each refusal stops at the first list without a selection. Filling that one lets the next Ok
  // get one list further, until none is left.
  for (int next : {IDC_NME_TYPE, IDC_NME_COLOR, IDC_NME_PAGES}) {
    EXPECT_FALSE(NumberingDialog(*f.env).Ok());
    EXPECT_EQ(f.view.FocusedControl(), next);
    f.Choose(next, 1);
  }
  EXPECT_TRUE(NumberingDialog(*f.env).Ok());
  EXPECT_EQ(f.oem().nNumberingType, 1);
  EXPECT_EQ(f.oem().nNumberingColor, 1);
  EXPECT_EQ(f.oem().nNumberingMode, 1);
  // A list the model does not offer keeps the stored value.
  Switch(DevSwitch::NumberDlg_Type) = 0;
  // 9 is no entry of the type list, so Init finds nothing to select; with the list not offered, Ok
  // neither asks for a choice nor overwrites the 9.
  f.oem().nNumberingType = 9;
  Open();
  EXPECT_EQ(f.view.GetSel(IDC_NME_TYPE), kNoItem);
  EXPECT_TRUE(NumberingDialog(*f.env).Ok());
  EXPECT_EQ(f.oem().nNumberingType, 9);
}

TEST_F(NumberingDialogTest, ListsStoreAtOnceWithoutRulesAndDefaultRunsThemOnlyForAChange) {
  Open();
  // Passes that ran during the opening must not count against the list choice.
  f.services.ruleCalls.clear();
  f.Choose(IDC_NME_PAGES, 1);
  NumberingDialog(*f.env).Command(CBN_SELENDOK, IDC_NME_PAGES);
  EXPECT_EQ(f.oem().nNumberingMode, 1);
  EXPECT_TRUE(f.services.ruleCalls.empty());
  const OEMDEV defaults = f.model.DefaultRecord();
  f.oem().nNumberingDensity = 77;
  NumberingDialog(*f.env).Command(BN_CLICKED, IDC_STAMP_DEFAULT);
  EXPECT_EQ(f.oem().nNumberingMode, defaults.nNumberingMode);
  EXPECT_EQ(f.oem().nNumberingStartNum, defaults.nNumberingStartNum);
  EXPECT_EQ(f.oem().nNumberingDensity, 77) << "the density keeps its value";
  // Default's pass is recorded under 0 rather than under a control's id, and there is just one for
  // the whole record.
  EXPECT_EQ(f.services.ruleCalls, std::vector<int>{0});
  EXPECT_EQ(f.view.FocusedControl(), IDC_STAMP_DEFAULT);
  // Nothing differs now: no pass.
  NumberingDialog(*f.env).Command(BN_CLICKED, IDC_STAMP_DEFAULT);
  // Still the single entry from the first click; the 77 in the density does not count as a
  // difference.
  EXPECT_EQ(f.services.ruleCalls, std::vector<int>{0});
  // Leaving the edit asks the rules; a decline keeps the focus there.
  f.services.answers = {100};
  // The focus has already left the edit when the notification arrives, so the handler has to bring
  // it back itself.
  f.view.Focus(IDOK);
  NumberingDialog(*f.env).Command(EN_KILLFOCUS, IDC_NME_START);
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_NME_START);
  EXPECT_EQ(f.view.FocusedControl(), IDC_NME_START);
}

TEST_F(NumberingDialogTest, WithoutPermissionEverythingButTheButtonsIsDisabled) {
  // Must come before Open, since Init decides what is enabled.
  f.RevokePermission();
  Open();
  for (int id : {IDC_NME_TYPE, IDC_NME_PAGES, IDC_NME_COLOR, IDC_NME_START, IDC_NME_START_SPIN, IDC_STAMP_DEFAULT}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
}

}  // namespace
