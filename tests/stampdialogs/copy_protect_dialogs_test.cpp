// The copy-protect dialogs and pages and the distribution number dialog on a
// recording view over the model's data: which pair of fields the
// distribution number edits and how its preview reads; the string lists with
// the device's registered strings; the colour dialogs' levels; the
// composite method page by dialog type; the print items page's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "common/features/option_tables.h"
#include "common/resid/stamp_number_ids.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/copyprotect/device_strings.h"
#include "dproc/uni/pages/stamps/copyprotect/colour_dialogs.h"
#include "dproc/uni/pages/stamps/copyprotect/composite_method_page.h"
#include "dproc/uni/pages/stamps/copyprotect/print_items_page.h"
#include "dproc/uni/pages/stamps/copyprotect/string_dialog.h"
#include "dproc/uni/marks/stamps/distribution/distribution_number_text.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/stamps/distribution/distribution_number_dialog.h"
#include "page_fixture.h"

namespace {

// Distribution number --------------------------------------------------------

class DistributionDialogTest : public ::testing::Test {
 protected:
  // The ids name the controls these tests read or drive through f.view: the start number's edit,
  // the two digit choices, the preview and the default button.
  DistributionDialogTest()
      : f({IDC_DNE_START_LABEL, IDC_DNE_START, IDC_DNE_START_SPIN, IDC_DNE_RANGE, IDC_DNE_EIGHT_DIGITS,
           IDC_DNE_DIGITS_NEEDED, IDC_DNE_PREVIEW_LABEL, IDC_DNE_PREVIEW, IDC_STAMP_DEFAULT}) {}
  // The caller must be in the work data before Init, because it decides which pair of record
  // fields the dialog edits. Each helper works on a fresh dialog object, so what one call leaves
  // for the next can lie only in the record, the work data and the view, not in members of the
  // dialog.
  void Open(int32_t caller) {
    f.work().distributionCaller = caller;
    DistributionNumberDialog(*f.env).Init();
  }
  // Sets the text and then reports the change by hand. The handler may rewrite the edit, so a test
  // reads the text back rather than assume its own: "9x9" comes back as "9".
  void Type(const std::wstring& text) {
    f.view.SetText(IDC_DNE_START, text);
    DistributionNumberDialog(*f.env).Command(EN_CHANGE, IDC_DNE_START);
  }
  // Sets both buttons before reporting the click, so that exactly one of the pair is checked when
  // the handler or a later Ok looks at them.
  void Choose(int radio) {
    f.view.SetCheck(IDC_DNE_EIGHT_DIGITS, radio == IDC_DNE_EIGHT_DIGITS ? BST_CHECKED : BST_UNCHECKED);
    f.view.SetCheck(IDC_DNE_DIGITS_NEEDED, radio == IDC_DNE_DIGITS_NEEDED ? BST_CHECKED : BST_UNCHECKED);
    DistributionNumberDialog(*f.env).Command(BN_CLICKED, static_cast<WORD>(radio));
  }
  PageFixture f;
};

// The copy-protect caller works on dwStartNumber and bDigit, the callers 2 and 0 on
// dwHFE_StartNumber and bHFE_Digit. For copy-protect the first pair goes from 5/1 to 12/0 while
// the second stays 7/1; for the others the first stays 5/1 and the second becomes 12/0.
TEST_F(DistributionDialogTest, EachCallerEditsItsOwnPairAndThePreviewFollows) {
  struct CASE {
    int32_t caller;
    bool copyProtect;
  };
  for (const CASE& c : {CASE{kDistributionForCopyProtect, true}, CASE{2, false}, CASE{0, false}}) {
    SCOPED_TRACE(c.caller);
    // The record is filled again for each caller, since the round before stored 12 into one of the
    // pairs. The two start numbers differ so that showing the wrong pair is noticed.
    f.oem().dwStartNumber = 5;
    f.oem().bDigit = 1;
    f.oem().dwHFE_StartNumber = 7;
    f.oem().bHFE_Digit = 1;
    Open(c.caller);
    EXPECT_EQ(f.view.GetText(IDC_DNE_START), c.copyProtect ? L"5" : L"7");
    EXPECT_EQ(f.view.Find(IDC_DNE_START)->limit, 8) << "a ninth digit cannot be typed";
    // A digit field of 1 means only the digits needed, 0 means eight digits with leading zeros.
    EXPECT_EQ(f.view.GetCheck(IDC_DNE_DIGITS_NEEDED), BST_CHECKED);
    Type(L"12");
    Choose(IDC_DNE_EIGHT_DIGITS);
    EXPECT_EQ(f.view.GetText(IDC_DNE_PREVIEW), L"00000012");
    Choose(IDC_DNE_DIGITS_NEEDED);
    EXPECT_EQ(f.view.GetText(IDC_DNE_PREVIEW), L"12");
    // Ends on eight digits so that the stored flag, 0, differs from the 1 the record began with;
    // otherwise a flag that was never stored would pass.
    Choose(IDC_DNE_EIGHT_DIGITS);
    ASSERT_TRUE(DistributionNumberDialog(*f.env).Ok());
    // Both pairs are compared, as writing to the other caller's pair is as wrong as not writing to
    // one's own.
    EXPECT_EQ(f.oem().dwStartNumber, c.copyProtect ? 12 : 5);
    EXPECT_EQ(f.oem().bDigit, c.copyProtect ? 0 : 1);
    EXPECT_EQ(f.oem().dwHFE_StartNumber, c.copyProtect ? 7 : 12);
    EXPECT_EQ(f.oem().bHFE_Digit, c.copyProtect ? 1 : 0);
  }
}

// Typing stores at once when the number is from 1 to 99999999; other text leaves the last valid
// number in the record, and Ok refuses until the edit itself holds a valid number.
TEST_F(DistributionDialogTest, OnlyNumbersInRangeAreStoredAndOkWaitsForOne) {
  f.oem().dwStartNumber = 44;
  f.oem().bDigit = 0;
  Open(kDistributionForCopyProtect);
  struct CASE {
    const wchar_t* typed;
    const wchar_t* kept;
    int32_t stored;
    bool ok;
  };
  // The cases depend on their order, because the record is not reset between them: 307 is stored,
  // then 9, which stays through "0", the empty text and "-3" until 99999999 replaces it. "9x9" is
  // cut to "9" and "-3" to nothing, while "0" stays in the edit although it is not stored.
  const CASE cases[] = {{L"307", L"307", 307, true},          {L"9x9", L"9", 9, true},
                        {L"0", L"0", 9, false},               {L"", L"", 9, false},
                        {L"-3", L"", 9, false},               {L"99999999", L"99999999", 99999999, true}};
  for (const CASE& c : cases) {
    Type(c.typed);
    EXPECT_EQ(f.view.GetText(IDC_DNE_START), c.kept) << c.typed;
    EXPECT_EQ(f.oem().dwStartNumber, c.stored) << c.typed;
    // The preview is made from the stored number, not from the edit's text: with "0" typed it
    // still reads 00000009. The false stands for bDigit 0, the eight-digit form set above.
    EXPECT_EQ(f.view.GetText(IDC_DNE_PREVIEW), DistributionNumberText(c.stored, false)) << "the last valid number";
    // The focus starts on the OK button, so a refusal shows as a move to the edit and an accepted
    // number as no move.
    f.view.Focus(IDOK);
    // Ok judges the text, not the record: with "0" typed the record holds a valid 9 and Ok still
    // refuses.
    EXPECT_EQ(DistributionNumberDialog(*f.env).Ok(), c.ok) << c.typed;
    EXPECT_EQ(f.view.FocusedControl(), c.ok ? IDOK : IDC_DNE_START) << c.typed;
  }
}

// Both start numbers are moved 3 away from their defaults, so the one put back and the one left
// alone can be told apart. The default button writes to the record directly; no Ok follows here.
TEST_F(DistributionDialogTest, DefaultRestoresTheCallersPairOnly) {
  const OEMDEV d = f.model.DefaultRecord();
  f.oem().dwStartNumber = d.dwStartNumber + 3;
  f.oem().dwHFE_StartNumber = d.dwHFE_StartNumber + 3;
  Open(2);
  DistributionNumberDialog(*f.env).Command(BN_CLICKED, IDC_STAMP_DEFAULT);
  EXPECT_EQ(f.oem().dwHFE_StartNumber, d.dwHFE_StartNumber);
  EXPECT_EQ(f.oem().dwStartNumber, d.dwStartNumber + 3);
  EXPECT_EQ(f.view.GetText(IDC_DNE_START), std::to_wstring(d.dwHFE_StartNumber));
}

// String lists and the string dialog -------------------------------------------

class StringDialogTest : public ::testing::Test {
 protected:
  // The lists are global, so they are first brought back to their base state and then merged with
  // this fixture's two registrations. A test therefore sees slot 2 as "*Board copy" and no row for
  // slot 4.
  StringDialogTest() : f({IDC_CPE_STRING_LABEL, IDC_CPE_STRING_LIST, IDC_CPE_BACK_LABEL, IDC_CPE_BACK,
                          IDC_STAMP_DEFAULT}) {
    ResetCopyProtectLists();
    // The device registers slot 2 under a name and slot 4 without one.
    MergeDeviceStrings(g_CopyProtectStringWork, g_CopyProtectStringList, kCopyProtectStringRows,
                       {{2, L"Board copy"}, {4, L""}});
  }
  // Takes the registered names out of the global lists again, so that a later test in the same
  // program does not meet them.
  ~StringDialogTest() override { ResetCopyProtectLists(); }
  // Finds a row by its shown text, since a slot left out moves the rows behind it and an index
  // worked out from the slot number would be off. Gives kNoItem when no row has the text.
  int IndexOf(const std::wstring& text) {
    for (int i = 0; i < f.view.ItemCount(IDC_CPE_STRING_LIST); ++i) {
      if (f.view.ItemText(IDC_CPE_STRING_LIST, i) == text) return i;
    }
    return kNoItem;
  }
  PageFixture f;
};

// nStampType tells which field names the string: 1 takes the device slot in nRecordStamp, 0 the
// fixed string in nFixedStamp. Each step changes the record and runs Init again on the same view,
// so the selection must also replace the one left before.
TEST_F(StringDialogTest, ListsTheDevicesNamesAndSelectsTheRecordsString) {
  f.oem().nStampType = 1;
  f.oem().nRecordStamp = 2;
  f.oem().nBackPattern = 3;
  CopyProtectStringDialog(*f.env).Init();
  EXPECT_EQ(f.view.ItemCount(IDC_CPE_STRING_LIST), 15) << "eight fixed, seven device strings: slot 4 is left out";
  // The star in front marks a name that came from the device; it is added to the text shown and is
  // not part of the registered name.
  const int registered = IndexOf(L"*Board copy");
  ASSERT_NE(registered, kNoItem);
  EXPECT_EQ(f.view.GetSel(IDC_CPE_STRING_LIST), registered);
  EXPECT_EQ(ItemValue(f.view, IDC_CPE_BACK, f.view.GetSel(IDC_CPE_BACK)), 3);
  // A fixed string of the record's value is chosen by value, not by slot.
  f.oem().nStampType = 0;
  f.oem().nFixedStamp = 2;
  CopyProtectStringDialog(*f.env).Init();
  // The fixed strings' values begin at 1, so value 2 is found at index 1.
  EXPECT_EQ(f.view.GetSel(IDC_CPE_STRING_LIST), 1);
  // A record naming no row leaves no selection.
  f.oem().nFixedStamp = 0;
  CopyProtectStringDialog(*f.env).Init();
  EXPECT_EQ(f.view.GetSel(IDC_CPE_STRING_LIST), kNoItem);
}

// One choice in the list touches two fields, the type and the slot, so a refusal has to put back
// both as well as the selection.
TEST_F(StringDialogTest, AChoiceStoresAtOnceAndARefusalPutsAllBack) {
  f.oem().nStampType = 0;
  f.oem().nFixedStamp = 5;
  f.oem().nRecordStamp = 1;
  CopyProtectStringDialog(*f.env).Init();
  const int registered = IndexOf(L"*Board copy");
  f.view.SetSel(IDC_CPE_STRING_LIST, registered);
  // The single queued answer makes the rules refuse the first command. It is then used up, and the
  // same choice made again below goes through.
  f.services.answers = {101};
  CopyProtectStringDialog(*f.env).Command(CBN_SELENDOK, IDC_CPE_STRING_LIST);
  EXPECT_EQ(f.oem().nStampType, 0);
  EXPECT_EQ(f.oem().nFixedStamp, 5);
  EXPECT_EQ(f.oem().nRecordStamp, 1);
  // Index 4 is the fixed string of value 5, the one the record still names.
  EXPECT_EQ(f.view.GetSel(IDC_CPE_STRING_LIST), 4) << "the selection follows";
  f.view.SetSel(IDC_CPE_STRING_LIST, registered);
  CopyProtectStringDialog(*f.env).Command(CBN_SELENDOK, IDC_CPE_STRING_LIST);
  EXPECT_EQ(f.oem().nStampType, 1);
  EXPECT_EQ(f.oem().nRecordStamp, 2);
  // Choosing a device string leaves the fixed string's number alone; only nStampType tells which
  // of the two counts.
  EXPECT_EQ(f.oem().nFixedStamp, 5);
  // The rules are asked under the id of the control that changed.
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_CPE_STRING_LIST);
}

