// The Quality pages on a recording view over the model's own data: what each
// control shows and stores, the read-back into the public DEVMODE and the
// host's items, the rules refusing a change, the watermark fit through its
// measuring seam, the sub-dialog buttons, Default and the permission list.
#include <gtest/gtest.h>

#include <cstring>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/quality/quality_page.h"
#include "page_fixture.h"

namespace {

// Tests open a quality page on a recording view, act on it as a user would, and compare the view,
// the settings record, the session's work data and the recorded service calls. The list names the
// controls the view is given. A test writes settings into the record before a page opens, then
// puts a selection or check into the view and sends its notification to the page. Pages are
// rebuilt between steps, so state passes from one to the next through the shared fixture. Opening
// ends by clearing the recorded calls, so later counts of sheet changes start from zero.
constexpr std::initializer_list<int> kMonoControls = {
    IDC_QUA_MATCHING_LABEL,   IDC_QUA_MATCHING,      IDC_QUA_MATCHING_STOP,   IDC_QUA_MATCHING_SETTING,
    IDC_QUA_MATCHING_SETTING_STOP, IDC_QUA_COLOR_ADJUST, IDC_QUA_RESOLUTION_LABEL, IDC_QUA_RESOLUTION,
    IDC_QUA_RESOLUTION_STOP,  IDC_QUA_PATTERN_LABEL, IDC_QUA_PATTERN,         IDC_QUA_COMPRESSION_LABEL,
    IDC_QUA_COMPRESSION,      IDC_QUA_TONER_SAVE,    IDC_QUA_TONER_SAVE_STOP, IDC_QUA_FONT_SETTING,
    IDC_QUA_DEFAULT,          IDC_PREVIEW,           IDC_SUMMARY,             IDC_VIEW_TOGGLE};

// A measure that takes the text up to `limit` points at 1200 dpi and any
// size below 1200 dpi.
ResolutionFitFn FitUpTo(int limit, int* calls = nullptr) {
  // The counter goes up once per run of the fit, not once per size tried, and the caller's int
  // must outlive the returned function. With a limit of 150 and a watermark of 200 points, a 1200
  // dpi row ends at 150 and a 600 dpi row at 200.
  return [limit, calls](const RESOLUTIONROW* rows, const WMKINFO& w) {
    if (calls != nullptr) ++*calls;
    return FitWatermarkSizes(rows, w.wSize, [limit](int size, int ydpi) { return ydpi < 1200 || size <= limit; });
  };
}

// Open and Click each build a new page over the same environment. Nothing kept inside a page
// object survives to the next step, so whatever must carry over has to be in the record, the work
// data or the view.
class MonoQualityTest : public ::testing::Test {
 protected:
  MonoQualityTest() : f(kMonoControls) {}

  QualityPage Page(ResolutionFitFn fit = FitUpTo(10000)) { return QualityPage(*f.env, false, std::move(fit)); }
  // The fit passed here serves this one opening. Click and Choose build their pages with the
  // default limit of 10000 points, so a tighter limit reaches them only through what the opening
  // stored in the work data.
  void Open(ResolutionFitFn fit = FitUpTo(10000)) {
    QualityPage page = Page(fit);
    page.Init();
    page.Refresh();
    f.view.ClearCalls();
  }
  INT_PTR Click(int id, WORD code = BN_CLICKED) { return Page().Command(code, static_cast<WORD>(id), nullptr); }
  // The selection is put into the view before the notification goes out, as it would be with a
  // real control. The default code is a combo box's; tests of the colour matching list pass
  // LBN_SELCHANGE instead.
  INT_PTR Choose(int id, LPARAM value, WORD code = CBN_SELENDOK) {
    f.Choose(id, value);
    return Click(id, code);
  }
  // Looks a row up by its stored value, not by its place in the table, which ends at a row with an
  // empty keyword. ADD_FAILURE does not leave the function, so the first row is returned to keep
  // the reference valid.
  const RESOLUTIONROW& Row(int value) {
    for (const RESOLUTIONROW* r = f.model.desc()->ResolutionRows; r->head.keyword[0] != '\0'; ++r) {
      if (r->head.value == value) return *r;
    }
    ADD_FAILURE() << "no resolution " << value;
    return f.model.desc()->ResolutionRows[0];
  }
  // Gives the stored value of the first row with that vertical resolution, so tests can name a dpi
  // without knowing the model's numbering. When none matches, the test is marked failed but runs
  // on with 0.
  int RowOfDpi(int dpi) {
    for (const RESOLUTIONROW* r = f.model.desc()->ResolutionRows; r->head.keyword[0] != '\0'; ++r) {
      if (r->yDpi == dpi) return r->head.value;
    }
    ADD_FAILURE() << "no resolution of " << dpi << " dpi";
    return 0;
  }

