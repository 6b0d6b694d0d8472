// The Quality pages' dialogs on a recording view: ICM Setting (radios from
// and into the record, the host's ICM items on OK, the printer methods
// withheld), Font Setting (the download formats offered in and out of a
// sheet, the substitution table and its 27-pair limit, the table rebuilt on
// OK, the host's TrueType items) and Color Adjustment (the rounded ranges,
// what a typed value stores, the range check on OK).
#include <gtest/gtest.h>

#include <cstring>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/quality/color_adjust_dialog.h"
#include "dproc/uni/pages/quality/font_setting_dialog.h"
#include "dproc/uni/pages/quality/icm_setting_dialog.h"
#include "dproc/uni/quality/profiles/profile_manage_dialog.h"
#include "model_message_rows.h"
#include "page_fixture.h"

namespace {

// Builds the text the fixture's hostItems keep for an item sent by number, so expectations compare
// whole strings. A BYTE goes through to_wstring as a number, not a character: id 5 with selection
// 1 gives "5=1".
std::wstring Host(BYTE id, LONG selection) { return std::to_wstring(id) + L"=" + std::to_wstring(selection); }

// ICM Setting ------------------------------------------------------------

class IcmDialogTest : public ::testing::Test {
 protected:
  IcmDialogTest()
      : f({IDC_ICM_STOP, IDC_ICM_METHOD_GROUP, IDC_ICM_HOST, IDC_ICM_PRINTER, IDC_ICM_PRINTER_CALIB,
           IDC_ICM_INTENT_GROUP, IDC_ICM_PICTURES, IDC_ICM_GRAPHICS, IDC_ICM_PROOF, IDC_ICM_MATCH, 1032}) {}
  // The dialog is a temporary, so what a later call sees of it lives in the view's controls and in
  // the record. Init's own calls are dropped; the radios it set stay.
  void Open(bool printerMethods = true) {
    IcmSettingDialog(*f.env, printerMethods).Init();
    f.view.ClearCalls();
  }
  // Gives the checked radio's id, or 0 when none is checked, so an empty group fails the callers'
  // comparison with an id. A second checked radio is reported by EXPECT, because ASSERT cannot be
  // used in a function that returns a value.
  int Checked(std::initializer_list<int> ids) {
    int checked = 0;
    for (int id : ids) {
      if (f.view.GetCheck(id) == BST_CHECKED) {
        EXPECT_EQ(checked, 0) << "two radios of a group checked";
        checked = id;
      }
    }
    return checked;
  }
  int Method() { return Checked({IDC_ICM_HOST, IDC_ICM_PRINTER, IDC_ICM_PRINTER_CALIB}); }
  int Intent() { return Checked({IDC_ICM_PICTURES, IDC_ICM_GRAPHICS, IDC_ICM_PROOF, IDC_ICM_MATCH}); }
  PageFixture f;
};

TEST_F(IcmDialogTest, RadiosShowTheRecordAndOkStoresAndTellsTheHost) {
  // method and intent go into the record before Init, the radios are what Init has to check, and
  // storedMethod is what OK leaves. The intent needs no stored column because it comes back
  // unchanged.
  struct CASE {
    uint8_t method, intent;
    int methodRadio, intentRadio;
    uint8_t storedMethod;
  };
  const CASE cases[] = {
      {1, 1, IDC_ICM_HOST, IDC_ICM_GRAPHICS, 2},  // no ICM shows, and is stored as, the host's
      {2, 2, IDC_ICM_HOST, IDC_ICM_PICTURES, 2},
      {3, 3, IDC_ICM_PRINTER, IDC_ICM_PROOF, 3},
      {4, 4, IDC_ICM_PRINTER_CALIB, IDC_ICM_MATCH, 4},
  };
  for (const CASE& c : cases) {
    f.oem().ColorICM = {c.method, c.intent};
    // The view is shared by all rounds. Without this clearing, a radio left from the round before
    // could pass for one that Init checked.
    for (int id : {IDC_ICM_HOST, IDC_ICM_PRINTER, IDC_ICM_PRINTER_CALIB, IDC_ICM_PICTURES, IDC_ICM_GRAPHICS,
                   IDC_ICM_PROOF, IDC_ICM_MATCH}) {
      f.view.SetCheck(id, BST_UNCHECKED);
    }
    Open();
    EXPECT_EQ(Method(), c.methodRadio) << int(c.method);
    EXPECT_EQ(Intent(), c.intentRadio) << int(c.intent);
    // Emptied just before OK, so the list compared below holds what OK alone sent.
    f.services.hostItems.clear();
    EXPECT_TRUE(IcmSettingDialog(*f.env, true).Ok());
    EXPECT_EQ(f.oem().ColorICM.nMethod, c.storedMethod);
    EXPECT_EQ(f.oem().ColorICM.nIntent, c.intent);
    // The host's selections count from 0 and the record's values from 1: method 3 with intent 3 is
    // sent as 2 and 2. The method goes first, and the comparison covers that order too.
    EXPECT_EQ(f.services.hostItems, (std::vector<std::wstring>{Host(DMPUB_ICMMETHOD, c.storedMethod - 1),
                                                               Host(DMPUB_ICMINTENT, c.intent - 1)}));
  }
  // A value no radio has leaves the radios as they are.
  f.oem().ColorICM = {9, 0};
  // The radios are not cleared here. They still stand as the last case, {4, 4}, left them, which
  // is why the calibration and match radios are expected.
  Open();
  EXPECT_EQ(Method(), IDC_ICM_PRINTER_CALIB);
  EXPECT_EQ(Intent(), IDC_ICM_MATCH);
}

TEST_F(IcmDialogTest, PrinterMethodsWithheldFromVistaOnAndRefusedChangesPutBack) {
  // Method 3 is one of the printer's own, so the dialog opens on a value that its disabled radios
  // can no longer set.
  f.oem().ColorICM = {3, 2};
  Open(false);
  EXPECT_FALSE(f.view.IsEnabled(IDC_ICM_PRINTER));
  EXPECT_FALSE(f.view.IsEnabled(IDC_ICM_PRINTER_CALIB));
  EXPECT_EQ(Method(), IDC_ICM_PRINTER) << "still shown until the host's method is picked";
  // The rules refuse the host's method: the printer's stays, checked.
  f.view.SetCheck(IDC_ICM_PRINTER, BST_UNCHECKED);
  // The click is played by hand: the old radio off, the new one on, then BN_CLICKED. The refusal
  // therefore has both radios to put back, not just the record.
  f.view.SetCheck(IDC_ICM_HOST, BST_CHECKED);
  // One refusal is queued for the next pass of the rules. The intent click further down finds no
  // queued answer and is let through.
  f.services.answers = {101};
  IcmSettingDialog(*f.env, false).Command(BN_CLICKED, IDC_ICM_HOST);
  EXPECT_EQ(f.oem().ColorICM.nMethod, 3);
  EXPECT_EQ(Method(), IDC_ICM_PRINTER);
  // Accepted: stored at once.
  f.view.SetCheck(IDC_ICM_PRINTER, BST_UNCHECKED);
  f.view.SetCheck(IDC_ICM_MATCH, BST_CHECKED);
  f.view.SetCheck(IDC_ICM_PICTURES, BST_UNCHECKED);
  // The click stores the intent without OK: it goes from 2 (pictures) to 4 (match) at once.
  IcmSettingDialog(*f.env, false).Command(BN_CLICKED, IDC_ICM_MATCH);
  EXPECT_EQ(f.oem().ColorICM.nIntent, 4);
  EXPECT_EQ(f.services.ruleCalls.back(), IDC_ICM_MATCH);
}

// Font Setting -------------------------------------------------------------

const std::vector<PRINTERFONT> kPrinterFonts = {{L"Courier", 3}, {L"Helvetica", 7}, {L"Times", 9}, {L"", 11}};

// Takes the place of the installed TrueType fonts, so the rows don't depend on the machine: Arial
// is row 0 and Century row 1 of the table.
std::vector<std::wstring> TwoTrueTypeFonts(HWND) { return {L"Arial", L"Century"}; }

// Thirty names, Face 100 to Face 129, three more than the table has pairs for. Starting at 100
// keeps every number at three digits, so sorting by name and by number gives the same order.
std::vector<std::wstring> ManyTrueTypeFonts(HWND) {
  std::vector<std::wstring> names;
  for (int i = 0; i < 30; ++i) names.push_back(L"Face " + std::to_wstring(100 + i));
  return names;
}

class FontDialogTest : public ::testing::Test {
 protected:
  FontDialogTest()
      : f({IDC_FNT_DOWNLOAD_LABEL, IDC_FNT_DOWNLOAD, IDC_FNT_SUBSTITUTE, IDC_FNT_TABLE_GROUP, IDC_FNT_TT_CAPTION,
           IDC_FNT_PRN_CAPTION, IDC_FNT_TABLE, IDC_FNT_EDIT_GROUP, IDC_FNT_TT_LABEL, IDC_FNT_TT_NAME,
           IDC_FNT_PRN_LABEL, IDC_FNT_PRN_FONT, 1032}) {}
  // Each call makes a new dialog over the same view and record. A test that opens with one font
  // list has to pass that list to its later calls too, as the rows on screen came from it.
  FontSettingDialog Dialog(std::vector<std::wstring> (*tt)(HWND) = &TwoTrueTypeFonts) {
    return FontSettingDialog(*f.env, kPrinterFonts, tt);
  }
  // Writes only the two names; the pair count, the printer font index and the name number are left
  // alone. Both fields are zeroed first because the name number sums all 32 bytes, so remains of a
  // longer name would change it. A name may have at most 31 characters.
  void Pair(size_t i, const char* tt, const char* printer) {
    std::memset(f.oem().SubTTFontName[i], 0, 32);
    std::memset(f.oem().SubPrnFontName[i], 0, 32);
    std::strcpy(f.oem().SubTTFontName[i], tt);
    std::strcpy(f.oem().SubPrnFontName[i], printer);
  }
  // Plays a user's two steps. The row is selected and announced first, since that makes the combo
  // show the row's present substitute; then the font is picked and announced. If no item has the
  // name, the combo keeps what the row's selection gave it.
  void ChoosePrinterFont(int row, const wchar_t* name, std::vector<std::wstring> (*tt)(HWND) = &TwoTrueTypeFonts) {
    f.view.SetSel(IDC_FNT_TABLE, row);
    Dialog(tt).Command(LBN_SELCHANGE, IDC_FNT_TABLE);
    for (int i = 0; i < f.view.ItemCount(IDC_FNT_PRN_FONT); ++i) {
      if (f.view.ItemText(IDC_FNT_PRN_FONT, i) == name) f.view.SetSel(IDC_FNT_PRN_FONT, i);
    }
    Dialog(tt).Command(CBN_SELENDOK, IDC_FNT_PRN_FONT);
  }
  // Works only on a control whose item data are OPTIONITEM pointers, such as the download list.
  // The table's item data name a substitute and must not be read this way.
  std::vector<std::string> Keywords(int id) {
    std::vector<std::string> out;
    for (int i = 0; i < f.view.ItemCount(id); ++i) {
      out.emplace_back(reinterpret_cast<const OPTIONITEM*>(f.view.ItemData(id, i))->keyword);
    }
    return out;
  }
  PageFixture f;
};

TEST_F(FontDialogTest, InASheetAllFormatsWithoutTheTableAndTheHostFollows) {
  f.oem().nFontDownLoad = 3;
  // The word runs against the check box: 1 shows it unchecked, and OK with the box checked stores
  // 0.
  f.oem().nTTFont = 1;
  Dialog().Init();
  EXPECT_EQ(Keywords(IDC_FNT_DOWNLOAD),
            (std::vector<std::string>{"FontDownloadAuto", "OutlineDownload", "BitmapDownload", "NativeTTDownload"}));
  EXPECT_EQ(ItemValue(f.view, IDC_FNT_DOWNLOAD, f.view.GetSel(IDC_FNT_DOWNLOAD)), 3);
  EXPECT_EQ(f.view.GetCheck(IDC_FNT_SUBSTITUTE), BST_UNCHECKED);
  for (int id : {IDC_FNT_TABLE_GROUP, IDC_FNT_TABLE, IDC_FNT_PRN_FONT, IDC_FNT_TT_NAME}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
  }
  EXPECT_EQ(f.view.ItemCount(IDC_FNT_TABLE), 0);
  // A copy, not a reference, so the substitution names can be compared after OK has written the
  // record.
  const OEMDEV before = f.oem();
  f.Choose(IDC_FNT_DOWNLOAD, 1);
  f.view.SetCheck(IDC_FNT_SUBSTITUTE, BST_CHECKED);
  EXPECT_TRUE(Dialog().Ok());
  EXPECT_EQ(f.oem().nFontDownLoad, 1);
  EXPECT_EQ(f.oem().nTTFont, 0);
  // The download format is sent under a "#" item and the TrueType option under its DMPUB number.
  // Both carry the value just stored, 1 and 0.
  EXPECT_EQ(f.services.hostItems, (std::vector<std::wstring>{L"#459=1", Host(DMPUB_TTOPTION, 0)}));
  EXPECT_EQ(std::memcmp(before.SubTTFontName, f.oem().SubTTFontName, sizeof before.SubTTFontName), 0)
      << "the table is not touched in a sheet";
}

TEST_F(FontDialogTest, OutsideASheetTheTableIsEditedAndRebuiltOnOk) {
  // Has to come before Init, which chooses the formats offered and whether the table is filled by
  // whether there is a sheet.
  f.MakeEmptySession();
  f.oem().nFontDownLoad = 2;
  f.oem().SubFontEntryNum = 2;
  Pair(0, "Century", "Times");
  Pair(1, "Gone Face", "Courier");  // no longer installed: dropped by OK
  Dialog().Init();
  EXPECT_EQ(Keywords(IDC_FNT_DOWNLOAD), (std::vector<std::string>{"OutlineDownload", "BitmapDownload"}));
  EXPECT_EQ(ItemValue(f.view, IDC_FNT_DOWNLOAD, f.view.GetSel(IDC_FNT_DOWNLOAD)), 2);
  // The printer fonts with a name, after the not-used text.
  ASSERT_EQ(f.view.ItemCount(IDC_FNT_PRN_FONT), 4);
  EXPECT_EQ(f.view.ItemText(IDC_FNT_PRN_FONT, 0), L"<Not use>");
  // The rows are the installed TrueType fonts, not the stored pairs: Arial has a row without a
  // pair, and Gone Face has a pair without a row.
  ASSERT_EQ(f.view.ItemCount(IDC_FNT_TABLE), 2);
  // The row's data are read through a new dialog, so they must mean the same to every dialog made
  // with the same printer fonts.
  EXPECT_EQ(Dialog().SubstituteName(f.view.ItemData(IDC_FNT_TABLE, 1)), L"Times");
  EXPECT_EQ(f.view.ItemData(IDC_FNT_TABLE, 0), kNoSubstitute);
  // Init selects the first row and fills the edit controls from it: Arial, with no substitute yet,
  // so the combo stands on the not-used text.
  EXPECT_EQ(f.view.GetText(IDC_FNT_TT_NAME), L"Arial");
  EXPECT_EQ(f.view.GetSel(IDC_FNT_PRN_FONT), 0);
  // Arial gets Helvetica; Century's row shows its Times.
  ChoosePrinterFont(0, L"Helvetica");
  f.view.SetSel(IDC_FNT_TABLE, 1);
  Dialog().Command(LBN_SELCHANGE, IDC_FNT_TABLE);
  EXPECT_EQ(f.view.ItemText(IDC_FNT_PRN_FONT, f.view.GetSel(IDC_FNT_PRN_FONT)), L"Times");
  EXPECT_TRUE(Dialog().Ok());
  // A reference, so the checks after the second OK below see the record as that OK left it.
  const OEMDEV& o = f.oem();
  ASSERT_EQ(o.SubFontEntryNum, 2);
  // OK writes the pairs in row order, not in the order they were stored. Century was pair 0 and
  // becomes pair 1, because Arial's row comes first.
  EXPECT_STREQ(o.SubTTFontName[0], "Arial");
  EXPECT_STREQ(o.SubPrnFontName[0], "Helvetica");
  // This is the number listed with Helvetica in kPrinterFonts, not its position there, which is 1.
  EXPECT_EQ(o.bySubPrnFontIndex[0], 7);
  EXPECT_STREQ(o.SubTTFontName[1], "Century");
  EXPECT_STREQ(o.SubPrnFontName[1], "Times");
  EXPECT_EQ(o.bySubPrnFontIndex[1], 9);
  // The number kept with a pair is the plain byte sum of its 32-byte field.
  EXPECT_EQ(o.SubTTFontNameNumber[0], 'A' + 'r' + 'i' + 'a' + 'l');
  EXPECT_EQ(o.SubTTFontNameNumber[1], NameFieldSum(o.SubTTFontName[1]));
  EXPECT_TRUE(f.services.hostItems.empty()) << "no host outside a sheet";
  // The not-used text takes a substitute away.
  ChoosePrinterFont(0, L"<Not use>");
  Dialog().Ok();
  // Arial's pair is gone and Century moves up from slot 1 to slot 0, so the used slots stay
  // without gaps.
  EXPECT_EQ(o.SubFontEntryNum, 1);
  EXPECT_STREQ(o.SubTTFontName[0], "Century");
}

TEST_F(FontDialogTest, TwentySevenPairsAtMostButAPairMayChange) {
  f.MakeEmptySession();
  f.oem().SubFontEntryNum = 27;
  // The pairs fill rows 0 to 26, Face 100 to Face 126. Rows 27 to 29 have none.
  for (size_t i = 0; i < 27; ++i) Pair(i, ("Face " + std::to_string(100 + i)).c_str(), "Courier");
  Dialog(&ManyTrueTypeFonts).Init();
  ASSERT_EQ(f.view.ItemCount(IDC_FNT_TABLE), 30);
  // The rule's answer for the printer font list, before the permission
  // list (which the empty session withholds as a whole) has its say.
  auto ruleEnables = [&](int row) {
    f.view.SetSel(IDC_FNT_TABLE, row);
    // Cleared after the selection is set and before the command, so the calls searched are the
    // command's own.
    f.view.ClearCalls();
    Dialog(&ManyTrueTypeFonts).Command(LBN_SELCHANGE, IDC_FNT_TABLE);
    for (const std::string& call : f.view.Calls()) {
      // The first Enable of the combo is the rule's answer, so the search stops there; a later one
      // may come from the permission list. The call's text ends in 1 for enabled and 0 for
      // disabled.
      if (call.rfind("Enable " + std::to_string(IDC_FNT_PRN_FONT) + " ", 0) == 0) return call.back() == '1';
    }
    // Without this failure, a rule that never ran would return false and satisfy the check on row
    // 28.
    ADD_FAILURE() << "the rule did not run";
    return false;
  };
  EXPECT_FALSE(ruleEnables(28)) << "a 28th pair cannot be made";
  EXPECT_TRUE(ruleEnables(3)) << "an existing pair can be changed";
  ChoosePrinterFont(3, L"Times", &ManyTrueTypeFonts);
  Dialog(&ManyTrueTypeFonts).Ok();
  // Row 3 already had a pair, Face 103 with Courier, so changing its font keeps the count at 27
  // and the pair in slot 3.
  EXPECT_EQ(f.oem().SubFontEntryNum, 27);
  EXPECT_STREQ(f.oem().SubPrnFontName[3], "Times");
  // A stored count beyond the table's is read as the table's.
  f.oem().SubFontEntryNum = 500;
  Dialog(&ManyTrueTypeFonts).Init();
  EXPECT_EQ(f.view.ItemCount(IDC_FNT_TABLE), 30);
}

TEST_F(FontDialogTest, WithoutTheFontLibraryOnlyTheNotUsedText) {
  EXPECT_TRUE(LoadPrinterFonts().empty());
  f.MakeEmptySession();
  FontSettingDialog(*f.env, {}, &TwoTrueTypeFonts).Init();
  EXPECT_EQ(f.view.ItemCount(IDC_FNT_PRN_FONT), 1);
  // The rows come from the TrueType fonts, so the table is filled even when there is no printer
  // font to choose.
  EXPECT_EQ(f.view.ItemCount(IDC_FNT_TABLE), 2);
}

// Color Adjustment ----------------------------------------------------------

TEST(ColorAdjustValues, RangesRoundTowardZeroAndTypedTextIsCut) {
  struct RANGECASE {
    int min, max, min5, max5;
  };
  for (const RANGECASE& c : {RANGECASE{-12, 17, -10, 15}, RANGECASE{-15, 15, -15, 15}, RANGECASE{-4, 4, 0, 0},
                             RANGECASE{0, 0, 0, 0}}) {
    // Each end is cut to a multiple of 5 toward zero: -12 gives -10 and 17 gives 15. That keeps
    // the result inside the given range, where rounding -12 down would give -15. A range narrower
    // than one step, -4 to 4, shrinks to 0 and 0.
    const ADJUSTRANGE r = RoundedRange(c.min, c.max);
    EXPECT_EQ(r.min, c.min5) << c.min;
    EXPECT_EQ(r.max, c.max5) << c.max;
  }
  struct TEXTCASE {
    const wchar_t* text;
    bool number;
    int value;
  };
  // Reading takes an optional minus and the digits after it, and stops at the first other
  // character, so "5-3" is 5. At least one digit is needed, and eleven digits, more than a 32-bit
  // int can hold, count as no number.
  const TEXTCASE texts[] = {{L"7", true, 7},     {L"-15", true, -15}, {L"1a", true, 1},    {L"-", false, 0},
                            {L"", false, 0},     {L"a1", false, 0},   {L"--5", false, 0},  {L"5-3", true, 5},
                            {L"12345678901", false, 0}};
  for (const TEXTCASE& c : texts) {
    int value = 0;
    EXPECT_EQ(ReadAdjustText(c.text, &value), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

class ColorAdjustTest : public ::testing::Test {
 protected:
  // Opens the color variant of the model, and lists eight controls for each of the three values.
  // 1032 is the Default button.
  ColorAdjustTest()
      : f({IDC_CAD_DENSITY_LABEL, IDC_CAD_DENSITY_SLIDER, IDC_CAD_DENSITY_ZERO, IDC_CAD_DENSITY_MIN,
           IDC_CAD_DENSITY_MAX, IDC_CAD_DENSITY_EDIT, IDC_CAD_DENSITY_SPIN, IDC_CAD_DENSITY_UNIT,
           IDC_CAD_BRIGHTNESS_LABEL, IDC_CAD_BRIGHTNESS_SLIDER, IDC_CAD_BRIGHTNESS_ZERO, IDC_CAD_BRIGHTNESS_MIN,
           IDC_CAD_BRIGHTNESS_MAX, IDC_CAD_BRIGHTNESS_EDIT, IDC_CAD_BRIGHTNESS_SPIN, IDC_CAD_BRIGHTNESS_UNIT,
           IDC_CAD_CONTRAST_LABEL, IDC_CAD_CONTRAST_SLIDER, IDC_CAD_CONTRAST_ZERO, IDC_CAD_CONTRAST_MIN,
           IDC_CAD_CONTRAST_MAX, IDC_CAD_CONTRAST_EDIT, IDC_CAD_CONTRAST_SPIN, IDC_CAD_CONTRAST_UNIT, 1032},
          L"ZEPLOR_D_COLOR.XQF") {}
  // Sends only EN_CHANGE. Leaving the box is a separate EN_KILLFOCUS, so a test can look at what
  // typing stored before the text is tidied.
  void Type(int edit, const wchar_t* text) {
    f.view.SetText(edit, text);
    ColorAdjustDialog(*f.env).Command(EN_CHANGE, static_cast<WORD>(edit));
  }
  PageFixture f;
};

TEST_F(ColorAdjustTest, InASheetOnlyBrightnessInStepsOfFive) {
  const DEVDESC& d = *f.model.desc();
  ASSERT_EQ(d.BrightnessMin, -15) << "the variant offers what the job carries";
  ASSERT_EQ(d.BrightnessMax, 15);
  f.oem().nMonoBrightness = 10;
  ColorAdjustDialog(*f.env).Init();
  for (int id : kDensityGroup.ids) EXPECT_FALSE(f.view.IsVisible(id)) << id;
  for (int id : kContrastGroup.ids) EXPECT_FALSE(f.view.IsVisible(id)) << id;
  EXPECT_TRUE(f.view.IsVisible(IDC_CAD_BRIGHTNESS_EDIT));
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_EDIT), L"10");
  // The positive end is shown with its plus sign. Both ends are already multiples of 5, so
  // rounding leaves them as the model has them.
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_MIN), L"-15");
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_MAX), L"+15");
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"7");
  // 7 is cut to the step below it, 5, in the record, while the box goes on showing 7 until it is
  // left.
  EXPECT_EQ(f.oem().nMonoBrightness, 5);
  // Leaving the box shows the step kept; a value out of range stays as typed.
  ColorAdjustDialog(*f.env).Command(EN_KILLFOCUS, IDC_CAD_BRIGHTNESS_EDIT);
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_EDIT), L"5");
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"-13");
  ColorAdjustDialog(*f.env).Command(EN_KILLFOCUS, IDC_CAD_BRIGHTNESS_EDIT);
  // Negative values are cut toward zero as well: -13 becomes -10, not -15.
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_EDIT), L"-10");
  EXPECT_EQ(f.oem().nMonoBrightness, -10);
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"40");
  ColorAdjustDialog(*f.env).Command(EN_KILLFOCUS, IDC_CAD_BRIGHTNESS_EDIT);
  EXPECT_EQ(f.view.GetText(IDC_CAD_BRIGHTNESS_EDIT), L"40");
  // Brings the stored value back to 5, so the next two inputs can be seen to leave it alone.
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"7");
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"-");
  EXPECT_EQ(f.oem().nMonoBrightness, 5) << "no number, nothing stored";
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"40");
  EXPECT_EQ(f.oem().nMonoBrightness, 5) << "beyond the range, nothing stored";
  // OK refuses the value outside the range, with the range, and stays.
  EXPECT_FALSE(ColorAdjustDialog(*f.env).Ok());
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes().back().text.find(L"-15"), std::wstring::npos) << f.view.Boxes().back().text;
  EXPECT_EQ(f.view.FocusedControl(), IDC_CAD_BRIGHTNESS_EDIT);
  // The contrast is not checked in a sheet, whatever it holds.
  f.view.SetText(IDC_CAD_CONTRAST_EDIT, L"x");
  // The lower limit itself is accepted, so the range includes its ends.
  Type(IDC_CAD_BRIGHTNESS_EDIT, L"-15");
  EXPECT_TRUE(ColorAdjustDialog(*f.env).Ok());
  EXPECT_EQ(f.oem().nMonoBrightness, -15);
}