// Colour dialogs -------------------------------------------------------------

// The copy-protect colours named as a colour model names them (the model's
// data names black only), for as long as it lives.
class CopyProtectColourNames {
 public:
  // Keeps a copy of each table before writing names into it. The walk ends at the row with an
  // empty keyword, and a row that already has a name keeps it, so a text the model gives is not
  // overwritten.
  CopyProtectColourNames() {
    for (int t = 0; t < 3; ++t) {
      std::memcpy(saved_[t], kTables[t], sizeof saved_[t]);
      for (OPTIONITEM144* row = kTables[t]; row->head.keyword[0] != '\0'; ++row) {
        const LPARAM value = row->head.value;
        const wchar_t* name = value == 1 ? L"Black" : value == 6 ? L"Magenta" : value == 7 ? L"Cyan" : nullptr;
        if (row->name[0] == L'\0' && name != nullptr) wcsncpy(row->name, name, std::size(row->name) - 1);
      }
    }
  }
  // Puts the rows back byte for byte, which relies on OPTIONITEM144 staying a plain structure
  // without owned memory.
  ~CopyProtectColourNames() {
    for (int t = 0; t < 3; ++t) std::memcpy(kTables[t], saved_[t], sizeof saved_[t]);
  }
  // A copy would write the tables back a second time when it is destroyed, so copying is ruled
  // out.
  CopyProtectColourNames(const CopyProtectColourNames&) = delete;
  CopyProtectColourNames& operator=(const CopyProtectColourNames&) = delete;