  PageFixture f;
};

TEST_F(MonoQualityTest, OpensWithTheModelsListsAndSwitches) {
  f.oem().bTonerSave = 1;
  f.oem().byResolution = static_cast<uint8_t>(RowOfDpi(1200));
  f.oem().nColorMatch = 2;
  Open();
  // The colour matching rows of the data file and every resolution, in order.
  std::vector<LPARAM> matching;
  for (const OPTIONITEM144* r = g_opt_ColorSetting; r->head.keyword[0] != '\0'; ++r) matching.push_back(r->head.value);
  EXPECT_EQ(ListValues(f.view, IDC_QUA_MATCHING), matching);
  std::vector<LPARAM> resolutions;
  for (const RESOLUTIONROW* r = f.model.desc()->ResolutionRows; r->head.keyword[0] != '\0'; ++r) {
    resolutions.push_back(r->head.value);
  }
  EXPECT_EQ(ListValues(f.view, IDC_QUA_RESOLUTION), resolutions);
  // The selection is an index, so it is turned into the item's value before it is compared with a
  // setting.
  EXPECT_EQ(ItemValue(f.view, IDC_QUA_RESOLUTION, f.view.GetSel(IDC_QUA_RESOLUTION)), RowOfDpi(1200));
  EXPECT_EQ(ItemValue(f.view, IDC_QUA_MATCHING, f.view.GetSel(IDC_QUA_MATCHING)), 2);
  EXPECT_EQ(f.view.GetCheck(IDC_QUA_TONER_SAVE), BST_CHECKED);
  // The monochrome model: no colour adjustment; pattern and compression are
  // never on the document sheets.
  for (int id : {IDC_QUA_COLOR_ADJUST, IDC_QUA_PATTERN, IDC_QUA_PATTERN_LABEL, IDC_QUA_COMPRESSION,
                 IDC_QUA_COMPRESSION_LABEL}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << id;
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
  for (int id : {IDC_QUA_TONER_SAVE, IDC_QUA_RESOLUTION, IDC_QUA_MATCHING, IDC_QUA_FONT_SETTING}) {
    EXPECT_TRUE(f.view.IsVisible(id) && f.view.IsEnabled(id)) << id;
  }
  // Setting... only for the ICM and custom rows.
  EXPECT_FALSE(f.view.IsEnabled(IDC_QUA_MATCHING_SETTING));
  EXPECT_TRUE(f.view.IsVisible(IDC_QUA_MATCHING_SETTING));
}

TEST_F(MonoQualityTest, EachControlStoresItsSetting) {
  Open();
  // One change to make and the test of the record that must hold after it. The checks are
  // functions because one choice can write several fields.
  struct CASE {
    int id;
    std::function<void()> act;
    std::function<bool(const OEMDEV&)> stored;
  };
  const RESOLUTIONROW& fine = Row(RowOfDpi(1200));
  // The order matters: the cases run on one record, and the last leaves matching at 3, which the
  // repeated choice after the loop relies on. ICM goes before 3 so that the stored method is seen
  // going to 2 and then back to 1.
  const CASE cases[] = {
      {IDC_QUA_TONER_SAVE, [&] { f.view.SetCheck(IDC_QUA_TONER_SAVE, BST_CHECKED); Click(IDC_QUA_TONER_SAVE); },
       [](const OEMDEV& o) { return o.bTonerSave == 1; }},
      {IDC_QUA_RESOLUTION, [&] { Choose(IDC_QUA_RESOLUTION, fine.head.value); },
       [&](const OEMDEV& o) {
         // Choosing a resolution copies five values from its row. Checking the row number alone
         // would miss a record whose dpi fields still belong to the old row.
         return o.byResolution == fine.head.value && o.nResoH == fine.xDpi && o.nResoV == fine.yDpi &&
                o.nResoBit == fine.keyNumber && o.nResoHV == fine.third;
       }},
      {IDC_QUA_MATCHING, [&] { Choose(IDC_QUA_MATCHING, kColorMatchIcm, LBN_SELCHANGE); },
       [](const OEMDEV& o) { return o.nColorMatch == kColorMatchIcm && o.ColorICM.nMethod == 2; }},
      {IDC_QUA_MATCHING, [&] { Choose(IDC_QUA_MATCHING, 3, LBN_SELCHANGE); },
       [](const OEMDEV& o) { return o.nColorMatch == 3 && o.ColorICM.nMethod == 1; }},
  };
  for (const CASE& c : cases) {
    f.view.ClearCalls();
    f.services.ruleCalls.clear();
    c.act();
    EXPECT_TRUE(c.stored(f.oem())) << c.id;
    // Comparing the whole list shows that the rules ran exactly once, and for the control that
    // changed.
    EXPECT_EQ(f.services.ruleCalls, std::vector<int>{c.id});
    EXPECT_EQ(f.SheetChanges(), 1) << c.id;
  }
  // The same value again changes nothing the sheet must know of.
  f.view.ClearCalls();
  Choose(IDC_QUA_MATCHING, 3, LBN_SELCHANGE);
  EXPECT_EQ(f.SheetChanges(), 0);
  // Setting... follows the colour matching row.
  EXPECT_FALSE(f.view.IsEnabled(IDC_QUA_MATCHING_SETTING));
  Choose(IDC_QUA_MATCHING, kColorMatchCustom, LBN_SELCHANGE);
  EXPECT_TRUE(f.view.IsEnabled(IDC_QUA_MATCHING_SETTING));
}

TEST_F(MonoQualityTest, RulesThatRefuseAChangePutEverythingBack) {
  // Choosing ICM stores method 2, so starting from 1 makes a method left behind by a refused
  // change show up in the comparison below.
  f.oem().ColorICM.nMethod = 1;
  Open();
  // Copied after opening, so anything the opening itself writes to the record does not count as a
  // difference.
  const OEMDEV before = f.oem();
  for (int answer : {100, 101}) {
    // Both 100 and 101 must refuse. The answer is set again before each of the three changes, so
    // that each one meets a refusal.
    f.services.answers = {answer};
    Choose(IDC_QUA_RESOLUTION, RowOfDpi(1200));
    f.services.answers = {answer};
    Choose(IDC_QUA_MATCHING, kColorMatchIcm, LBN_SELCHANGE);
    f.services.answers = {answer};
    f.view.SetCheck(IDC_QUA_TONER_SAVE, BST_CHECKED);
    Click(IDC_QUA_TONER_SAVE);
    // The whole record is compared, which also covers the fields a choice writes along with its
    // main one, such as the dpi values and the ICM method.
    EXPECT_EQ(std::memcmp(&before, &f.oem(), sizeof before), 0) << answer;
    EXPECT_EQ(ItemValue(f.view, IDC_QUA_RESOLUTION, f.view.GetSel(IDC_QUA_RESOLUTION)), before.byResolution);
    EXPECT_EQ(ItemValue(f.view, IDC_QUA_MATCHING, f.view.GetSel(IDC_QUA_MATCHING)), before.nColorMatch);
    EXPECT_EQ(f.view.GetCheck(IDC_QUA_TONER_SAVE), BST_UNCHECKED);
    EXPECT_EQ(f.SheetChanges(), 0);
  }
}

TEST_F(MonoQualityTest, LeavingThePageHandsResolutionAndMatchingToTheHost) {
  Open();
  Choose(IDC_QUA_RESOLUTION, RowOfDpi(1200));
  Choose(IDC_QUA_MATCHING, kColorMatchIcm, LBN_SELCHANGE);
  // Only the check is set and no notification is sent, so Validate has to read the control itself
  // for the record to become 1.
  f.view.SetCheck(IDC_QUA_TONER_SAVE, BST_CHECKED);
  EXPECT_TRUE(f.services.hostItems.empty()) << "the host follows when the page is left";
  EXPECT_EQ(Page().Validate(), 0);
  EXPECT_EQ(f.oem().bTonerSave, 1);
  // The public DEVMODE takes the dpi itself, while the host's item below carries the row's stored
  // value.
  EXPECT_EQ(f.dm.dmPrintQuality, 1200);
  EXPECT_EQ(f.dm.dmYResolution, 1200);
  const std::wstring quality = std::to_wstring(DMPUB_PRINTQUALITY) + L"=" + std::to_wstring(RowOfDpi(1200));
  const std::wstring icm = std::to_wstring(DMPUB_ICMMETHOD) + L"=1";
  // The vector comparison fixes the order too: the ICM item goes out before the print quality.
  EXPECT_EQ(f.services.hostItems, (std::vector<std::wstring>{icm, quality}));
  // Without a selection the settings stay.
  f.view.SetSel(IDC_QUA_RESOLUTION, kNoItem);
  f.view.SetSel(IDC_QUA_MATCHING, kNoItem);
  const OEMDEV before = f.oem();
  Page().Validate();
  EXPECT_EQ(f.oem().byResolution, before.byResolution);
  EXPECT_EQ(f.oem().nColorMatch, before.nColorMatch);
}

TEST_F(MonoQualityTest, EmptySessionTouchesNoHostItemAndRunsNoFit) {
  f.MakeEmptySession();
  // The watermark is on, so a count of zero fits comes from the empty session and not from there
  // being nothing to measure.
  f.oem().bWmk = 1;
  int fits = 0;
  Open(FitUpTo(1, &fits));
  EXPECT_EQ(fits, 0);
  // The model has neither pattern nor compression choices.
  EXPECT_FALSE(f.view.IsVisible(IDC_QUA_PATTERN));
  EXPECT_FALSE(f.view.IsVisible(IDC_QUA_COMPRESSION));
  Choose(IDC_QUA_MATCHING, kColorMatchIcm, LBN_SELCHANGE);
  Choose(IDC_QUA_RESOLUTION, RowOfDpi(1200));
  Page(FitUpTo(1, &fits)).Validate();
  EXPECT_TRUE(f.services.hostItems.empty());
  EXPECT_EQ(f.dm.dmPrintQuality, 0);
  EXPECT_EQ(f.oem().nColorMatch, kColorMatchIcm);
  // In a normal session this choice stores method 2; here the matching row is stored but the
  // method stays at the model's default.
  EXPECT_EQ(f.oem().ColorICM.nMethod, f.model.DefaultRecord().ColorICM.nMethod) << "no ICM method outside a sheet";
  EXPECT_TRUE(f.view.Boxes().empty());
}

TEST_F(MonoQualityTest, WatermarkTooLargeForOneResolutionWarnsAndKeepsThePrevious) {
  const int coarse = RowOfDpi(600);
  const int fine = RowOfDpi(1200);
  f.oem().bWmk = 1;
  f.oem().WmkInfo.wSize = 200;
  f.oem().byResolution = static_cast<uint8_t>(coarse);
  // Set to agree with the 600 dpi row, since the check after the refused choice expects both the
  // row and its dpi back.
  f.oem().nResoV = 600;
  Open(FitUpTo(150));
  // The fitting sizes in the session, and the 1200 dpi row marked.
  const DEVDESC* desc = f.model.desc();
  for (const RESOLUTIONROW* r = desc->ResolutionRows; r->head.keyword[0] != '\0'; ++r) {
    // The stored sizes are indexed by the row's position in the table, not by its value.
    const size_t i = static_cast<size_t>(r - desc->ResolutionRows);
    EXPECT_EQ(f.work().resolutionFitSizes[i], r->yDpi == 1200 ? 150 : 200) << i;
    // A row is marked when its fitting size is below the watermark's: 150 against 200 at 1200 dpi,
    // but not 200 against 200 elsewhere.
    EXPECT_EQ(ResolutionRowMarked(&f.work(), *desc, r), r->yDpi == 1200) << i;
  }
  EXPECT_TRUE(f.view.Boxes().empty()) << "opening the page warns of nothing";
  // Any change of resolution warns; choosing the marked one goes back.
  Choose(IDC_QUA_RESOLUTION, fine);
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  const RecordingDlgView::Box& box = f.view.Boxes().back();
  EXPECT_EQ(box.style & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_NE(box.text.find(L"up to 150 points"), std::wstring::npos) << box.text;
  EXPECT_EQ(box.text.find(L"up to 200"), std::wstring::npos) << "only the resolutions that cannot take it";
  EXPECT_EQ(f.oem().byResolution, coarse);
  EXPECT_EQ(f.oem().nResoV, 600);
  EXPECT_EQ(ItemValue(f.view, IDC_QUA_RESOLUTION, f.view.GetSel(IDC_QUA_RESOLUTION)), coarse);
  EXPECT_EQ(f.SheetChanges(), 0);
  // Another resolution that takes it is kept, after the same warning.
  for (const RESOLUTIONROW* r = desc->ResolutionRows; r->head.keyword[0] != '\0'; ++r) {
    // The first row that is neither 1200 dpi nor the current choice is enough. The box count goes
    // from 1 to 2 and the new value stays.
    if (r->yDpi == 1200 || r->head.value == coarse) continue;
    Choose(IDC_QUA_RESOLUTION, r->head.value);
    EXPECT_EQ(f.view.Boxes().size(), 2u);
    EXPECT_EQ(f.oem().byResolution, r->head.value);
    break;
  }
  // The watermark off: nothing marked, nothing warned.
  f.oem().bWmk = 0;
  Open(FitUpTo(150));
  EXPECT_EQ(f.work().resolutionFitMarks, 0u);
  Choose(IDC_QUA_RESOLUTION, fine);
  EXPECT_EQ(f.oem().byResolution, fine);
}

TEST_F(MonoQualityTest, FitThatMeasuresNothingKeepsTheLastSizes) {
  f.oem().bWmk = 1;
  f.oem().WmkInfo.wSize = 200;
  Open(FitUpTo(150));
  const uint32_t marks = f.work().resolutionFitMarks;
  // Without a mark to begin with, the equality after the second opening would prove nothing.
  ASSERT_NE(marks, 0u);
  // An empty result means that nothing could be measured, which must not be taken as every size
  // fitting.
  Open([](const RESOLUTIONROW*, const WMKINFO&) { return std::vector<RESOLUTIONFIT>{}; });
  EXPECT_EQ(f.work().resolutionFitMarks, marks);
  // A new session that cannot measure marks nothing.
  f.work().resolutionFitMarks = 0;
  std::memset(f.work().resolutionFitSizes, 0, sizeof f.work().resolutionFitSizes);
  Open([](const RESOLUTIONROW*, const WMKINFO&) { return std::vector<RESOLUTIONFIT>{}; });
  EXPECT_EQ(f.work().resolutionFitMarks, 0u);
}

TEST_F(MonoQualityTest, SettingOpensTheIcmDialogAndTheSubDialogButtonsTheirs) {
  f.oem().nColorMatch = kColorMatchIcm;
  Open();
  // Only the ICM dialog is given an OK answer. The font dialog is run as well but must not add a
  // sheet change.
  f.services.dialogs[kIcmSettingDialog] = [] { return static_cast<INT_PTR>(IDOK); };
  Click(IDC_QUA_MATCHING_SETTING);
  Click(IDC_QUA_FONT_SETTING);
  EXPECT_EQ(f.services.dialogsRun, (std::vector<int>{kIcmSettingDialog, kFontSettingDialog}));
  EXPECT_EQ(f.SheetChanges(), 1) << "only the dialog that ended with OK";
  // Another row opens no dialog.
  f.oem().nColorMatch = 3;
  Click(IDC_QUA_MATCHING_SETTING);
  EXPECT_EQ(f.services.dialogsRun.size(), 2u);
}

// A plain function cannot capture a local counter, so the count is global and the test resets it
// before use.
int g_colourSettings = 0;
INT_PTR ColourSettingOk(PAGEENV&) {
  ++g_colourSettings;
  return IDOK;
}

TEST_F(MonoQualityTest, CustomMatchingOpensTheColorSettingDialog) {
  f.oem().nColorMatch = kColorMatchCustom;
  Open();
  g_colourSettings = 0;
  EXPECT_TRUE(f.view.IsEnabled(IDC_QUA_MATCHING_SETTING));
  // Built by hand because Page() does not pass the function that opens the colour setting dialog.
  QualityPage(*f.env, false, FitUpTo(10000), &ColourSettingOk).Command(BN_CLICKED, IDC_QUA_MATCHING_SETTING, nullptr);
  EXPECT_EQ(g_colourSettings, 1);
  EXPECT_TRUE(f.services.dialogsRun.empty()) << "not the ICM dialog";
  EXPECT_EQ(f.SheetChanges(), 1);
}

TEST_F(MonoQualityTest, DefaultMarksTheSheetOnlyForTheSettingsItShows) {
  Open();
  const OEMDEV& d = f.model.DefaultRecord();
  // Each value is picked to differ from the default whatever that is: a default of 1 gives 0 and a
  // default of 0 gives 1. Otherwise Default would have nothing to change.
  f.oem().bTonerSave = d.bTonerSave != 0 ? 0 : 1;
  f.oem().byResolution = static_cast<uint8_t>(d.byResolution == 0 ? 1 : 0);
  f.oem().nResoV = 1;
  Click(IDC_QUA_DEFAULT);
  EXPECT_EQ(f.oem().bTonerSave, d.bTonerSave);
  EXPECT_EQ(f.oem().byResolution, d.byResolution);
  EXPECT_EQ(f.oem().nResoV, d.nResoV);
  EXPECT_EQ(f.view.GetCheck(IDC_QUA_TONER_SAVE), d.bTonerSave != 0 ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_EQ(f.SheetChanges(), 1);
  // Default runs the rules with 0 in place of a control's id, as it changes several settings at
  // once.
  EXPECT_EQ(f.services.ruleCalls.back(), 0);
  // Only the colour objects differ: taken back without a mark or a rules run.
  f.view.ClearCalls();
  f.services.ruleCalls.clear();
  // Flipping the lowest bit gives a value other than the default, whatever the default is.
  f.oem().ColorImage.nScreen ^= 1;
  Click(IDC_QUA_DEFAULT);
  EXPECT_EQ(std::memcmp(&f.oem().ColorImage, &d.ColorImage, sizeof d.ColorImage), 0);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_TRUE(f.services.ruleCalls.empty());
}

// The Color Adjustment dialog's values are the page's too: Default takes
// them back with the rest, as a change the sheet is told of.
TEST_F(MonoQualityTest, DefaultPutsTheColorAdjustmentBack) {
  Open();
  const OEMDEV& d = f.model.DefaultRecord();
  // The fields are taken one at a time, so each must cause the sheet change on its own. Default
  // restores the field at the end of a round, leaving one difference in the next.
  for (int8_t OEMDEV::*field : {&OEMDEV::nMonoBrightness, &OEMDEV::nMonoContrast, &OEMDEV::nMonoDensity}) {
    f.view.ClearCalls();
    f.services.ruleCalls.clear();
    f.oem().*field = static_cast<int8_t>(d.*field + 10);
    Click(IDC_QUA_DEFAULT);
    EXPECT_EQ(f.oem().*field, d.*field);
    EXPECT_EQ(f.SheetChanges(), 1);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(f.services.ruleCalls.empty());
    EXPECT_EQ(f.services.ruleCalls.back(), 0);
  }
}

TEST_F(MonoQualityTest, WithoutPermissionTheDialogButtonsStayUsable) {
  f.RevokePermission();
  // Custom matching would enable the Setting button anyway, so its state here shows only what the
  // missing permission does.
  f.oem().nColorMatch = kColorMatchCustom;
  Open();
  for (int id : {IDC_QUA_MATCHING, IDC_QUA_RESOLUTION, IDC_QUA_TONER_SAVE, IDC_QUA_DEFAULT, IDC_QUA_RESOLUTION_LABEL}) {
    EXPECT_FALSE(f.view.IsEnabled(id)) << id;
  }
  for (int id : {IDC_QUA_MATCHING_SETTING, IDC_QUA_FONT_SETTING}) EXPECT_TRUE(f.view.IsEnabled(id)) << id;
}

}  // namespace