// What cannot be part of a number goes as it is typed: the box shows what
// the value is read from, and the caret stays at the cut.
TEST_F(ColorAdjustTest, TypedTextIsCutAsItIsTyped) {
  f.MakeEmptySession();
  ColorAdjustDialog(*f.env).Init();
  // The field is a pointer to member, which lets one loop check brightness and contrast. The
  // record is not reset between rows: "-" expects the 10 that "10x5" stored, and "x" the -5 of
  // "-5.5". "1a" is read as 1, which the step of 5 cuts to 0.
  struct Case {
    int edit;
    const wchar_t* typed;
    const wchar_t* shown;
    int8_t OEMDEV::*field;
    int stored;
  } cases[] = {
      {IDC_CAD_BRIGHTNESS_EDIT, L"1a", L"1", &OEMDEV::nMonoBrightness, 0},
      {IDC_CAD_BRIGHTNESS_EDIT, L"10x5", L"10", &OEMDEV::nMonoBrightness, 10},
      {IDC_CAD_BRIGHTNESS_EDIT, L"-", L"-", &OEMDEV::nMonoBrightness, 10},
      {IDC_CAD_CONTRAST_EDIT, L"-5.5", L"-5", &OEMDEV::nMonoContrast, -5},
      {IDC_CAD_CONTRAST_EDIT, L"x", L"", &OEMDEV::nMonoContrast, -5},
  };
  f.oem().nMonoBrightness = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
    Type(c.edit, c.typed);
    EXPECT_EQ(f.view.GetText(c.edit), c.shown);
    int start = -1, end = -1;
    f.view.GetEditSel(c.edit, &start, &end);
    // The caret is checked only where the text was cut. For "10x5" the box shows "10" and the
    // caret has to be at 2, where the x was typed.
    if (wcscmp(c.typed, c.shown) != 0) {
      EXPECT_EQ(start, static_cast<int>(wcslen(c.shown)));
    }
    EXPECT_EQ(f.oem().*c.field, c.stored);
  }
}