 private:
  static constexpr OPTIONITEM144* kTables[3] = {g_opt_CPE_CP_Color, g_opt_CPE_CP_Color_Second, g_opt_CPE_SS_Color};
  // Four rows for each table: the constructor and destructor copy exactly this many, so the size
  // here has to agree with the tables'. A fifth row would be renamed but not restored.
  OPTIONITEM144 saved_[3][4];
};

// On the monochrome model the colour lists offer the black its data names and
// no keyword of a colour it leaves unnamed; a record holding such a colour
// leaves the list unchosen, and OK asks for a colour.
TEST(CopyProtectColours, TheModelOffersTheColoursItsDataNames) {
  // Holds the controls of the pattern colour dialog and of the composite method page together,
  // because both are opened in turn on the same view.
  PageFixture f({IDC_CPC_COLOR_LABEL, IDC_CPC_COLOR, IDC_CPC_DENSITY_LABEL, IDC_CPC_DENSITY_SLIDER,
                 IDC_CPC_DENSITY_EDIT, IDC_CPC_DENSITY_SPIN, IDC_CPC_DENSITY_LIGHT, IDC_CPC_DENSITY_DARK,
                 IDC_CPC_CONTRAST_LABEL, IDC_CPC_CONTRAST_SLIDER, IDC_CPC_CONTRAST_EDIT, IDC_CPC_CONTRAST_SPIN,
                 IDC_CPC_CONTRAST_LOW, IDC_CPC_CONTRAST_HIGH, IDC_CPE_PREVIEW, IDC_CPE_METHOD_PATTERN,
                 IDC_CPE_METHOD_STAMP, IDC_CPE_PATTERN_GROUP, IDC_CPE_EFFECT_LABEL, IDC_CPE_EFFECT,
                 IDC_CPE_CP_PLACE_LABEL, IDC_CPE_CP_PLACE, IDC_CPE_BACK_LABEL, IDC_CPE_BACK, IDC_CPE_CP_COLOR_LABEL,
                 IDC_CPE_CP_COLOR, IDC_CPE_CP_COLOR_SET, IDC_CPE_STAMP_GROUP, IDC_CPE_SS_PLACE_LABEL, IDC_CPE_SS_PLACE,
                 IDC_CPE_SS_COLOR_LABEL, IDC_CPE_SS_COLOR, IDC_CPE_SS_COLOR_SET, IDC_STAMP_DEFAULT});
  // Clears what earlier tests left in the global tables before the texts are read from the file.
  // No CopyProtectColourNames is made here, as the test is about the colours the file itself
  // names.
  ResetCopyProtectLists();
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadCopyProtectLists(file, false);  // the model's own texts
  XqfClose(file);
  // Colour 6 has no name in this model's data and colour 1 has, so the two lists of the page show
  // both outcomes at once: the pattern's list is left unchosen, the stamp's shows black.
  f.oem().nCPE_CP_Color = 6;
  f.oem().nCPE_SS_Color = 1;
  ColourDialog(*f.env, kPatternColourForm).Init();
  EXPECT_EQ(ListValues(f.view, IDC_CPC_COLOR), (std::vector<LPARAM>{1}));
  EXPECT_EQ(f.view.GetSel(IDC_CPC_COLOR), kNoItem);
  // A list without a choice stops Ok and takes the focus; the 6 in the record does not count as an
  // answer.
  EXPECT_FALSE(ColourDialog(*f.env, kPatternColourForm).Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_CPC_COLOR);
  CompositeMethodPage(*f.env, 1).Init();
  for (int id : {IDC_CPE_CP_COLOR, IDC_CPE_SS_COLOR}) {
    EXPECT_EQ(ListValues(f.view, id), (std::vector<LPARAM>{1})) << id;
  }
  EXPECT_EQ(f.view.GetSel(IDC_CPE_CP_COLOR), kNoItem);
  EXPECT_EQ(ItemValue(f.view, IDC_CPE_SS_COLOR, f.view.GetSel(IDC_CPE_SS_COLOR)), 1);
}

class ColourDialogTest : public ::testing::Test {
 protected:
  // Has the controls of both forms, kPatternColourForm and kStampColourForm; a test picks one by
  // the form it passes to ColourDialog.
  ColourDialogTest()
      : f({IDC_CPC_COLOR_LABEL, IDC_CPC_COLOR, IDC_CPC_DENSITY_LABEL, IDC_CPC_DENSITY_SLIDER, IDC_CPC_DENSITY_EDIT,
           IDC_CPC_DENSITY_SPIN, IDC_CPC_DENSITY_LIGHT, IDC_CPC_DENSITY_DARK, IDC_CPC_CONTRAST_LABEL,
           IDC_CPC_CONTRAST_SLIDER, IDC_CPC_CONTRAST_EDIT, IDC_CPC_CONTRAST_SPIN, IDC_CPC_CONTRAST_LOW,
           IDC_CPC_CONTRAST_HIGH, IDC_CPE_SS_COLOR, IDC_SSC_COLOR_LABEL, IDC_SSC_DENSITY_LABEL,
           IDC_SSC_DENSITY_SLIDER, IDC_SSC_DENSITY_EDIT, IDC_SSC_DENSITY_SPIN, IDC_STAMP_DEFAULT}) {}
  // Reports the change to a dialog of the given form, as the form decides which edits the dialog
  // knows and which fields they store to.
  void Type(const COLOURDIALOGFORM& form, int edit, const std::wstring& text) {
    f.view.SetText(edit, text);
    ColourDialog(*f.env, form).Command(EN_CHANGE, static_cast<WORD>(edit));
  }
  PageFixture f;
  CopyProtectColourNames names;  // after the fixture has read the model's texts
};