TEST_F(ColorAdjustTest, OutsideASheetContrastTooAndDefault) {
  f.MakeEmptySession();
  ColorAdjustDialog(*f.env).Init();
  EXPECT_TRUE(f.view.IsVisible(IDC_CAD_CONTRAST_EDIT));
  Type(IDC_CAD_CONTRAST_EDIT, L"-23");
  EXPECT_EQ(f.oem().nMonoContrast, -20);
  // An empty box stores nothing, so the record still holds -20. OK refuses all the same, because
  // it judges the text in the box and not the stored value.
  Type(IDC_CAD_CONTRAST_EDIT, L"");
  EXPECT_FALSE(ColorAdjustDialog(*f.env).Ok());
  EXPECT_EQ(f.view.FocusedControl(), IDC_CAD_CONTRAST_EDIT);
  // Default takes the three values of the default record and shows them.
  ColorAdjustDialog(*f.env).Command(BN_CLICKED, 1032);
  EXPECT_EQ(f.oem().nMonoContrast, f.model.DefaultRecord().nMonoContrast);
  EXPECT_EQ(f.view.GetText(IDC_CAD_CONTRAST_EDIT), std::to_wstring(f.model.DefaultRecord().nMonoContrast));
  // The other passes carry the id of the control that was changed. Default's pass carries 0, as it
  // changes three values at once.
  EXPECT_EQ(f.services.ruleCalls.back(), 0);
  // Default has put a number back into the empty contrast box, so the check that refused above now
  // passes.
  EXPECT_TRUE(ColorAdjustDialog(*f.env).Ok());
}

}  // namespace

namespace {

// The removal question joins two rows of the model's messages: its line
// break is a line break, never a backslash and an "n" on screen.
TEST(ProfileManagerTexts, TheRemovalQuestionBreaksItsLineWhereTheModelSays) {
  PageFixture f({});
  // The doubled backslash makes the row hold two characters, a backslash and an n, which the setup
  // has to turn into one line break.
  const ModelMessageRows rows({{6, L"Do you want to delete this item?"}, {325, L"\\nColor profile: %s (%s)"}});
  const ProfileManagerSetup setup = ProfileManagerSetupFor(kProfileManageTemplate, &f.page);
  EXPECT_EQ(setup.removeText.find(L'\\'), std::wstring::npos) << setup.removeText;
  // The line break must stand directly before the second row's text, and both %s must still be
  // there, unfilled, at this stage.
  EXPECT_NE(setup.removeText.find(L"\nColor profile: %s (%s)"), std::wstring::npos) << setup.removeText;
}

}  // namespace