// For the pattern form the levels are stored while typing but the colour only by Ok. Ok checks the
// edits again, since their text may be out of range while the record still holds the last good
// level.
TEST_F(ColourDialogTest, LevelsStoreOnlyInTheirRangeAndOkNamesTheField) {
  f.oem().nCPE_CP_Color = 6;
  f.oem().nCPE_CP_Density = 0;
  f.oem().nCPE_CP_Contrast = 1;
  ColourDialog(*f.env, kPatternColourForm).Init();
  EXPECT_EQ(ListValues(f.view, IDC_CPC_COLOR), (std::vector<LPARAM>{1, 6, 7})) << "in the table's order";
  EXPECT_EQ(ItemValue(f.view, IDC_CPC_COLOR, f.view.GetSel(IDC_CPC_COLOR)), 6);
  EXPECT_EQ(f.view.GetText(IDC_CPC_CONTRAST_EDIT), L"1");
  // Two characters leave room for a sign and one digit.
  EXPECT_EQ(f.view.Find(IDC_CPC_DENSITY_EDIT)->limit, 2);
  struct CASE {
    int edit;
    const wchar_t* typed;
    // A pointer to member lets each row of the table name the record field its edit stores to.
    int16_t OEMDEV::*field;
    int16_t stored;
  };
  // Run in order on one record: density takes -1 and keeps it through "2", which is above its
  // range, and through a sign without a digit. Contrast then goes from 1 to -2 and keeps that when
  // a letter is typed.
  const CASE cases[] = {
      {IDC_CPC_DENSITY_EDIT, L"-1", &OEMDEV::nCPE_CP_Density, -1},
      {IDC_CPC_DENSITY_EDIT, L"2", &OEMDEV::nCPE_CP_Density, -1},
      {IDC_CPC_DENSITY_EDIT, L"-", &OEMDEV::nCPE_CP_Density, -1},
      {IDC_CPC_CONTRAST_EDIT, L"-2", &OEMDEV::nCPE_CP_Contrast, -2},
      {IDC_CPC_CONTRAST_EDIT, L"x", &OEMDEV::nCPE_CP_Contrast, -2},
  };
  for (const CASE& c : cases) {
    Type(kPatternColourForm, c.edit, c.typed);
    EXPECT_EQ(f.oem().*(c.field), c.stored) << c.typed;
  }
  // The density's text is out of range: OK stays with the focus there.
  Type(kPatternColourForm, IDC_CPC_DENSITY_EDIT, L"2");
  // Both edits are unusable here, the density with "2" and the contrast emptied by the letter
  // typed before. Ok stops at the density first.
  EXPECT_FALSE(ColourDialog(*f.env, kPatternColourForm).Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_CPC_DENSITY_EDIT);
  Type(kPatternColourForm, IDC_CPC_DENSITY_EDIT, L"1");
  // With the density repaired, the same Ok gets as far as the contrast. The record's contrast is
  // still -2, but an empty edit is refused all the same.
  EXPECT_FALSE(ColourDialog(*f.env, kPatternColourForm).Ok()) << "the contrast's field is empty";
  EXPECT_EQ(f.view.FocusedControl(), IDC_CPC_CONTRAST_EDIT);
  Type(kPatternColourForm, IDC_CPC_CONTRAST_EDIT, L"-2");
  // A colour chosen is stored only by OK.
  f.Choose(IDC_CPC_COLOR, 7);
  // The choice alone must leave the record at 6; the Ok below then writes 7.
  ColourDialog(*f.env, kPatternColourForm).Command(CBN_SELENDOK, IDC_CPC_COLOR);
  EXPECT_EQ(f.oem().nCPE_CP_Color, 6);
  EXPECT_TRUE(ColourDialog(*f.env, kPatternColourForm).Ok());
  EXPECT_EQ(f.oem().nCPE_CP_Color, 7);
  EXPECT_EQ(f.oem().nCPE_CP_Density, 1);
  // The levels are valid by now, so a missing colour is the only thing left for Ok to refuse.
  f.view.SetSel(IDC_CPC_COLOR, kNoItem);
  EXPECT_FALSE(ColourDialog(*f.env, kPatternColourForm).Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_CPC_COLOR);
}

// Unlike the pattern form, the stamp form stores its colour as soon as it is chosen, so a refusal
// by the rules has to bring back both the field and the selection.
TEST_F(ColourDialogTest, TheStampColourIsStoredAtOnceUnlessTheRulesRefuse) {
  f.oem().nCPE_SS_Color = 1;
  ColourDialog(*f.env, kStampColourForm).Init();
  f.Choose(IDC_CPE_SS_COLOR, 7);
  // Refuses one command only; the choice of 6 further down meets no queued answer and is stored.
  f.services.answers = {100};
  ColourDialog(*f.env, kStampColourForm).Command(CBN_SELENDOK, IDC_CPE_SS_COLOR);
  EXPECT_EQ(f.oem().nCPE_SS_Color, 1);
  EXPECT_EQ(ItemValue(f.view, IDC_CPE_SS_COLOR, f.view.GetSel(IDC_CPE_SS_COLOR)), 1);
  f.Choose(IDC_CPE_SS_COLOR, 6);
  ColourDialog(*f.env, kStampColourForm).Command(CBN_SELENDOK, IDC_CPE_SS_COLOR);
  EXPECT_EQ(f.oem().nCPE_SS_Color, 6);
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_CPE_SS_COLOR);
  // A slider moved puts its position into the edit and the record.
  ColourDialog(*f.env, kStampColourForm).OnSlider(IDC_SSC_DENSITY_SLIDER, -1);
  // The slider's position is the level itself, with no offset: position -1 gives the text "-1" and
  // the record -1.
  EXPECT_EQ(f.view.GetText(IDC_SSC_DENSITY_EDIT), L"-1");
  EXPECT_EQ(f.oem().nCPE_SS_Density, -1);
  // Init runs again after the permission is taken away, as it is there that the controls are
  // enabled or disabled.
  f.RevokePermission();
  ColourDialog(*f.env, kStampColourForm).Init();
  for (int id : {IDC_SSC_COLOR_LABEL, IDC_CPE_SS_COLOR, IDC_SSC_DENSITY_SLIDER, IDC_SSC_DENSITY_EDIT,
                 IDC_STAMP_DEFAULT}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
}

// Composite method page ---------------------------------------------------------

class CompositePageTest : public ::testing::Test {
 protected:
  // Starts each test with the stamp method, which is bCompositeMethod 0; 1 is the pattern method.
  // The other values are ones the lists offer, so on the full page a missing selection means the
  // page failed to make it.
  CompositePageTest()
      : f({IDC_CPE_PREVIEW, IDC_CPE_METHOD_PATTERN, IDC_CPE_METHOD_STAMP, IDC_CPE_PATTERN_GROUP, IDC_CPE_EFFECT_LABEL,
           IDC_CPE_EFFECT, IDC_CPE_CP_PLACE_LABEL, IDC_CPE_CP_PLACE, IDC_CPE_BACK_LABEL, IDC_CPE_BACK,
           IDC_CPE_CP_COLOR_LABEL, IDC_CPE_CP_COLOR, IDC_CPE_CP_COLOR_SET, IDC_CPE_STAMP_GROUP,
           IDC_CPE_SS_PLACE_LABEL, IDC_CPE_SS_PLACE, IDC_CPE_SS_COLOR_LABEL, IDC_CPE_SS_COLOR,
           IDC_CPE_SS_COLOR_SET, IDC_STAMP_DEFAULT}) {
    ResetCopyProtectLists();
    f.oem().bCompositeMethod = 0;
    f.oem().nPattern = 1;
    f.oem().nBackPattern = 4;
    f.oem().nCPE_SS_Placement = 1;
    f.oem().nCPE_SS_Color = 7;
  }
  // Gives the chosen row's value, or -1 when nothing is chosen, so that ItemValue is not called
  // with kNoItem. No value used in these tests is -1, which keeps the two apart.
  LPARAM Selected(int id) { return f.view.GetSel(id) == kNoItem ? -1 : ItemValue(f.view, id, f.view.GetSel(id)); }
  PageFixture f;
  CopyProtectColourNames names;  // after the fixture has read the model's texts
};

// Type 1 is the full page. Types 0 and 2 fill in and store the effect, but leave the back pattern,
// the stamp's place and colour and the method in the record as they are.
TEST_F(CompositePageTest, TheFullPageShowsAndStoresWhatTheOtherTypesLeave) {
  struct CASE {
    int type;
    bool full;
  };
  for (const CASE& c : {CASE{1, true}, CASE{0, false}, CASE{2, false}}) {
    SCOPED_TRACE(c.type);
    CompositeMethodPage(*f.env, c.type).Init();
    EXPECT_EQ(f.view.GetCheck(IDC_CPE_METHOD_STAMP), BST_CHECKED);
    EXPECT_EQ(Selected(IDC_CPE_EFFECT), 1);
    // On the smaller types the list is left without a selection even though the record holds 4.
    EXPECT_EQ(Selected(IDC_CPE_BACK), c.full ? 4 : -1);
    EXPECT_EQ(Selected(IDC_CPE_SS_PLACE), c.full ? 1 : -1);
    EXPECT_EQ(Selected(IDC_CPE_SS_COLOR), c.full ? 7 : -1);
    // The stamp group is enabled, the pattern group not.
    EXPECT_TRUE(f.view.IsEnabled(IDC_CPE_SS_PLACE));
    EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_EFFECT));
    // Leaving with other choices in the lists stores them by type.
    f.Choose(IDC_CPE_SS_PLACE, 0);
    // The effect's list is disabled at this point, and its choice is still stored on leaving.
    f.Choose(IDC_CPE_EFFECT, 0);
    f.view.SetCheck(IDC_CPE_METHOD_PATTERN, BST_CHECKED);
    f.view.SetCheck(IDC_CPE_METHOD_STAMP, BST_UNCHECKED);
    // False goes with a leave that has stored its choices, as the checks below show; it does not
    // report a failure.
    EXPECT_FALSE(CompositeMethodPage(*f.env, c.type).Leave());
    EXPECT_EQ(f.oem().nPattern, 0);
    // With type 1 the place goes from 1 to 0 and the method from 0 to 1. With types 0 and 2 both
    // stay, although the controls were changed in the same way.
    EXPECT_EQ(f.oem().nCPE_SS_Placement, c.full ? 0 : 1);
    EXPECT_EQ(f.oem().bCompositeMethod, c.full ? 1 : 0);
    // Puts back the record values the next round's checks start from.
    f.oem().nPattern = 1;
    f.oem().nCPE_SS_Placement = 1;
    f.oem().bCompositeMethod = 0;
    // The types 0 and 2 do not touch these selections, so one left from the full page would still
    // be there and be taken for theirs.
    for (int id : {IDC_CPE_BACK, IDC_CPE_SS_PLACE, IDC_CPE_SS_COLOR}) f.view.SetSel(id, kNoItem);
  }
}

// A method that is accepted enables its own group and disables the other; a refused one leaves the
// field and both buttons as they were.
TEST_F(CompositePageTest, TheMethodSwapsTheGroupsAndARefusalPutsItBack) {
  CompositeMethodPage(*f.env, 1).Init();
  f.services.answers = {101};
  // The click is reported without setting the buttons first: the page takes the method from the id
  // clicked and sets the pair itself.
  CompositeMethodPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_METHOD_PATTERN);
  EXPECT_EQ(f.oem().bCompositeMethod, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_CPE_METHOD_STAMP), BST_CHECKED);
  EXPECT_EQ(f.view.GetCheck(IDC_CPE_METHOD_PATTERN), BST_UNCHECKED);
  CompositeMethodPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_METHOD_PATTERN);
  EXPECT_EQ(f.oem().bCompositeMethod, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_CPE_EFFECT));
  EXPECT_TRUE(f.view.IsEnabled(IDC_CPE_CP_COLOR_SET));
  EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_SS_COLOR));
  EXPECT_EQ(MethodPreviewImage(true), 11110);
  // The pattern colour dialog's OK shows the colour it stored.
  f.services.dialogs[2090] = [&] {
    // Plays the part of the colour dialog: it changes the record and answers IDOK. The page must
    // read the field again afterwards, or its list would go on showing the old colour.
    f.oem().nCPE_CP_Color = 7;
    return static_cast<INT_PTR>(IDOK);
  };
  CompositeMethodPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_CP_COLOR_SET);
  EXPECT_EQ(Selected(IDC_CPE_CP_COLOR), 7);
  // Without permission the lists are withheld, the colour buttons are not.
  f.RevokePermission();
  CompositeMethodPage(*f.env, 1).Init();
  EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_EFFECT));
  EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_METHOD_STAMP));
  // The button stays usable because it only opens the colour dialog, which disables its own
  // controls when permission is missing.
  EXPECT_TRUE(f.view.IsEnabled(IDC_CPE_CP_COLOR_SET));
}

// Print items page -----------------------------------------------------------

class PrintItemsTest : public ::testing::Test {
 protected:
  // The string list is shared global data, so it is reset here; the test of the first fixed string
  // relies on the base rows.
  PrintItemsTest()
      : f({IDC_CPE_ITEMS_GROUP, IDC_CPE_STRING, IDC_CPE_STRING_LIST, IDC_CPE_DATETIME, IDC_CPE_DATETIME_LABEL,
           IDC_CPE_DATETIME_TEXT, IDC_CPE_DATETIME_EDIT, IDC_CPE_SERIAL, IDC_CPE_DISTRIBUTION,
           IDC_CPE_DISTRIBUTION_STOP, IDC_CPE_START_LABEL, IDC_CPE_START_TEXT, IDC_CPE_START_EDIT, IDC_CPE_JOB,
           IDC_CPE_TEXT_GROUP, IDC_CPE_SIZE_LABEL, IDC_CPE_SIZE, IDC_CPE_ANGLE_LABEL, IDC_CPE_ANGLE,
           IDC_STAMP_DEFAULT}) {
    ResetCopyProtectLists();
  }
  PageFixture f;
};

// With all five items off Init changes the record itself: it turns the stamp string on and sets it
// to the first fixed string.
TEST_F(PrintItemsTest, WithoutAnyItemTheStampStringIsOnAndTypeTwoHidesTheNumbers) {
  OEMDEV& o = f.oem();
  o.bStamp = o.bTimeDate = o.bSerialNo = o.bDistributionNumber = o.bJobNumber = 0;
  // Type 1 and fixed string 4 differ from what Init has to set, so the checks for 0 and 1 prove
  // that both fields were written.
  o.nStampType = 1;
  o.nFixedStamp = 4;
  PrintItemsPage(*f.env, 2).Init();
  EXPECT_EQ(o.bStamp, 1);
  EXPECT_EQ(o.nStampType, 0);
  EXPECT_EQ(o.nFixedStamp, 1);
  EXPECT_EQ(f.view.GetCheck(IDC_CPE_STRING), BST_CHECKED);
  EXPECT_EQ(f.view.GetSel(IDC_CPE_STRING_LIST), 0) << "the first fixed string";
  // Type 2 hides the distribution number and the job number with their controls.
  for (int id : {IDC_CPE_DISTRIBUTION, IDC_CPE_DISTRIBUTION_STOP, IDC_CPE_START_EDIT, IDC_CPE_JOB}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
    EXPECT_FALSE(f.view.IsEnabled(id) && f.view.IsVisible(id)) << id;
  }
  EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_DATETIME_EDIT)) << "the date and time are off";
}

// Each item is stored by its own click. The start number can be edited only while the distribution
// number is on, and the page shows what the number dialog left in the record.
TEST_F(PrintItemsTest, ItemsStoreAtOnceAndTheStartNumberComesFromItsDialog) {
  OEMDEV& o = f.oem();
  o.bStamp = 1;
  o.bDistributionNumber = 0;
  o.dwStartNumber = 12;
  o.bDigit = 0;
  PrintItemsPage(*f.env, 1).Init();
  EXPECT_EQ(f.view.GetText(IDC_CPE_START_TEXT), L"00000012");
  EXPECT_FALSE(f.view.IsEnabled(IDC_CPE_START_EDIT));
  // A check box is set before its click is reported, since the page takes the new state from the
  // box, unlike the method buttons of the composite page.
  f.view.SetCheck(IDC_CPE_DISTRIBUTION, BST_CHECKED);
  PrintItemsPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_DISTRIBUTION);
  EXPECT_EQ(o.bDistributionNumber, 1);
  EXPECT_TRUE(f.view.IsEnabled(IDC_CPE_START_EDIT));
  // The rules refuse the job number: its box and field go back.
  f.view.SetCheck(IDC_CPE_JOB, BST_CHECKED);
  // One refusal, used up by the job number's click.
  f.services.answers = {101};
  PrintItemsPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_JOB);
  EXPECT_EQ(o.bJobNumber, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_CPE_JOB), BST_UNCHECKED);
  f.services.dialogs[183] = [&] {
    // The page has to name itself as the caller before it opens the dialog, or the dialog would
    // edit the other pair of fields and the start number shown here would not change.
    EXPECT_EQ(f.work().distributionCaller, kDistributionForCopyProtect);
    o.dwStartNumber = 345;
    o.bDigit = 1;
    return static_cast<INT_PTR>(IDOK);
  };
  PrintItemsPage(*f.env, 1).Command(BN_CLICKED, IDC_CPE_START_EDIT);
  // The dialog left 345 with bDigit 1, so the text has no leading zeros; before, 12 with bDigit 0
  // read 00000012.
  EXPECT_EQ(f.view.GetText(IDC_CPE_START_TEXT), L"345");
  // The large text size stores 3.
  f.Choose(IDC_CPE_SIZE, 3);
  PrintItemsPage(*f.env, 1).Command(CBN_SELENDOK, IDC_CPE_SIZE);
  EXPECT_EQ(o.nPatternSize, 3);
}

// The box and the angle are changed without reporting a command, so only Leave can have stored
// them.
TEST_F(PrintItemsTest, LeavingStoresTheControlsAndDefaultKeepsThePatternPagesSettings) {
  OEMDEV& o = f.oem();
  PrintItemsPage(*f.env, 1).Init();
  f.view.SetCheck(IDC_CPE_SERIAL, BST_CHECKED);
  f.Choose(IDC_CPE_ANGLE, 2);
  EXPECT_FALSE(PrintItemsPage(*f.env, 1).Leave());
  EXPECT_EQ(o.bSerialNo, 1);
  EXPECT_EQ(o.nAngle, 2);
  const OEMDEV d = f.model.DefaultRecord();
  // The back pattern and the method belong to the composite method page. They are moved off their
  // defaults here, so that a default that reached beyond this page's own fields would show.
  o.nBackPattern = static_cast<uint8_t>(d.nBackPattern + 1);
  o.bCompositeMethod = static_cast<uint8_t>(!d.bCompositeMethod);
  PrintItemsPage(*f.env, 1).Command(BN_CLICKED, IDC_STAMP_DEFAULT);
  EXPECT_EQ(o.nAngle, d.nAngle);
  EXPECT_EQ(o.bSerialNo, d.bSerialNo);
  EXPECT_EQ(o.nBackPattern, d.nBackPattern + 1);
  EXPECT_EQ(o.bCompositeMethod, !d.bCompositeMethod);
  // The frames run opposite to the angle values: the frame is 2 minus the angle.
  EXPECT_EQ(AngleFrame(0), 2);
  EXPECT_EQ(AngleFrame(1), 1);
  EXPECT_EQ(AngleFrame(2), 0);
}

}  // namespace
